/*
 * Runs one rule of a general passive skill: hooks it to its event source, applies and cancels its
 * actions, and checks its settings. `OnAwake` has to come first, because it links the rule to its
 * skill and the parts to the rule. The cooldown, condition and chance tests are separate calls;
 * `ApplyActions` repeats none of them, so its caller must have made them. The `applied` flag ties
 * `ApplyActions` to `CancelActions`, which does nothing without an earlier application.
 */
#include "battle/passive/GPTrigger.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsRand.h"
#include "battle/passive/GeneralPassive.h"
#include "battle/passive/TriggerTypeClass.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/Util.h"

#include <fmt/format.h>

namespace zorvan {

// The parts are handed the address of this rule, so a rule that moves in memory, as when the
// skill's list grows, has to be awakened again.
void GPTrigger::OnAwake(GeneralPassive* skill, int index) {
    Skill = skill;
    Index = index;
    for (size_t i = 0; i < ConditionList.size(); ++i) {
        ConditionList[i].OnAwake(this, static_cast<int>(i));
    }
    for (size_t i = 0; i < ActionList.size(); ++i) {
        ActionList[i].OnAwake(this, static_cast<int>(i));
    }
}

void GPTrigger::OnInit() {
    for (GPCondition& condition : ConditionList) {
        condition.OnInit();
    }
    for (GPAction& action : ActionList) {
        action.OnInit();
    }
}

void GPTrigger::LoadSelector(std::vector<Selector*>& list) {
    // Both selectors are listed even when their switches are off. The pointers lead into this rule
    // and its lists, so resizing those lists invalidates them.
    list.push_back(&Probability);
    list.push_back(&InternalCooldown);
    for (GPCondition& condition : ConditionList) {
        condition.LoadSelector(list);
    }
    for (GPAction& action : ActionList) {
        action.LoadSelector(list);
    }
}

UnitLogic* GPTrigger::Owner() const {
    return Skill ? Skill->Owner : nullptr;
}

Disposable GPTrigger::SubscribeTrigger() {
    // A second call returns the handle already held, which keeps the rule from being hooked to its
    // source twice.
    if (!subscription->IsEmpty()) {
        return *subscription;
    }
    if (ActionList.empty()) {
        return {};
    }
    *subscription = TriggerTypeClass::ToFunc(TriggerType)(*this);
    return *subscription;
}

void GPTrigger::DisposeTrigger() {
    // The member is emptied before the handle is disposed, so a call that comes back here during
    // disposal finds nothing left to release.
    Disposable held = *subscription;
    *subscription = Disposable();
    held.Dispose();
    for (GPAction& action : ActionList) {
        action.OnDisposeTrigger();
    }
}

void GPTrigger::ApplyActions(const GPParamPtr& param) {
    // The flag and the ready time are set before the actions run, so an action that reaches back
    // into this rule already sees it applied and cooling down. At frame time 12 with a cooldown of
    // 3 the rule is ready at 15.
    applied = true;
    internalCooldownReadyTime = LsManager::FrameTime() + InternalCooldown.GetValue();
    const GPParamPtr& event = param ? param : GPParam::Default();
    for (GPAction& action : ActionList) {
        action.Apply(*event);
    }
    if (Skill) {
        Skill->PublishTrigger(Index);
    }
}

void GPTrigger::CancelActions() {
    if (!applied) {
        return;
    }
    // Cleared before the loop so that a nested call stops at the check above instead of cancelling
    // the actions again.
    applied = false;
    for (GPAction& action : ActionList) {
        action.Cancel();
    }
}

bool GPTrigger::PassCondition(const GPParam& param) {
    for (GPCondition& condition : ConditionList) {
        // The first failure ends the pass, so list order matters: an `UpdateParam` condition
        // behind a failing one does not run and its parameter keeps the old value.
        if (!condition.Pass(param)) {
            if (CancelIfConditionFailed) {
                CancelActions();
            }
            return false;
        }
    }
    return true;
}

bool GPTrigger::CheckInternalCooldown() const {
    // Inclusive: a rule ready at 15 passes in the frame whose time is exactly 15.
    return internalCooldownReadyTime <= LsManager::FrameTime();
}

bool GPTrigger::RollProbability() const {
    return LsRand::Roll(Probability.GetValue());
}

Requirement GPTrigger::Supply() const {
    return TriggerTypeClass::Supply(TriggerType);
}

std::optional<std::string> GPTrigger::CheckError() const {
    // Instant rules are exempt from the chance and cooldown checks below.
    bool instant = TriggerType == zorvan::TriggerType::Instant;
    if (TriggerType == zorvan::TriggerType::TimeInterval && TimeInterval < FixedPoint::Tenth) {
        return "Interval < 0.1";
    }
    if (!instant && ProbabilityTrigger && Probability.GetValue() <= FixedPoint::Zero) {
        return "Probability <= 0";
    }
    if (!instant && HasInternalCooldown && InternalCooldown.GetValue() < FixedPoint::Tenth) {
        return "InternalCooldown < 0.1";
    }
    // With no conditions `PassCondition` cannot fail, so the cancel option would have no effect.
    if (CancelIfConditionFailed && ConditionList.empty()) {
        return "Empty ConditionList";
    }
    for (size_t i = 0; i < ConditionList.size(); ++i) {
        if (auto error = ConditionList[i].CheckError(Supply())) {
            return fmt::format("{}: {}", ConditionList[i].ConditionTitle(), *error);
        }
    }
    // The actions' check gets the number of rules in the skill and this rule's own index; without
    // a skill the number is 0.
    size_t rules = 0;
    if (Skill) {
        rules = Skill->TriggerList.size();
    }
    for (size_t i = 0; i < ActionList.size(); ++i) {
        if (auto error = ActionList[i].CheckError(Supply(), rules, Index)) {
            return fmt::format("{}: {}", ActionList[i].Title(), *error);
        }
    }
    return std::nullopt;
}

void GPTrigger::Reflect(TypeBuilder<GPTrigger>& type) {
    // Only authored settings are registered. `Skill` and `Index` are left out because `OnAwake`
    // sets them.
    type.Field("TriggerType", &GPTrigger::TriggerType)
        .Field("SubscribeOnActivate", &GPTrigger::SubscribeOnActivate)
        .Field("TimeInterval", &GPTrigger::TimeInterval)
        .Field("InAntiAirRange", &GPTrigger::InAntiAirRange)
        .Field("ProbabilityTrigger", &GPTrigger::ProbabilityTrigger)
        .Field("Probability", &GPTrigger::Probability)
        .Field("HasInternalCooldown", &GPTrigger::HasInternalCooldown)
        .Field("InternalCooldown", &GPTrigger::InternalCooldown)
        .Field("CancelIfConditionFailed", &GPTrigger::CancelIfConditionFailed)
        .Field("ConditionList", &GPTrigger::ConditionList)
        .Field("ActionList", &GPTrigger::ActionList);
}

} // namespace zorvan
