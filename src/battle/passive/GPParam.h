#pragma once

#include "battle/units/BattleTypes.h"
#include "core/Signal.h"
#include "core/Subject.h"

#include <memory>

namespace zorvan {

/// The event that reached a rule: the other unit and the records it came with; each may be none.
struct GPParam {
    UnitLogic* Target = nullptr;
    AttackInfoPtr AttackInfo;
    DamageInfoPtr DamageInfo;
    std::shared_ptr<TorpedoLogic> Torpedo;
    AircraftLogic* Aircraft = nullptr;

    /// The one shared record with nothing in it, for events without payload; never written.
    static const std::shared_ptr<const GPParam>& Default();
};

using GPParamPtr = std::shared_ptr<const GPParam>;

/// One action applied to one target, for the skill's views: which rule and action, the event, the target, and a
/// signal when the application is withdrawn (cancelled, or its effect has left the target).
class GPApply {
public:
    int Trigger = 0;
    int Action = 0;
    GPParamPtr Param;
    UnitLogic* Target = nullptr;
    /// Present only when the action returned something that can be cancelled.
    std::shared_ptr<Subject<Signal>> Cancel;

    /// Signals `Cancel` once and completes it.
    void Dispose() const {
        if (Cancel) {
            Cancel->OnNext(Signal{});
            Cancel->OnCompleted();
        }
    }
};

} // namespace zorvan
