#pragma once

#include "battle/passive/GPAction.h"
#include "battle/passive/GPCondition.h"
#include "battle/passive/GPEnums.h"
#include "battle/passive/GPParam.h"
#include "core/Disposable.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class GeneralPassive;

/// One rule of a general passive skill: an event source, its filters (internal cooldown, conditions, chance) and
/// the actions it runs on the events that pass.
class GPTrigger {
public:
    zorvan::TriggerType TriggerType = zorvan::TriggerType::Instant;
    bool SubscribeOnActivate = true;
    FixedPoint TimeInterval;
    bool InAntiAirRange = false;
    bool ProbabilityTrigger = false;
    Selector Probability;
    bool HasInternalCooldown = false;
    Selector InternalCooldown;
    bool CancelIfConditionFailed = false;
    std::vector<GPCondition> ConditionList;
    std::vector<GPAction> ActionList;

    GeneralPassive* Skill = nullptr;
    int Index = 0;

    void OnAwake(GeneralPassive* skill, int index);
    void OnInit();
    void LoadSelector(std::vector<Selector*>& list);
    /// Subscribes the rule to its event source; the handle it holds, or an empty one (an instant rule runs at once).
    Disposable SubscribeTrigger();
    void DisposeTrigger();
    /// Runs the actions for `param` (none: the empty event) and starts the internal cooldown.
    void ApplyActions(const GPParamPtr& param);
    void CancelActions();
    /// All conditions pass; a failure cancels the earlier application with `CancelIfConditionFailed`.
    bool PassCondition(const GPParam& param);
    bool CheckInternalCooldown() const;
    bool RollProbability() const;
    Requirement Supply() const;
    UnitLogic* Owner() const;
    bool IsSubscribed() const { return !subscription->IsEmpty(); }
    bool Applied() const { return applied; }
    FixedPoint InternalCooldownReadyTime() const { return internalCooldownReadyTime; }
    /// The first authoring problem of the rule or of one of its parts, or none.
    std::optional<std::string> CheckError() const;
    /// How the authoring checks name the rule: "Trigger #" and its index.
    std::string Title() const { return "Trigger #" + std::to_string(Index); }

    static void Reflect(TypeBuilder<GPTrigger>& type);

private:
    Fresh<Disposable> subscription;
    bool applied = false;
    FixedPoint internalCooldownReadyTime;
};

} // namespace zorvan
