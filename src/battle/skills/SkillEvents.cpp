/*
 * Lets a view ask a skill of unknown class for an event stream. Each function casts the SkillLogic
 * pointer at run time to ActiveSkill or to one of the IObserve interfaces and returns the stream
 * found there, or an empty Observable when the cast fails. A null skill ends the same way as one
 * that lacks the interface, since dynamic_cast of null gives null. Callers need to test the result
 * before they rely on it.
 */
#include "battle/skills/SkillEvents.h"

#include "battle/units/AttackInfo.h"
#include "core/Subject.h"

namespace zorvan {

Observable<ActiveSkill*> TryObserveActiveSkillAfterCutIn(SkillLogic* skill) {
    auto* active = dynamic_cast<ActiveSkill*>(skill);
    return active ? active->ObserveAfterCutIn() : Observable<ActiveSkill*>();
}

Observable<SkillEventValue> TryObserveActiveSkillCast(SkillLogic* skill) {
    auto* active = dynamic_cast<ActiveSkill*>(skill);
    return active ? active->ObserveCast() : Observable<SkillEventValue>();
}

Observable<SkillEventValue> TryObserveActiveSkillRelease(SkillLogic* skill) {
    auto* source = dynamic_cast<IObserveRelease*>(skill);
    return source ? source->ObserveRelease() : Observable<SkillEventValue>();
}

Observable<AttackInfoPtr> TryObserveAttackInfo(SkillLogic* skill, int index) {
    auto* source = dynamic_cast<IObserveAttackInfo*>(skill);
    return source ? source->ObserveAttackInfo(index) : Observable<AttackInfoPtr>();
}

// Flattens two steps into one stream: each attack emitted gets a callback, and the damage it
// reports is passed on to a single subject. The callbacks share ownership of that subject, so it
// outlives this call. Every call subscribes again, so keep the returned stream rather than asking
// for it repeatedly.
Observable<DamageInfoPtr> TryObserveAttackInfoAfterDamage(SkillLogic* skill, int index) {
    Observable<AttackInfoPtr> attacks = TryObserveAttackInfo(skill, index);
    if (!attacks) {
        return {};
    }
    auto subject = std::make_shared<Subject<DamageInfoPtr>>();
    attacks.Subscribe([subject](const AttackInfoPtr& attack) {
        attack->AfterDamage([subject](const DamageInfoPtr& damage) { subject->OnNext(damage); });
    });
    return subject->AsObservable();
}

Observable<UnitLogic*> TryObserveTarget(SkillLogic* skill, int index) {
    auto* source = dynamic_cast<IObserveTarget*>(skill);
    return source ? source->ObserveTarget(index) : Observable<UnitLogic*>();
}

Observable<BulletInfoPtr> TryObserveBulletInfo(SkillLogic* skill) {
    auto* source = dynamic_cast<IObserveBulletInfo*>(skill);
    return source ? source->ObserveBulletInfo() : Observable<BulletInfoPtr>();
}

Observable<std::shared_ptr<TorpedoLogic>> TryObserveTorpedo(SkillLogic* skill) {
    auto* source = dynamic_cast<IObserveTorpedo*>(skill);
    return source ? source->ObserveTorpedo() : Observable<std::shared_ptr<TorpedoLogic>>();
}

Observable<FixedVector> TryObservePosition(SkillLogic* skill, int index) {
    auto* source = dynamic_cast<IObservePosition*>(skill);
    return source ? source->ObservePosition(index) : Observable<FixedVector>();
}

} // namespace zorvan
