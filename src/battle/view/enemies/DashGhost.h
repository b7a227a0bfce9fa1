#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec4.hpp>

namespace zorvan {

/// In a dashing boss's skill view: gives the body of the unit view it sits under a trail of fading copies, left
/// off. The boss's add-on switches it on for each dash and off on arrival.
class DashGhost : public Component {
public:
    /// Seconds between two copies of the body, and how long one takes to fade.
    float interval = 0.04f;
    float lifetime = 0.35f;
    /// Multiplies the colour of the copies; its alpha is a fresh copy's.
    glm::vec4 tint{1, 1, 1, 0.5f};

    static void Reflect(TypeBuilder<DashGhost>& type);

protected:
    void Start() override;
};

} // namespace zorvan
