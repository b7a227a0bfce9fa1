#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/SkillLogic.h"
#include "core/FixedVector.h"
#include "core/Observable.h"
#include "core/Signal.h"

#include <memory>
#include <optional>

namespace zorvan {

class SkillLogic;
class TorpedoLogic;

/// One skill event as the skill views and the effects they spawn receive it. Setters without `force` leave a value
/// that is already set, and each fills in what it implies (an attack its target and target position).
class SkillEventData {
public:
    SkillLogic* Skill = nullptr;
    UnitLogic* Target = nullptr;
    std::optional<FixedVector> TargetPos;
    AttackInfoPtr AttackInfo;
    DamageInfoPtr DamageInfo;
    BulletInfoPtr BulletInfo;
    std::shared_ptr<TorpedoLogic> Torpedo;
    /// Fires when the effect should be withdrawn.
    Observable<Signal> Cancel;

    SkillEventData& SetTarget(UnitLogic* unit, bool force = false);
    SkillEventData& SetTargetPos(std::optional<FixedVector> position, bool force = false);
    SkillEventData& SetAttackInfo(const AttackInfoPtr& attack, bool force = false);
    SkillEventData& SetDamageInfo(const DamageInfoPtr& damage, bool force = false);
    SkillEventData& SetBulletInfo(const BulletInfoPtr& shell, bool force = false);
    SkillEventData& SetTorpedo(const std::shared_ptr<TorpedoLogic>& torpedo, bool force = false);
    SkillEventData& SetCancel(const Observable<Signal>& cancel, bool force = false);
    /// Stores a cast or release result by its kind: a position, a unit, an attack, a damage record, a shell or a
    /// torpedo; any other kind changes nothing.
    SkillEventData& SetParam(const SkillEventValue& value);
};

} // namespace zorvan
