#pragma once

#include "battle/lockstep/Agent.h"
#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "battle/units/BattleTypes.h"
#include "core/SerialDisposable.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// The view of one shot. A gun shell flies a ballistic arc with air drag from the muzzle onto its aim point in
/// exactly the flight time the battle fixed, bending so that it ends on a moving target, and shows its impact
/// there; a collider shot trails its simulated projectile and shows an effect at each hit and at its end. Pooled:
/// it joins the loop when handed out and leaves it when given back.
class BulletVisual : public LsAgentBehaviour, public IVisualize, public PoolReceiver {
public:
    /// Where a shot starts and aims, in the world. The unit views fill it from their muzzles and anchors.
    struct ShotPoints {
        glm::vec3 source{0};
        glm::vec3 target{0};
        /// The scatter of the impact point.
        glm::vec3 offset{0};
    };

    /// The shot's points without a firing view: the battle's positions, the target's damage anchor for a hit, and
    /// a scatter rolled from the views' random source when the shot asks for one.
    static ShotPoints DefaultPoints(const BulletInfo& bullet);
    /// Takes the shot's projectile effect from the pool, clears its trails and starts it; null when the content
    /// has no such effect.
    static BulletVisual* CreateVisual(const BulletInfoPtr& bullet, const ShotPoints& points);
    static BulletVisual* CreateVisual(const BulletInfoPtr& bullet) {
        return bullet ? CreateVisual(bullet, DefaultPoints(*bullet)) : nullptr;
    }

    void Init(const BulletInfoPtr& bullet, const ShotPoints& points);
    void Visualize() override;

    bool RegisterOnEnable() const override { return false; }
    bool DisposeOnDisable() const override { return false; }
    void OnSpawned(Pool& pool) override;
    void OnDespawned(Pool& pool) override;

    const BulletInfo* Info() const { return info.get(); }
    /// The arc's displacement after `t` seconds, before the bend onto the aim point.
    glm::vec3 Arc(float t) const;

    static void Reflect(TypeBuilder<BulletVisual>&) {}

protected:
    void OnDestroy() override;

private:
    enum class Mode { Idle, Normal, Collider };

    void InitNormal();
    void InitCollider();
    void NormalVisualize();
    void ColliderVisualize();
    void OnHit(const AttackInfoPtr& attack);
    void OnExhaust();
    void Despawn();
    void SetRoll(float roll);

    SerialDisposable cancel;
    Pool* pool = nullptr;
    BulletInfoPtr info;
    Mode visualize = Mode::Idle;
    /// Counts the flights of the pooled shell, so that a late step of one never acts on the next.
    int flight = 0;
    bool leftToRight = true;
    glm::vec3 followVelocity{0};
    float timer = 0;
    float duration = 0;
    float vx = 0;
    float vy = 0;
    glm::vec3 source{0};
    glm::vec3 targetPos{0};
    glm::vec3 aim{0};
    glm::vec3 lastOffset{0};
    glm::vec3 finalOffset{0};
};

} // namespace zorvan
