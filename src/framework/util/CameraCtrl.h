#pragma once

#include "engine/render/components/WorldGraphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace zorvan {

class Camera;

/// An orbit camera round a globe (an earth sphere with an atmosphere shell and a light), on the camera's object,
/// driven by the mouse: the wheel zooms, the primary button turns the view, the secondary turns the light about the
/// vertical and the middle one pans. The light's direction goes to both globe materials as "_LightDir".
class CameraCtrl : public Component {
public:
    Ref<Object> light;
    Ref<WorldGraphic> earthRenderer;
    Ref<WorldGraphic> atmosphereRenderer;
    float MIN_DIST = 200;
    float MAX_DIST = 5000;
    float dist = 400;
    /// Set when the component starts, looking from the camera's place at the centre.
    glm::quat cameraRotation{1, 0, 0, 0};
    /// Pan offset in screen units, and in world units.
    glm::vec2 targetOffCenter{0};
    glm::vec2 offCenter{0};

    /// The turning speed in degrees per axis unit at the current distance.
    float RotationFactor() const;

    static void Reflect(TypeBuilder<CameraCtrl>& type);

protected:
    void Start() override;
    void Update() override;
};

} // namespace zorvan
