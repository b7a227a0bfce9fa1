/*
 * Converts screen positions and lengths to canvas terms through the canvas that an object belongs
 * to.
 */
#include "engine/canvas/ScreenPoint.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"

namespace zorvan {

std::optional<glm::vec2> ScreenToLocal(const Object& object, glm::vec2 screen) {
    Canvas* canvas = Canvas::Of(object);
    if (!canvas) {
        return std::nullopt;
    }
    glm::vec3 world(canvas->ScreenToCanvas(screen), 0);
    glm::vec3 local = object.transform.InverseTransformPoint(world);
    return glm::vec2(local);
}

// A scale factor of 2 gives 0.5; a factor of zero or less falls back to 1.
float UnitsPerPixel(const Object& object) {
    Canvas* canvas = Canvas::Of(object);
    return canvas && canvas->ScaleFactor() > 0 ? 1.0f / canvas->ScaleFactor() : 1.0f;
}

} // namespace zorvan
