/*
 * Turns mouse input into an orbit around the origin and rebuilds the camera's transform from it on
 * every update. `dist`, `cameraRotation` and `offCenter` hold the state between frames, so
 * whatever else moves the camera is overwritten. Light changes are applied first, so the globe
 * materials get the direction of the same frame.
 */
#include "framework/util/CameraCtrl.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Mouse.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zorvan {
namespace {

constexpr glm::vec3 WorldUp{0, 1, 0};
constexpr glm::vec3 WorldLeft{-1, 0, 0};
constexpr glm::vec3 Forward{0, 0, 1};

glm::quat Turn(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

} // namespace

void CameraCtrl::Reflect(TypeBuilder<CameraCtrl>& type) {
    type.Field("light", &CameraCtrl::light)
        .Field("earthRenderer", &CameraCtrl::earthRenderer)
        .Field("atmosphereRenderer", &CameraCtrl::atmosphereRenderer)
        .Field("MIN_DIST", &CameraCtrl::MIN_DIST)
        .Field("MAX_DIST", &CameraCtrl::MAX_DIST)
        .Field("dist", &CameraCtrl::dist)
        .Field("targetOffCenter", &CameraCtrl::targetOffCenter)
        .Field("offCenter", &CameraCtrl::offCenter);
}

// Turning slows as the camera nears the globe: 1.2 at distance 200, and the cap of 2 from about
// 267 on. The factor is positive only above 100, which `MIN_DIST` has to ensure.
float CameraCtrl::RotationFactor() const {
    return std::min(2.0f, (dist - 100) / 100 * 1.2f);
}

void CameraCtrl::Start() {
    glm::vec3 position = GetObject().transform.Position();
    // A camera at the centre has no direction to normalise, so it keeps the identity rotation.
    if (glm::dot(position, position) > 1e-12f) {
        cameraRotation = glm::quatLookAtLH(glm::normalize(-position), WorldUp);
    }
}

void CameraCtrl::Update() {
    const Mouse& mouse = Mouse::Instance();
    const glm::vec2 moved = mouse.Movement();
    if (mouse.Wheel() > 0) {
        dist *= 0.87f;
    } else if (mouse.Wheel() < 0) {
        dist *= 1.15f;
    }
    dist = std::clamp(dist, MIN_DIST, MAX_DIST);

    if (mouse.IsHeld(MouseButton::Primary) && moved != glm::vec2(0)) {
        const float factor = RotationFactor();
        // Multiplying on the right turns about the camera's own axes, not the world's.
        cameraRotation = cameraRotation * (Turn(moved.x * factor, WorldUp) * Turn(moved.y * factor, WorldLeft));
    } else if (mouse.IsHeld(MouseButton::Secondary)) {
        if (Object* sun = light.Get()) {
            sun->transform.SetRotation(sun->transform.Rotation() * Turn(2 * moved.x, WorldUp));
        }
    } else if (mouse.IsHeld(MouseButton::Middle)) {
        targetOffCenter -= moved * 10.0f;
        const glm::vec2 screen = Canvas::DefaultScreenSize();
        const Camera* camera = GetObject().GetComponent<Camera>();
        const float fieldOfView = camera ? camera->fieldOfView : 60.0f;
        // Scales the pan with distance and view angle: at 1920 by 1080, 60 degrees and distance
        // 400, k is about 0.0855, so one unit of movement shifts the camera by about 0.86. It is
        // refreshed only while the button is held, so a later zoom keeps the old offset.
        const float k =
            screen.x * 0.5625f / screen.y * std::tan(glm::radians(fieldOfView) / 2) * dist / screen.y / 2.5f;
        offCenter = targetOffCenter * k;
    }

    Transform& transform = GetObject().transform;
    // The rotation is set first because `Right` and `Up` below are read from the transform.
    transform.SetRotation(cameraRotation);
    transform.SetPosition(cameraRotation * (-Forward * dist) + transform.Right() * offCenter.x +
                          transform.Up() * offCenter.y);

    if (Object* sun = light.Get()) {
        // The inverse expresses the world's forward axis in the light's own space; w is 0 because
        // this is a direction.
        const glm::vec4 direction(glm::inverse(sun->transform.Rotation()) * Forward, 0);
        for (const Ref<WorldGraphic>& globe : {earthRenderer, atmosphereRenderer}) {
            if (WorldGraphic* graphic = globe.Get()) {
                graphic->GetMaterial().SetVector("_LightDir", direction);
            }
        }
    }
}

} // namespace zorvan
