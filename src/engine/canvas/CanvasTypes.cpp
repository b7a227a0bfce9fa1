/*
 * Fills a type registry with the canvas types in one fixed sequence, each under the name that
 * templates use for it.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/GridView.h"
#include "engine/canvas/GrowToFit.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/ListView.h"
#include "engine/canvas/PolyLine.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/ShapeMask.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"

namespace zorvan {

// The string is the key templates refer to, so renaming a class here without keeping its string
// would break the templates that name it. A new type needs both its include and a line below,
// placed after any type its Reflect names as a base.
void RegisterCanvasTypes(TypeRegistry& registry) {
    // Bases before the types that build on them.
    registry.RegisterOnce<RectTransform>("RectTransform");
    registry.RegisterOnce<Canvas>("Canvas");
    registry.RegisterOnce<CanvasGroup>("CanvasGroup");
    registry.RegisterOnce<ClipRect>("ClipRect");
    registry.RegisterOnce<ShapeMask>("ShapeMask");
    registry.RegisterOnce<Graphic>("Graphic");
    registry.RegisterOnce<Image>("Image");
    registry.RegisterOnce<PolyLine>("PolyLine");
    // A plain struct rather than a component, registered through its own Reflect like the others.
    registry.RegisterOnce<ColorBlock>("ColorBlock");
    // Button::Reflect names Selectable as its base, so this line has to stay ahead of Button.
    registry.RegisterOnce<Selectable>("Selectable");
    registry.RegisterOnce<Button>("Button");
    registry.RegisterOnce<Toggle>("Toggle");
    registry.RegisterOnce<ToggleGroup>("ToggleGroup");
    registry.RegisterOnce<Slider>("Slider");
    registry.RegisterOnce<Scrollbar>("Scrollbar");
    registry.RegisterOnce<ScrollRect>("ScrollRect");
    registry.RegisterOnce<VirtualList>("VirtualList");
    registry.RegisterOnce<ListView>("ListView");
    registry.RegisterOnce<GridView>("GridView");
    registry.RegisterOnce<LayoutElement>("LayoutElement");
    registry.RegisterOnce<LayoutGroup>("LayoutGroup");
    registry.RegisterOnce<LinearLayoutGroup>("LinearLayoutGroup");
    registry.RegisterOnce<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.RegisterOnce<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.RegisterOnce<GridLayoutGroup>("GridLayoutGroup");
    // ContentSizeFitter derives from LayoutController, but its Reflect names no base, so it does
    // not depend on an earlier line here.
    registry.RegisterOnce<ContentSizeFitter>("ContentSizeFitter");
    registry.RegisterOnce<GrowToFit>("GrowToFit");
}

} // namespace zorvan
