#pragma once

#include "battle/lockstep/Agent.h"
#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Keeps its object wandering around its resting place: it moves toward a random offset on the chosen axes and
/// rolls the next one when it arrives. It stands still while the battle is paused.
class RandomOffsetMover : public LsAgentBehaviour, public IVisualize {
public:
    float speed = 0.2f;
    float radius = 0.05f;
    bool x = true;
    bool y = true;
    bool z = false;

    /// Uniform in [-1, 1] when `rand`, else 0.
    static float Roll(bool rand);
    void Visualize() override;

    glm::vec3 Offset() const { return offset; }

    static void Reflect(TypeBuilder<RandomOffsetMover>& type);

private:
    glm::vec3 offset{0};
    glm::vec3 targetOffset{0};
};

} // namespace zorvan
