#pragma once

#include "battle/units/DamageInfo.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/SkillEventData.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "core/Observable.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class SkillLogic;

/// Which of a skill's event streams a view listens to; the value is what view assets store.
ZORVAN_ENUM(SkillEventTriggerType, int32_t, None = 0, ActiveSkillAfterCutIn = 9001, ActiveSkillCast = 10001,
            ActiveSkillRelease = 10002, GeneralPassiveTrigger = 20001, GeneralPassiveApply = 20002, AttackInfo = 30001,
            AttackInfoAfterDamage = 30011, Target = 35001, BulletInfo = 40001, BulletInfoColliderBeforeHit = 40011,
            BulletInfoColliderAfterHit = 40012, BulletInfoColliderExhaust = 40013, Torpedo = 50001, TorpedoHit = 50011,
            TorpedoExhaust = 50021, Position = 60001);

/// One kind of skill event, as a skill view names it: the stream, its number, and how long after the event the
/// view reacts. A stream the skill does not offer never emits.
class SkillEventTrigger {
public:
    SkillEventTriggerType Type = SkillEventTriggerType::ActiveSkillCast;
    /// The stream number, or the rule's position for the passive skill's streams.
    int Index = 0;
    /// The action's position within the rule, for the passive skill's applications.
    int ActionIndex = 0;
    /// Which damage records the after-damage stream passes.
    zorvan::DamageInfoFilter DamageInfoFilter = zorvan::DamageInfoFilter::None;
    FixedPoint Delay;
    UnitDelayType AdditionalDelay = UnitDelayType::None;

    /// The skill's events of this kind, each a new record naming the skill, delivered `Delay` (plus the owner's
    /// attack or throw delay) seconds of battle time later. The delays are read now. A stream the skill does not
    /// offer gives one that never emits.
    Observable<SkillEventData> Observe(SkillLogic* skill) const;

    // Which fields the type uses, for the content checks and editors.
    bool ShowIndex() const;
    bool ShowActionIndex() const { return Type == SkillEventTriggerType::GeneralPassiveApply; }
    bool ShowDamageInfoFilter() const { return Type == SkillEventTriggerType::AttackInfoAfterDamage; }

    static void Reflect(TypeBuilder<SkillEventTrigger>& type);

private:
    Observable<SkillEventData> Source(SkillLogic* skill) const;
};

/// Where a skill view puts what it shows: on the skill's owner, on the event's unit, or at the event's point.
ZORVAN_ENUM(SkillEventTargetType, int32_t, SkillOwner = 0, Target = 1, TargetPos = 2);

class SkillEventTargetTypeClass {
public:
    static bool IsUnit(SkillEventTargetType type) {
        return type == SkillEventTargetType::SkillOwner || type == SkillEventTargetType::Target;
    }
    /// The unit the type names in the record; none for `TargetPos`, for no record and for a skill without owner.
    static UnitLogic* GetTarget(const SkillEventData* data, SkillEventTargetType type);
};

} // namespace zorvan
