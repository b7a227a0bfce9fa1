#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// Scrolls the textures of the material of its object's world graphic: each one's offset is the time since start
/// times its speed. The speeds are given as ten times the offset per second.
class Animate360 : public Component {
public:
    glm::vec2 texture1Speed{0};
    glm::vec2 texture2Speed{0};
    glm::vec2 bumpMap1Speed{0};
    glm::vec2 bumpMap2Speed{0};
    glm::vec2 distortSpeed{0};

    static void Reflect(TypeBuilder<Animate360>& type);

protected:
    void Start() override;
    void Update() override;
};

} // namespace zorvan
