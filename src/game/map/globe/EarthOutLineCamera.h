#pragma once

#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class Camera;

/// Draws a line round the globe: what lies on the outline layer is traced on the main camera's picture after it is
/// drawn. Without both cameras the picture is left as it is.
class EarthOutLineCamera : public Component {
public:
    /// The camera whose settings give the outline layer; it draws nothing itself.
    Ref<Camera> outLineCamera;
    Ref<Camera> mainCamera;
    float outlineWidth = 3;
    float iterations = 2;
    Color outlineColor{0.37f, 0.78f, 0.91f, 1};
    /// The layer the globe stands on.
    int outlineLayer = 9;

    static void Reflect(TypeBuilder<EarthOutLineCamera>& type);

protected:
    void Start() override;
};

} // namespace zorvan
