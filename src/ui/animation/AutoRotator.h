#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Spins its element about its own z axis at a constant speed while it is enabled.
class AutoRotator : public Component {
public:
    /// Degrees per second; positive turns counter-clockwise.
    float speed = 0;
    bool isShowing = false;

    static void Reflect(TypeBuilder<AutoRotator>& type);

protected:
    void OnEnable() override { isShowing = true; }
    void OnDisable() override { isShowing = false; }
    void Update() override;
};

} // namespace zorvan
