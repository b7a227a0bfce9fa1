/*
 * Fits a canvas to the screen and converts points between screen pixels and canvas units. Awake
 * passes the shared default screen size to SetScreenSize, which sets the size and scale; the
 * conversions read that scale, so their results change with a new fit. Sorting orders are resolved
 * by walking up through the enclosing canvases.
 */
#include "engine/canvas/Canvas.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace zorvan {

std::optional<Canvas::RenderMode> EnumText<Canvas::RenderMode>::Parse(std::string_view text) {
    if (text == "Overlay")
        return Canvas::RenderMode::Overlay;
    if (text == "Camera")
        return Canvas::RenderMode::Camera;
    if (text == "World")
        return Canvas::RenderMode::World;
    return std::nullopt;
}

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("cameraLayer", &Canvas::cameraLayer)
        .Field("referenceResolution", &Canvas::referenceResolution);
}

namespace {
// Read when a canvas wakes; changing it later does not refit canvases that are already awake.
glm::ivec2 defaultScreenSize{1920, 1080};
}

void Canvas::SetDefaultScreenSize(glm::ivec2 pixels) {
    defaultScreenSize = pixels;
}

glm::ivec2 Canvas::DefaultScreenSize() {
    return defaultScreenSize;
}

// The smaller ratio becomes the scale, so neither side falls below the reference. With the default
// reference, 2560 by 1080 pixels give scale 1 and 2560 by 1080 units, while 1024 by 768 give about
// 0.533 and 1920 by 1440 units.
glm::vec2 Canvas::FitSize(glm::ivec2 pixels, glm::vec2 reference) {
    glm::vec2 screen(glm::max(pixels, glm::ivec2(1)));
    float scale = std::min(screen.x / reference.x, screen.y / reference.y);
    return screen / scale;
}

void Canvas::Awake() {
    SetScreenSize(defaultScreenSize);
}

void Canvas::SetScreenSize(glm::ivec2 pixels) {
    screenSize = glm::max(pixels, glm::ivec2(1));
    glm::vec2 screen(screenSize);
    if (renderMode == RenderMode::World) {
        return; // a world canvas keeps the size its template gives
    }
    size = FitSize(screenSize, referenceResolution);
    scaleFactor = screen.x / size.x;
    RectTransform& rect = GetObject().GetOrAddComponent<RectTransform>();
    rect.rootSize = size;
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
    rect.anchoredPosition = glm::vec2(0);
    rect.sizeDelta = size;
    rect.ApplyTree();
}

// On a 3840 by 2160 screen with scale 2, pixel (0, 0) is (-1920, -1080) from the centre and
// becomes (-960, 540) units.
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixel) const {
    glm::vec2 centred = pixel - glm::vec2(screenSize) * 0.5f;
    return glm::vec2(centred.x, -centred.y) / scaleFactor;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const {
    glm::vec2 scaled = point * scaleFactor;
    return glm::vec2(scaled.x, -scaled.y) + glm::vec2(screenSize) * 0.5f;
}

Canvas* Canvas::Of(const Object& object) {
    for (const Object* node = &object; node; node = node->Parent()) {
        if (Canvas* canvas = node->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting) {
        return sortingOrder;
    }
    // Of also looks at the object it is given, so the search starts at the parent; starting here
    // would find this canvas again and recurse without end.
    Object* parent = GetObject().Parent();
    Canvas* outer = parent ? Of(*parent) : nullptr;
    return outer ? outer->EffectiveSortingOrder() : sortingOrder;
}

} // namespace zorvan
