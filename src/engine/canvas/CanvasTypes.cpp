#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/GridView.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/ListView.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"

namespace zorvan {
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterCanvasTypes(TypeRegistry& registry) {
    // Bases before the types that build on them.
    Add<RectTransform>(registry, "RectTransform");
    Add<Canvas>(registry, "Canvas");
    Add<CanvasGroup>(registry, "CanvasGroup");
    Add<ClipRect>(registry, "ClipRect");
    Add<Graphic>(registry, "Graphic");
    Add<Image>(registry, "Image");
    Add<ColorBlock>(registry, "ColorBlock");
    Add<Selectable>(registry, "Selectable");
    Add<Button>(registry, "Button");
    Add<Toggle>(registry, "Toggle");
    Add<ToggleGroup>(registry, "ToggleGroup");
    Add<Slider>(registry, "Slider");
    Add<Scrollbar>(registry, "Scrollbar");
    Add<ScrollRect>(registry, "ScrollRect");
    Add<VirtualList>(registry, "VirtualList");
    Add<ListView>(registry, "ListView");
    Add<GridView>(registry, "GridView");
    Add<LayoutElement>(registry, "LayoutElement");
    Add<LayoutGroup>(registry, "LayoutGroup");
    Add<LinearLayoutGroup>(registry, "LinearLayoutGroup");
    Add<VerticalLayoutGroup>(registry, "VerticalLayoutGroup");
    Add<HorizontalLayoutGroup>(registry, "HorizontalLayoutGroup");
    Add<GridLayoutGroup>(registry, "GridLayoutGroup");
    Add<ContentSizeFitter>(registry, "ContentSizeFitter");
}

} // namespace zorvan
