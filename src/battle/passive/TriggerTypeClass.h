#pragma once

#include "battle/passive/GPEnums.h"
#include "battle/passive/GPParam.h"
#include "core/Disposable.h"
#include "core/FixedPoint.h"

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
