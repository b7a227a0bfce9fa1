#pragma once

#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// A camera in the world: it looks along its object's forward axis (+z) with y up, and draws the world renderers of
/// the layers in `cullingMask`. Cameras draw in ascending `depth`; a target texture draws off screen.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Half the visible height, for an orthographic camera.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    /// Bit n shows layer n; 0 draws nothing.
    uint32_t cullingMask = 0xFFFFFFFFu;
    ClearMode clear = ClearMode::Color;
    Color backgroundColor{0.024f, 0.094f, 0.169f, 1};
    /// The part of the screen or target, x, y, width, height from 0 to 1 from the lower left.
    glm::vec4 viewport{0, 0, 1, 1};
    /// Draws into this instead of the screen.
    std::shared_ptr<RenderTarget> targetTexture;
    PostEffects post;

    /// Width over height of what the camera draws into, given the screen's size in pixels.
    float Aspect(glm::ivec2 screen) const;
    /// The view of this frame for a screen of `screen` pixels.
    CameraView View(glm::ivec2 screen) const;

    /// Screen pixels (top left origin) to a point `distance` in front of the camera, and back.
    glm::vec3 ScreenToWorld(glm::vec2 pixel, float distance, glm::ivec2 screen) const;
    glm::vec2 WorldToScreen(glm::vec3 world, glm::ivec2 screen) const;
    Ray ScreenRay(glm::vec2 pixel, glm::ivec2 screen) const;

    static void Reflect(TypeBuilder<Camera>& type);
};

} // namespace zorvan
