/*
 * Implements the actions that let an enemy's state machine look at its unit and branch on what it
 * finds. Some test the unit on simulated frames and send an event for the result; those with an
 * `everySimulate` switch go on testing while it is set and otherwise finish after one test.
 * `CanTacticalBack` decides once, on entry. `AfterAttack` and `OnReleaseSkill` subscribe on entry
 * and must drop the subscription on exit, because the callbacks hold a bare `this`.
 */
#include "battle/enemies/ai/CheckActions.h"

#include "battle/enemies/skills/EnemySkill.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/WeaponLogic.h"
#include "data/model/ShipTypeClass.h"

#include <algorithm>

namespace zorvan {

namespace {

// Returns null for a missing unit or an index outside the list, so callers need only test the
// pointer. The skill stays owned by the unit.
ActiveSkill* SkillAt(const UnitLogic* unit, int index) {
    if (!unit || index < 0 || static_cast<size_t>(index) >= unit->ActiveSkills.size()) {
        return nullptr;
    }
    return unit->ActiveSkills[static_cast<size_t>(index)].get();
}

} // namespace

void HpCheck::OnSimulate() {
    // The fraction is dropped before the comparison, and both limits belong to the middle band.
    // With limits 30 and 70, 70.9% becomes 70 and sends `betweenEvent`, while 29.9% becomes 29 and
    // sends `lowerEvent`.
    int percent = (Logic()->Status->HpRatio() * FixedPoint(100)).ToInt();
    if (percent > Read(maxPercent)) {
        SendEvent(higherEvent);
    } else if (percent < Read(minPercent)) {
        SendEvent(lowerEvent);
    } else {
        SendEvent(betweenEvent);
    }
    if (!Read(everySimulate)) {
        Finish();
    }
}

std::string HpCheck::ErrorCheck() const {
    // Only limits written as plain values can be judged here; one bound to a variable is read when
    // the action runs, so its range and order go unchecked.
    if (minPercent.variable.empty() && (minPercent.value < 0 || minPercent.value > 100)) {
        return "MinPercent should between 0 and 100";
    }
    if (maxPercent.variable.empty() && (maxPercent.value < 0 || maxPercent.value > 100)) {
        return "MaxPercent should between 0 and 100";
    }
    if (minPercent.variable.empty() && maxPercent.variable.empty() && maxPercent.value < minPercent.value) {
        return "MinPercent cannot greater than MaxPercent.";
    }
    if (higherEvent.Empty() && betweenEvent.Empty() && lowerEvent.Empty()) {
        return std::string(ActionSendsNoEvents);
    }
    return {};
}

void HpCheck::Reflect(TypeBuilder<HpCheck>& type) {
    type.Field("minPercent", &HpCheck::minPercent)
        .Field("maxPercent", &HpCheck::maxPercent)
        .Field("higherEvent", &HpCheck::higherEvent)
        .Field("betweenEvent", &HpCheck::betweenEvent)
        .Field("lowerEvent", &HpCheck::lowerEvent)
        .Field("everySimulate", &HpCheck::everySimulate);
}

void GridZoneCheck::OnSimulate() {
    UnitLogic* unit = Logic();
    FixedVector pos = unit->Pos();
    // The three zone tests are independent, so one pass may send several events, in this order, or
    // none.
    if (InBound(pos, GridBound::Neutral)) {
        SendEvent(neturalZoneEvent);
    }
    // Counts columns from the unit's own rear edge, which is x = 0 for the player and x = 7 for
    // the other side. An enemy at x = 7 gives 0 and is on its last line; at x = 6 it gives 1 and
    // is not.
    FixedPoint fromBack = unit->Side() == UnitSide::Player ? pos.x : FixedPoint(7) - pos.x;
    if (RoundToCell(FixedVector(fromBack, 0, 0)).x == FixedPoint::Zero) {
        SendEvent(lastLineEvent);
    }
    if (InSideOnlyBound(pos, unit->Side())) {
        SendEvent(sideZoneEvent);
    }
    if (!Read(everySimulate)) {
        Finish();
    }
}

std::string GridZoneCheck::ErrorCheck() const {
    if (neturalZoneEvent.Empty() && sideZoneEvent.Empty() && lastLineEvent.Empty()) {
        return std::string(ActionSendsNoEvents);
    }
    return {};
}

void GridZoneCheck::Reflect(TypeBuilder<GridZoneCheck>& type) {
    type.Field("neturalZoneEvent", &GridZoneCheck::neturalZoneEvent)
        .Field("sideZoneEvent", &GridZoneCheck::sideZoneEvent)
        .Field("lastLineEvent", &GridZoneCheck::lastLineEvent)
        .Field("everySimulate", &GridZoneCheck::everySimulate);
}

void SkillCanCast::OnSimulate() {
    ActiveSkill* skill = SkillAt(Logic(), Read(activeSkillIndex));
    // An index that names no skill counts as one that cannot be cast. This only asks; `CastSkill`
    // does the casting.
    SendEvent(skill && skill->CanCast() ? canCastEvent : cannotCastEvent);
    if (!Read(everySimulate)) {
        Finish();
    }
}

void SkillCanCast::Reflect(TypeBuilder<SkillCanCast>& type) {
    type.Field("activeSkillIndex", &SkillCanCast::activeSkillIndex)
        .Field("canCastEvent", &SkillCanCast::canCastEvent)
        .Field("cannotCastEvent", &SkillCanCast::cannotCastEvent)
        .Field("everySimulate", &SkillCanCast::everySimulate);
}

namespace {

// A unit without a default weapon counts as having no target, so `NoTargetInRange` reports for it.
bool HasAttackTarget(UnitLogic* unit) {
    return unit->DefaultWeapon && unit->DefaultWeapon->AttackTarget() != nullptr;
}

} // namespace

void HasTargetInRange::OnSimulate() {
    if (Logic() && HasAttackTarget(Logic())) {
        // There is no `Finish` here or in `NoTargetInRange`, which is what makes the event repeat.
        SendEvent(Event);
    }
}

void NoTargetInRange::OnSimulate() {
    if (Logic() && !HasAttackTarget(Logic())) {
        SendEvent(Event);
    }
}

void MovingStopped::OnSimulate() {
    // A unit already at rest on entry sends the event on the first simulated frame.
    if (Logic() && !Logic()->IsMoving) {
        SendEvent(Event);
        Finish();
    }
}

void CanTacticalBack::OnEnter() {
    AiStateAction::OnEnter();
    SendEvent(Can() ? trueEvent : falseEvent);
    Finish();
}

bool CanTacticalBack::Can() const {
    UnitLogic* unit = Logic();
    if (!unit) {
        return false;
    }
    // Every later test uses this cell behind the unit, not the one it stands on; an opponent in
    // reach now does not count if the step back would lose it.
    FixedVector back = unit->Pos() + BackVector(unit->Side());
    if (!InParkableBound(back, unit->Side())) {
        return false;
    }
    // Bosses skip the tile test only; the bound above and the weapon's reach below still apply to
    // them.
    if (!unit->IsBoss() && !IsParkable(GridManager::Tile(RoundToCell(back)), *unit)) {
        return false;
    }
    WeaponLogic* weapon = unit->DefaultWeapon;
    const auto& enemies = unit->EnemyUnits();
    return weapon && std::any_of(enemies.begin(), enemies.end(),
                                 [&](const auto& entry) { return weapon->IsInRange(*entry.second, back).InRange; });
}

std::string CanTacticalBack::ErrorCheck() const {
    if (trueEvent.Empty() && falseEvent.Empty()) {
        return std::string(ActionSendsNoEvents);
    }
    return {};
}

void CanTacticalBack::Reflect(TypeBuilder<CanTacticalBack>& type) {
    type.Field("trueEvent", &CanTacticalBack::trueEvent).Field("falseEvent", &CanTacticalBack::falseEvent);
}

void AfterAttack::OnEnter() {
    AiStateAction::OnEnter();
    // Ends a subscription left from an earlier entry, so that one attack cannot send the event
    // twice.
    cancel.Dispose();
    UnitLogic* unit = Logic();
    if (!unit) {
        cancel = Disposable();
        return;
    }
    // Carriers are watched through their aircraft launches, other ships through their bullets.
    // Either way an attack that carries no weapon is ignored.
    if (ShipTypeClass::IsCV(unit->Status->ShipType)) {
        cancel = unit->AircraftSubject.AsObservable().Subscribe([this](const std::shared_ptr<AircraftLogic>& group) {
            if (group && group->AttackSnapshot && group->AttackSnapshot->Weapon) {
                SendEvent(Event);
            }
        });
    } else {
        cancel = unit->BulletSubject.AsObservable().Subscribe([this](const BulletInfoPtr& shot) {
            if (shot && shot->Weapon()) {
                SendEvent(Event);
            }
        });
    }
}

void AfterAttack::OnExit() {
    AiStateAction::OnExit();
    cancel.Dispose();
    cancel = Disposable();
}

void OnReleaseSkill::OnEnter() {
    AiStateAction::OnEnter();
    // The skill is looked up until one is found and then kept, so later changes to
    // `enemySkillIndex` have no effect. The cast yields null when the index is out of range or the
    // skill is not an `EnemySkill`; nothing is subscribed then.
    if (!skill) {
        skill = dynamic_cast<EnemySkill*>(SkillAt(Logic(), Read(enemySkillIndex)));
    }
    cancel = Disposable();
    if (skill) {
        cancel = skill->ObserveRelease().Subscribe([this](const SkillEventValue&) { SendEvent(onReleaseEvent); });
    }
}

void OnReleaseSkill::OnExit() {
    cancel.Dispose();
    cancel = Disposable();
    AiStateAction::OnExit();
}

void OnReleaseSkill::Reflect(TypeBuilder<OnReleaseSkill>& type) {
    type.Field("enemySkillIndex", &OnReleaseSkill::enemySkillIndex)
        .Field("onReleaseEvent", &OnReleaseSkill::onReleaseEvent);
}

} // namespace zorvan
