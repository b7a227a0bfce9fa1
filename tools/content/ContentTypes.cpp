#include "ContentTypes.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Reflection.h"

namespace zorvan::content {

void RegisterContentTypes(TypeRegistry& registry) {
    // The canvas.
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<ClipRect>("ClipRect");
    registry.Register<Graphic>("Graphic");
    registry.Register<Image>("Image");
}

} // namespace zorvan::content
