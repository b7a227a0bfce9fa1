#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

#include <random>

namespace zorvan {

/// The idle drift of a hub button: it floats up and down toward a height drawn between the two ends of
/// `moveRange`, and draws a new one each time it arrives.
class PortButtonRandomAnimation : public Component {
public:
    Ref<RectTransform> moveObj;
    /// Lowest and highest height.
    glm::vec2 moveRange{16, 60};
    /// Units per second.
    float moveSpeed = 12;
    glm::vec2 targetPosition{0};

    void RollPositionTarget();

    static void Reflect(TypeBuilder<PortButtonRandomAnimation>& type);

protected:
    void OnEnable() override { RollPositionTarget(); }
    void Update() override;

private:
    std::mt19937 random{std::random_device{}()};
};

} // namespace zorvan
