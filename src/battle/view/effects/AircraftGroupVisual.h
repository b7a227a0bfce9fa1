#pragma once

#include "battle/lockstep/Agent.h"
#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "core/CompositeDisposable.h"
#include "core/FixedPoint.h"
#include "core/SerialDisposable.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class AircraftLogic;
class AircraftVisual;
class UnitLogic;
class UnitVisualLink;

/// The view of one aircraft group: a small formation of plane views that are launched one by one from the carrier
/// into their slots, follow the group, bank with its turns, take flak, fall one by one as planes are lost, and, for
/// dive bombers, drop the bombs whose views fall onto their marks.
class AircraftGroupVisual : public LsAgentBehaviour, public IVisualize, public PoolReceiver {
public:
    static const FixedPoint SpawnDelay;
    static const FixedPoint SpawnInterval;
    /// Where a plane appears beside its carrier when launched; x mirrored for the enemy side.
    static constexpr glm::vec3 StartPos{0.3f, 0.3f, 0};

    std::vector<Ref<AircraftVisual>> Children;

    /// Takes "AircraftGroup" from the pool and starts it for the group launched by `unit`.
    static AircraftGroupVisual* Create(const std::shared_ptr<AircraftLogic>& logic, UnitVisualLink* unit,
                                       UnitLogic* unitLogic);
    void Init(const std::shared_ptr<AircraftLogic>& logic, UnitVisualLink* unit, UnitLogic* unitLogic);
    /// The group's own gate for bomb hit effects; with `setInterval` a yes closes it for the hit interval.
    bool CanPlayBombVFX(bool setInterval);
    /// Starts or stops the planes' animation; the battle's pause calls it for every group.
    void SetAnimEnable(bool value);
    void Visualize() override;

    const AircraftLogic* Logic() const { return logic.get(); }
    float TargetAngle() const { return targetAngle; }
    const std::vector<glm::vec3>& LocalPos() const { return localPos; }

    /// The group views by the agent id of their logic.
    static std::map<int, Ref<AircraftGroupVisual>>& Visuals();
    /// `SetAnimEnable` on every group view.
    static void SetAllAnimEnable(bool value);

    void OnSpawned(Pool& pool) override { this->pool = &pool; }
    void OnDespawned(Pool&) override { pool = nullptr; }

    static void Reflect(TypeBuilder<AircraftGroupVisual>& type);

private:
    void Launch(int k);
    void SetupReactions();
    void Despawn();
    int PlaneIndex(int index) const;
    glm::vec3 PlanePosition(int index) const;

    Pool* pool = nullptr;
    std::shared_ptr<AircraftLogic> logic;
    Ref<Component> launcherView;
    UnitVisualLink* launcher = nullptr;
    glm::vec3 launchPoint{0};
    float targetAngle = 0;
    std::vector<glm::vec3> localPos;
    SerialDisposable cancel;
    CompositeDisposable reactions;
    glm::vec3 velocity{0};
    FixedPoint bombReady;
    bool warpSeen = false;
};

} // namespace zorvan
