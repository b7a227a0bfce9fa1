#pragma once

#include "battle/lockstep/Agent.h"
#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "core/SerialDisposable.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <memory>

namespace zorvan {

class TorpedoLogic;
class UnitLogic;

/// The view of one torpedo: it glides after the simulated torpedo along the water, shows a column of water where
/// it strikes or a swirl where its run ends, and then stays five seconds in place so that its wake can fade before
/// it goes back to its pool.
class TorpedoVisual : public LsAgentBehaviour, public IVisualize, public PoolReceiver {
public:
    /// How long the view stays after the run, in seconds of real time.
    static constexpr float LingerSeconds = 5;

    /// Takes "Torpedo" from the pool at the torpedo and starts it; null without the effect.
    static TorpedoVisual* Create(const std::shared_ptr<TorpedoLogic>& logic);

    void Init(const std::shared_ptr<TorpedoLogic>& logic);
    void Visualize() override;
    virtual void OnHit(UnitLogic* target);
    virtual void OnExhaust();

    void OnSpawned(Pool& pool) override { this->pool = &pool; }
    void OnDespawned(Pool&) override { pool = nullptr; }

    const TorpedoLogic* Logic() const { return logic.get(); }

    static void Reflect(TypeBuilder<TorpedoVisual>&) {}

protected:
    void OnDestroy() override;

private:
    void Despawn();

    std::shared_ptr<TorpedoLogic> logic;
    SerialDisposable cancel;
    SerialDisposable linger;
    glm::vec3 v{0};
    Pool* pool = nullptr;
};

} // namespace zorvan
