#pragma once

#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <optional>

namespace zorvan {

class Camera;
class Canvas;
class RectTransform;

/// Keeps a bar over a moving world object: each rendered frame the target's position is projected through
/// `targetCamera` onto the bar's canvas. On a canvas drawn by a camera or placed in the world the bar is placed
/// again only when the target has moved.
class FilledBarFollowObject : public Component {
public:
    Ref<RectTransform> rect;
    Ref<Object> target;
    Ref<Camera> targetCamera;
    Ref<Canvas> canvas;
    /// Added to the projected point, in canvas units.
    glm::vec2 offset{0};
    /// Where the target was when the bar was last placed.
    std::optional<glm::vec3> cachedPos;

    /// Fills in a missing camera with the main one and a missing canvas with the nearest one above the bar.
    void StartTrace();

    static void Reflect(TypeBuilder<FilledBarFollowObject>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Follow();
};

} // namespace zorvan
