#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/SkillLogic.h"
#include "core/FixedVector.h"
#include "core/Observable.h"

#include <memory>

namespace zorvan {

// The event streams that skill classes offer their views. A class implements those whose events it produces; the
// `TryObserve` functions ask any skill for one and give an absent stream when it has none.

class IObserveRelease {
public:
    virtual ~IObserveRelease() = default;
    virtual Observable<SkillEventValue> ObserveRelease() = 0;
};

class IObserveAttackInfo {
public:
    virtual ~IObserveAttackInfo() = default;
    /// One of the skill's attack streams; what `index` selects is the skill's own.
    virtual Observable<AttackInfoPtr> ObserveAttackInfo(int index) = 0;
};

class IObserveTarget {
public:
    virtual ~IObserveTarget() = default;
    virtual Observable<UnitLogic*> ObserveTarget(int index) = 0;
};

class IObserveBulletInfo {
public:
    virtual ~IObserveBulletInfo() = default;
    virtual Observable<BulletInfoPtr> ObserveBulletInfo() = 0;
};

class IObserveTorpedo {
public:
    virtual ~IObserveTorpedo() = default;
    virtual Observable<std::shared_ptr<TorpedoLogic>> ObserveTorpedo() = 0;
};

class IObservePosition {
public:
    virtual ~IObservePosition() = default;
    virtual Observable<FixedVector> ObservePosition(int index) = 0;
};

Observable<ActiveSkill*> TryObserveActiveSkillAfterCutIn(SkillLogic* skill);
Observable<SkillEventValue> TryObserveActiveSkillCast(SkillLogic* skill);
Observable<SkillEventValue> TryObserveActiveSkillRelease(SkillLogic* skill);
Observable<AttackInfoPtr> TryObserveAttackInfo(SkillLogic* skill, int index);
/// The damage of every attack the stream emits from now on; absent when the skill has no such stream.
Observable<DamageInfoPtr> TryObserveAttackInfoAfterDamage(SkillLogic* skill, int index);
Observable<UnitLogic*> TryObserveTarget(SkillLogic* skill, int index);
Observable<BulletInfoPtr> TryObserveBulletInfo(SkillLogic* skill);
Observable<std::shared_ptr<TorpedoLogic>> TryObserveTorpedo(SkillLogic* skill);
Observable<FixedVector> TryObservePosition(SkillLogic* skill, int index);

} // namespace zorvan
