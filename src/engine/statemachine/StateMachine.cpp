/*
 * Runs a state machine from a shared, read-only template, with its own copies of the variables and
 * actions. Events and requests to go back are queued: those made inside an action's hook go to
 * `pending` and are handled once the hook returns, the others wait in `external` for the next
 * `Step`. `ProcessPending` follows the first request that leads somewhere, leaves the old state
 * and enters the new one, and repeats while entering raises more requests. The `entry` counter
 * lets loops over actions notice that the state was left, even when it was entered again.
 */
#include "engine/statemachine/StateMachine.h"

#include "core/Log.h"
#include "engine/scene/Object.h"

#include <stdexcept>

namespace zorvan {

StateMachine::StateMachine(std::shared_ptr<const StateMachineTemplate> machineTemplate, Object* owner)
    : machineTemplate(std::move(machineTemplate)), owner(owner) {
    // `this->` matters: the parameter of the same name has been moved from and is empty by now.
    if (!this->machineTemplate) {
        throw std::invalid_argument("a state machine needs a template");
    }
    variables = this->machineTemplate->variables;
    for (const auto& state : this->machineTemplate->states) {
        std::vector<std::shared_ptr<StateAction>> copies;
        for (const auto& action : state.actions) {
            auto copy = std::dynamic_pointer_cast<StateAction>(action->CloneData());
            copy->machine = this;
            copies.push_back(std::move(copy));
        }
        // One list per state in template order, so `current` indexes both `actions` and the
        // template's `states`.
        actions.push_back(std::move(copies));
    }
}

StateMachine::~StateMachine() {
    // Leaving the state lets actions end what they started (subscriptions that call back into them).
    SetEnabled(false);
}

std::string_view StateMachine::CurrentStateName() const {
    return current >= 0 ? std::string_view(machineTemplate->states[current].name) : std::string_view();
}

// Variables.

StateMachineTemplate::Variable& StateMachine::Find(std::string_view variable, VariableKind kind) {
    // Reuses the const lookup; casting the const away is valid because this overload runs on a
    // machine that is not const.
    return const_cast<StateMachineTemplate::Variable&>(std::as_const(*this).Find(variable, kind));
}

const StateMachineTemplate::Variable& StateMachine::Find(std::string_view variable, VariableKind kind) const {
    for (const auto& entry : variables) {
        if (entry.name == variable) {
            // A wrong kind is an error and is not converted: reading an Int variable with
            // `GetFloat` throws.
            if (entry.kind != kind) {
                throw std::invalid_argument("variable '" + entry.name + "' of state machine '" + machineTemplate->name +
                                            "' is " + std::string(VariableKindName(entry.kind)));
            }
            return entry;
        }
    }
    throw std::invalid_argument("state machine '" + machineTemplate->name + "' has no variable '" +
                                std::string(variable) + "'");
}

int StateMachine::GetInt(std::string_view variable) const {
    return Find(variable, VariableKind::Int).intValue;
}
float StateMachine::GetFloat(std::string_view variable) const {
    return Find(variable, VariableKind::Float).floatValue;
}
bool StateMachine::GetBool(std::string_view variable) const {
    return Find(variable, VariableKind::Bool).boolValue;
}
std::string StateMachine::GetString(std::string_view variable) const {
    return Find(variable, VariableKind::String).text;
}
std::string StateMachine::GetEvent(std::string_view variable) const {
    return Find(variable, VariableKind::Event).text;
}
void StateMachine::SetInt(std::string_view variable, int value) {
    Find(variable, VariableKind::Int).intValue = value;
}
void StateMachine::SetFloat(std::string_view variable, float value) {
    Find(variable, VariableKind::Float).floatValue = value;
}
void StateMachine::SetBool(std::string_view variable, bool value) {
    Find(variable, VariableKind::Bool).boolValue = value;
}
void StateMachine::SetString(std::string_view variable, std::string value) {
    Find(variable, VariableKind::String).text = std::move(value);
}
void StateMachine::SetEvent(std::string_view variable, std::string value) {
    Find(variable, VariableKind::Event).text = std::move(value);
}

// Events.

void StateMachine::SendEvent(std::string_view name) {
    // While a state is being left the next one is already chosen, so requests made in `OnExit` are
    // dropped.
    if (!enabled || exiting || name.empty()) {
        return;
    }
    if (depth > 0) {
        pending.push_back({false, std::string(name)});
    } else if (current >= 0) {
        external.push_back({false, std::string(name)});
    }
}

void StateMachine::GoBack() {
    if (!enabled || exiting) {
        return;
    }
    if (depth > 0) {
        pending.push_back({true, {}});
    } else if (current >= 0) {
        external.push_back({true, {}});
    }
}

// Returns the index of the state a request leads to, or a negative number for none. The current
// state's transitions come before the global ones, so a state can redirect an event that is
// handled globally.
int StateMachine::Resolve(const Request& request) const {
    if (current < 0) {
        return -1;
    }
    if (request.back) {
        // Each move records the state it left, so going back twice returns to the start: after A
        // to B, the first goes to A and the second to B.
        return previous;
    }
    for (const auto& transition : machineTemplate->states[current].transitions) {
        if (transition.event == request.event) {
            return transition.target;
        }
    }
    for (const auto& transition : machineTemplate->globalTransitions) {
        if (transition.event == request.event) {
            return transition.target;
        }
    }
    return -1;
}

bool StateMachine::HasWinner() const {
    for (const Request& request : pending) {
        if (Resolve(request) >= 0) {
            return true;
        }
    }
    return false;
}

void StateMachine::CheckFinished() {
    if (current < 0 || finishSent || !enabled) {
        return;
    }
    // A state without actions passes this loop and counts as finished as soon as it is entered.
    for (const auto& action : actions[current]) {
        if (!action->entered || !action->finished) {
            return;
        }
    }
    finishSent = true;
    // Queued last, so an event that an action sent before finishing takes precedence if it leads
    // to a state.
    pending.push_back({false, std::string(FinishEvent)});
}

// Moving between states.

template <typename Call>
void StateMachine::Run(StateAction& action, const char* hook, Call call) {
    // A depth above 0 marks that a hook is running, which is how `SendEvent` and `GoBack` pick
    // their queue. A hook that throws a standard exception is logged and the machine carries on.
    ++depth;
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("[StateMachine] {} ({}), state '{}': {} failed: {}", machineTemplate->name, machineTemplate->file,
                   CurrentStateName(), hook, error.what());
    }
    --depth;
}

