#pragma once

#include "battle/passive/GPParam.h"
#include "battle/passive/GPTrigger.h"
#include "battle/units/SkillLogic.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// The one passive skill of the battle, whose behaviour is data: an ordered list of rules, each listening to one
/// kind of event, filtering it and running its actions. Rule values are selectors into the skill's parameters, so
/// they follow its level.
class GeneralPassive : public CloneableData<GeneralPassive, PassiveSkill> {
public:
    std::vector<GPTrigger> TriggerList;

    /// The index of each rule that has applied its actions.
    Observable<int> ObserveTrigger() const { return TriggerSubject->AsObservable(); }
    /// One record per action applied to one target, made only while observed.
    Observable<GPApply> ObserveApply() const { return ApplySubject->AsObservable(); }
    bool HasApplyObservers() const { return ApplySubject->HasObservers(); }
    void PublishApply(const GPApply& apply) const { ApplySubject->OnNext(apply); }
    void PublishTrigger(int index) const { TriggerSubject->OnNext(index); }

    /// True when a condition of a rule asks for the flagship.
    bool IsLeaderSkill() const override;
    /// Authoring, outside a battle: wires the rules to the skill and binds their selectors to the parameters, as a
    /// battle copy is wired, so that the checks can read values.
    void OnBeforeSerialize(int64_t editorTime = 0) override;
    /// The first authoring problem of the rules, with the rule and part it is in; none when there is none.
    std::optional<std::string> CheckError() const;

    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<GeneralPassive>& type);

protected:
    void OnAwake() override;
    void OnInit() override;
    void LoadSelector(std::vector<Selector*>& list) override;
    void OnDispose() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Fresh<Subject<int>> TriggerSubject;
    Fresh<Subject<GPApply>> ApplySubject;
};

/// The rule indices a general passive skill applies, or an absent stream for any other skill.
Observable<int> TryObserveGeneralPassiveTrigger(SkillLogic* skill);
/// The applications of a general passive skill, or an absent stream for any other skill.
Observable<GPApply> TryObserveGeneralPassiveApply(SkillLogic* skill);

} // namespace zorvan
