#pragma once

#include "battle/passive/GPEnums.h"
#include "battle/passive/GPParam.h"
#include "core/Disposable.h"
#include "core/FixedPoint.h"
#include "core/Observable.h"

#include <functional>
#include <optional>
#include <utility>

namespace zorvan {

class GPCondition;
class GPTrigger;

/// The event source of each trigger type: the stream a rule subscribes to, the event record made of each event,
/// and what the type supplies to the rule's conditions and actions.
class TriggerTypeClass {
public:
    using Func = Disposable (*)(GPTrigger& rule);
    /// Throws `NotSupportedError` for a type outside the table.
    static Func ToFunc(TriggerType type);
    static Requirement Supply(TriggerType type);

    // The subscribe function of each type, named after it: the rule's handle, none for an instant rule.
    static Disposable Instant(GPTrigger& rule);
    static Disposable TimeInterval(GPTrigger& rule);
    static Disposable CauseAttack(GPTrigger& rule);
    static Disposable TakeAttack(GPTrigger& rule);
    static Disposable CauseDamage(GPTrigger& rule);
    static Disposable TakeDamage(GPTrigger& rule);
    static Disposable CastSkill(GPTrigger& rule);
    static Disposable UnitDie(GPTrigger& rule);
    static Disposable AircraftDie(GPTrigger& rule);
    static Disposable LaunchTorpedo(GPTrigger& rule);
    static Disposable LaunchAircraft(GPTrigger& rule);
    static Disposable EnemySpawn(GPTrigger& rule);

    /// Runs the events of `source` through the rule's filters into its actions.
    static Disposable BindTo(const Observable<GPParamPtr>& source, GPTrigger& rule);
    /// The same for events of any kind, each turned into an event record by `paramSelector`.
    template <typename E, typename F>
    static Disposable BindTo(const Observable<E>& source, GPTrigger& rule, F paramSelector);

    // The filter stages; a stage whose setting is off gives its source back.
    template <typename E>
    static Observable<E> UseInternalCooldown(const Observable<E>& source, GPTrigger& rule);
    static Observable<GPParamPtr> PassCondition(const Observable<GPParamPtr>& source, GPTrigger& rule);
    static Observable<GPParamPtr> UseProbability(const Observable<GPParamPtr>& source, GPTrigger& rule);
};

/// The battle values that an `UpdateParam` condition measures.
class UpdateParamTypeClass {
public:
    /// None for no value: a type outside the table (logged), or no unit for `TargetHpRatio`.
    static std::optional<FixedPoint> GetValue(UpdateParamType type, const GPCondition& condition, const GPParam& param,
                                              UnitLogic* target);
    static bool RequireTarget(UpdateParamType type) { return type == UpdateParamType::TargetHpRatio; }
    /// The range of the measured value, for the authoring preview.
    static std::optional<std::pair<FixedPoint, FixedPoint>> GetBound(UpdateParamType type);
};

} // namespace zorvan