void StateMachine::EnterCurrent() {
    ++entry;
    finishSent = false;
    needsEnter = false;
    uint64_t thisEntry = entry;
    for (const auto& action : actions[current]) {
        action->entered = true;
        action->active = true;
        action->finished = false;
        action->enteredStep = stepCount;
        Run(*action, "OnEnter", [&] { action->OnEnter(); });
        // Once a request is going to move the machine, the remaining actions are not entered.
        // Their `entered` stays false, so `ExitCurrent` does not call `OnExit` on them. A request
        // that leads nowhere does not stop the entry.
        if (!enabled || entry != thisEntry || HasWinner()) {
            return;
        }
    }
    CheckFinished();
}

void StateMachine::ExitCurrent() {
    exiting = true;
    for (const auto& action : actions[current]) {
        if (action->entered) {
            Run(*action, "OnExit", [&] { action->OnExit(); });
            action->entered = false;
            action->active = false;
        }
    }
    exiting = false;
}

void StateMachine::ProcessPending() {
    while (!pending.empty() && enabled) {
        int target = -1;
        for (const Request& request : pending) {
            target = Resolve(request);
            if (target >= 0) {
                break;
            }
        }
        // The requests behind the winner are dropped too; they were meant for the state now being
        // left.
        pending.clear();
        if (target < 0) {
            return;
        }
        // Stops states that send each other onward from `OnEnter` without end. The count restarts
        // with each `Step`, and the refused move leaves the machine in the state it had reached.
        if (++transitions > TransitionLimit) {
            Log::Error("[StateMachine] {} ({}): more than {} transitions in one step, stopped in state '{}'",
                       machineTemplate->name, machineTemplate->file, TransitionLimit, CurrentStateName());
            stepStopped = true;
            return;
        }
        ExitCurrent();
        previous = current;
        current = target;
        EnterCurrent();
    }
}

void StateMachine::StepActions() {
    int state = current;
    uint64_t thisEntry = entry;
    // A copy of the list, holding shared pointers, so the actions outlive whatever a hook sets
    // off.
    auto list = actions[state];
    for (const auto& action : list) {
        if (stepStopped || !enabled || current != state || entry != thisEntry) {
            return;
        }
        // An action entered during this step has `enteredStep` equal to `stepCount` and gets its
        // first `OnStep` in the next one.
        if (!action->entered || !action->active || action->finished || action->enteredStep >= stepCount) {
            continue;
        }
        Run(*action, "OnStep", [&] { action->OnStep(); });
        CheckFinished();
        // Handled after each action and not after all of them, so an event from the first can
        // change the state before the second is stepped.
        ProcessPending();
    }
}

void StateMachine::Step() {
    if (!enabled) {
        return;
    }
    ++stepCount;
    transitions = 0;
    stepStopped = false;
    if (current < 0 || needsEnter) {
        if (current < 0) {
            current = 0;
        }
        // Requests queued before the state is entered are discarded, not applied to it.
        external.clear();
        pending.clear();
        EnterCurrent();
    } else {
        pending = std::move(external);
        external.clear();
        // Catches actions that were finished from outside between two steps. The finish event goes
        // behind the events that were waiting.
        CheckFinished();
    }
    ProcessPending();
    if (!stepStopped) {
        StepActions();
    }
    pending.clear();
}

void StateMachine::SetEnabled(bool value) {
    if (value == enabled) {
        return;
    }
    if (!value) {
        // `needsEnter` means the state was already left by an earlier disable and not entered
        // since, so `OnExit` must not run again.
        if (current >= 0 && !needsEnter) {
            ExitCurrent();
        }
        pending.clear();
        external.clear();
        enabled = false;
        return;
    }
    enabled = true;
    if (current >= 0) {
        // The machine resumes in the state it was disabled in, with its variables kept; the
        // actions get `OnEnter` at the next `Step`, not here.
        needsEnter = true;
    }
}

} // namespace zorvan
