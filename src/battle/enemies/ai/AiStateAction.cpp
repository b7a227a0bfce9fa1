/*
 * Links actions to units through a shared map from machine to unit, and passes lockstep phases on
 * to actions that implement the matching interface. A machine must be bound before its first
 * action is entered.
 */
#include "battle/enemies/ai/AiStateAction.h"

#include "battle/lockstep/LsObservable.h"
#include "engine/statemachine/StateMachine.h"

#include <map>

namespace zorvan {

namespace {

std::map<const StateMachine*, UnitLogic*>& Bindings() {
    static std::map<const StateMachine*, UnitLogic*> bindings;
    return bindings;
}

} // namespace

void AiStateAction::Bind(const StateMachine& machine, UnitLogic* unit) {
    if (unit) {
        Bindings()[&machine] = unit;
    } else {
        Bindings().erase(&machine);
    }
}

UnitLogic* AiStateAction::BoundUnit(const StateMachine& machine) {
    auto found = Bindings().find(&machine);
    return found == Bindings().end() ? nullptr : found->second;
}

void AiStateAction::OnEnter() {
    StateAction::OnEnter();
    // A unit found earlier or set from outside is kept; later binding changes do not reach it.
    if (!logic) {
        logic = BoundUnit(Machine());
    }
    if (auto* late = dynamic_cast<IOnLateSimulate*>(this)) {
        lateSimulating.Dispose();
        lateSimulating = LsObservable::EveryLateSimulate().Subscribe([this, late](int32_t) {
            // An action that is no longer active must not act, even if the phase still reaches its
            // subscription.
            if (Active()) {
                late->OnLateSimulate();
            }
        });
    }
}

void AiStateAction::OnExit() {
    lateSimulating.Dispose();
    lateSimulating = Disposable();
    StateAction::OnExit();
}

void AiStateAction::OnStep() {
    if (auto* step = dynamic_cast<IOnSimulate*>(this)) {
        step->OnSimulate();
    }
}

} // namespace zorvan
