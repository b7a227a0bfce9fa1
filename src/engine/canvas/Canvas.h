#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// The root of a tree of UI rectangles, drawn in one pass. Its own rectangle covers the screen: the canvas is at
/// least the reference size (1920 by 1080 units) and grows along the longer side, so layouts hold from 4:3 to 21:9.
/// Switching the component off hides the canvas without deactivating its objects.
class Canvas : public Component {
public:
    enum class RenderMode { Overlay, Camera, World };

    RenderMode renderMode = RenderMode::Overlay;
    /// Canvases draw in ascending order, and the higher takes pointer events first.
    int sortingOrder = 0;
    /// A nested canvas draws by its own order instead of its parent's.
    bool overrideSorting = false;
    /// The camera layer of a camera or world canvas.
    int cameraLayer = 5;
    glm::vec2 referenceResolution{1920, 1080};

    /// Fits the canvas to a screen of `pixels`; called by the host on every resize.
    void SetScreenSize(glm::ivec2 pixels);
    /// The screen size that new canvases fit themselves to when they wake.
    static void SetDefaultScreenSize(glm::ivec2 pixels);
    /// The size in canvas units that a screen of `pixels` gives: at least `reference`, grown along the longer side.
    static glm::vec2 FitSize(glm::ivec2 pixels, glm::vec2 reference = {1920, 1080});
    static glm::ivec2 DefaultScreenSize();
    glm::ivec2 ScreenSize() const { return screenSize; }
    /// Canvas units per screen pixel, inverted: pixels = units * ScaleFactor().
    float ScaleFactor() const { return scaleFactor; }
    glm::vec2 Size() const { return size; }

    /// Screen pixels (origin at the top left, y down) to canvas units (origin at the centre, y up), and back.
    glm::vec2 ScreenToCanvas(glm::vec2 pixel) const;
    glm::vec2 CanvasToScreen(glm::vec2 point) const;

    /// The canvas that draws `object`: the nearest one above it, or its root canvas when nested ones do not
    /// override sorting.
    static Canvas* Of(const Object& object);
    /// The order this canvas draws in, taking a parent canvas's order when this one does not override sorting.
    int EffectiveSortingOrder() const;

    static void Reflect(TypeBuilder<Canvas>& type);

protected:
    void Awake() override;

private:
    glm::ivec2 screenSize{1920, 1080};
    float scaleFactor = 1;
    glm::vec2 size{1920, 1080};
};

template <>
struct EnumText<Canvas::RenderMode> {
    static std::optional<Canvas::RenderMode> Parse(std::string_view text);
};

} // namespace zorvan
