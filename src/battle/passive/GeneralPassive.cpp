/*
 * Drives the rules of a general passive skill through its life cycle by forwarding each stage to
 * them in list order. Awakening numbers the rules, activation subscribes those marked for it, and
 * deactivation releases all of them. It also gathers their authoring errors, writes their run-time
 * state, and gives views a way to observe triggers and applications through a plain `SkillLogic`
 * pointer.
 */
#include "battle/passive/GeneralPassive.h"

#include "battle/units/BattleState.h"

#include <fmt/format.h>

namespace zorvan {

const std::shared_ptr<const GPParam>& GPParam::Default() {
    // Built on the first call and shared from then on. Returning a reference lets `ApplyActions`
    // bind to it without copying the pointer.
    static const std::shared_ptr<const GPParam> empty = std::make_shared<const GPParam>();
    return empty;
}

bool GeneralPassive::IsLeaderSkill() const {
    for (const GPTrigger& rule : TriggerList) {
        for (const GPCondition& condition : rule.ConditionList) {
            // One such condition in any rule is enough; `IsNotLeader` does not count.
            if (condition.ConditionType == ConditionType::IsLeader) {
                return true;
            }
        }
    }
    return false;
}

void GeneralPassive::OnAwake() {
    PassiveSkill::OnAwake();
    for (size_t i = 0; i < TriggerList.size(); ++i) {
        TriggerList[i].OnAwake(this, static_cast<int>(i));
    }
}

void GeneralPassive::LoadSelector(std::vector<Selector*>& list) {
    for (GPTrigger& rule : TriggerList) {
        rule.LoadSelector(list);
    }
}

void GeneralPassive::OnInit() {
    PassiveSkill::OnInit();
    for (GPTrigger& rule : TriggerList) {
        rule.OnInit();
    }
}

void GeneralPassive::OnActivate() {
    for (GPTrigger& rule : TriggerList) {
        // Rules with the switch off stay idle until something else calls their `SubscribeTrigger`.
        // The returned handle can be dropped because the rule keeps it.
        if (rule.SubscribeOnActivate) {
            rule.SubscribeTrigger();
        }
    }
}

void GeneralPassive::OnDeactivate() {
    // Covers rules that were subscribed after activation too; one that holds no subscription has
    // an empty handle.
    for (GPTrigger& rule : TriggerList) {
        rule.DisposeTrigger();
    }
}

void GeneralPassive::OnDispose() {
    // Completing both subjects tells their observers that nothing more will come.
    TriggerSubject->OnCompleted();
    ApplySubject->OnCompleted();
    PassiveSkill::OnDispose();
}

void GeneralPassive::OnBeforeSerialize(int64_t editorTime) {
    // Renumbers the rules and relinks their parts, so indices match the positions after the list
    // was edited.
    for (size_t i = 0; i < TriggerList.size(); ++i) {
        TriggerList[i].OnAwake(this, static_cast<int>(i));
    }
    SkillLogic::OnBeforeSerialize(editorTime);
}

std::optional<std::string> GeneralPassive::CheckError() const {
    for (size_t i = 0; i < TriggerList.size(); ++i) {
        if (auto error = TriggerList[i].CheckError()) {
            // Titles nest from the outside in: an interval of 0.05 on the second rule reads
            // "Trigger #1: Interval < 0.1". The number is the rule's `Index`, so it is right only
            // after `OnAwake`.
            return fmt::format("{}: {}", TriggerList[i].Title(), *error);
        }
    }
    return std::nullopt;
}

void GeneralPassive::WriteState(StateWriter& out) const {
    PassiveSkill::WriteState(out);
    for (const GPTrigger& rule : TriggerList) {
        out.Begin("rule");
        out.Bool("subscribed", rule.IsSubscribed());
        out.Bool("applied", rule.Applied());
        out.Fixed("cooldown", rule.InternalCooldownReadyTime());
        for (const GPCondition& condition : rule.ConditionList) {
            // A condition that has not measured anything writes no entry, which keeps it distinct
            // from a measured 0.
            if (condition.LastParamValue) {
                out.Fixed("last", *condition.LastParamValue);
            }
        }
        for (const GPAction& action : rule.ActionList) {
            out.Int("cancels", static_cast<int64_t>(action.PendingCancels()));
        }
        out.End();
    }
    for (const auto& param : m_ParamList) {
        if (param) {
            out.Fixed("param", param->Value);
        }
    }
}

Observable<int> TryObserveGeneralPassiveTrigger(SkillLogic* skill) {
    // The cast gives null for a null pointer as well as for another kind of skill; both get a
    // default `Observable`.
    auto* passive = dynamic_cast<GeneralPassive*>(skill);
    return passive ? passive->ObserveTrigger() : Observable<int>();
}

Observable<GPApply> TryObserveGeneralPassiveApply(SkillLogic* skill) {
    auto* passive = dynamic_cast<GeneralPassive*>(skill);
    return passive ? passive->ObserveApply() : Observable<GPApply>();
}

void GeneralPassive::Reflect(TypeBuilder<GeneralPassive>& type) {
    type.Base<PassiveSkill>().Field("TriggerList", &GeneralPassive::TriggerList);
}

} // namespace zorvan
