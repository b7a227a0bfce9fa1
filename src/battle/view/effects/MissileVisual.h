#pragma once

#include "battle/lockstep/Agent.h"
#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <string>

namespace zorvan {

/// A missile that is only seen: from its launch velocity it bends onto a point of the world in exactly the given
/// time, then shows its hit effect and goes back to its pool. The damage is its skill's business.
class MissileVisual : public LsAgentBehaviour, public IVisualize, public PoolReceiver {
public:
    Pool* PoolOf() const { return pool; }
    glm::vec3 Target{0};
    float TimeToArrive = 0;
    glm::vec3 Velocity{0};
    /// The effect shown on arrival; empty for none.
    std::string HitEffect;

    MissileVisual& Init(glm::vec3 target, float timeToArrive, glm::vec3 initVelocity);
    MissileVisual& SetHitEffect(std::string effect);
    void Visualize() override;

    bool RegisterOnEnable() const override { return false; }
    bool DisposeOnDisable() const override { return false; }
    void OnSpawned(Pool& pool) override;
    void OnDespawned(Pool& pool) override;

    static void Reflect(TypeBuilder<MissileVisual>& type);

private:
    Pool* pool = nullptr;
};

} // namespace zorvan
