#pragma once

#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// Frames the globe for the window's shape, as the canvases above it are framed. On a screen narrower than 16:9 the
/// camera widens its view until the width of a 16:9 view fits again, so that the globe stays whole beside the menus
/// laid out on the 1920-wide canvas; a wider screen shows more at the sides. The backdrop then grows, keeping its
/// proportions, until it covers everything the camera sees at its distance.
class GlobeFraming : public Component {
public:
    Ref<Camera> camera;
    Ref<SpriteRenderer> backdrop;

    /// The vertical field of view that keeps a 16:9 view's width on a screen of `aspect`, from the field
    /// `designFieldOfView` (degrees) of a 16:9 screen.
    static float FieldOfViewFor(float designFieldOfView, float aspect);
    /// The size that covers a view of `view` with a picture shaped as `picture`, keeping its proportions.
    static glm::vec2 CoverSize(glm::vec2 view, glm::vec2 picture);

    static void Reflect(TypeBuilder<GlobeFraming>& type);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();
    float designFieldOfView = 0;
    glm::vec2 designBackdropSize{0};
};

} // namespace zorvan
