#pragma once

#include "battle/view/SkillEventTrigger.h"
#include "battle/view/SpawnerHelper.h"
#include "data/BattleEnums.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace zorvan {

class BoneFollower;
class SkeletonPlayer;

/// On a spawned effect: keeps the effect on a named bone of the body of the event's unit.
class BoneFollowReceiver : public Component, public ISkillEventDataReceiver, public PoolReceiver {
public:
    SkillEventTargetType Target = SkillEventTargetType::Target;
    std::string BoneName;
    /// Authoring default: the follower among the children.
    Ref<BoneFollower> Follower;

    void OnReceive(const SkillEventData& data) override;
    void OnSpawned(Pool&) override {}
    void OnDespawned(Pool&) override;

    static void Reflect(TypeBuilder<BoneFollowReceiver>& type);

protected:
    void Awake() override;
    void LateUpdate() override;
};

/// On a spawned aircraft effect: dresses its planes in the skin of the skill owner's aircraft.
class AircraftSkinReceiver : public Component, public ISkillEventDataReceiver {
public:
    zorvan::DamageType DamageType = zorvan::DamageType::DiveBomber;
    /// Authoring default: every skeleton among the children.
    std::vector<Ref<SkeletonPlayer>> SkeletonList;

    void OnReceive(const SkillEventData& data) override;

    static void Reflect(TypeBuilder<AircraftSkinReceiver>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
