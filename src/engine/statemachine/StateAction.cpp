/*
 * Gives actions their access to the machine that runs them: its owner, its events and its
 * variables. Each parameter holds either a constant or the name of a variable, and the `Read` and
 * `Write` overloads choose between the two on every call, so an action sees the variable's present
 * value. Requests for a change of state are passed to the machine, which decides when to act on
 * them.
 */
#include "engine/statemachine/StateAction.h"

#include "engine/statemachine/StateMachine.h"

#include <stdexcept>

namespace zorvan {

// The pointer is set when a `StateMachine` clones its template's actions. The template's own
// action has none, so using it directly throws.
StateMachine& StateAction::Machine() const {
    if (!machine) {
        throw std::logic_error("a state action is used outside a running state machine");
    }
    return *machine;
}

Object* StateAction::Owner() const {
    return Machine().Owner();
}

void StateAction::Finish() {
    // Ignored before entry and on repeated calls. `entered` stays true, so the action still gets
    // its `OnExit` when the state is left.
    if (entered && !finished) {
        // The machine sees it when the call that finished it returns, or at its next step.
        finished = true;
        active = false;
    }
}

void StateAction::SendEvent(const EventParam& event) {
    std::string name = Read(event);
    if (!name.empty()) {
        Machine().SendEvent(name);
    }
}

void StateAction::SendEvent(std::string_view name) {
    if (!name.empty()) {
        Machine().SendEvent(name);
    }
}

void StateAction::GoBack() {
    Machine().GoBack();
}

int StateAction::Read(const IntParam& param) const {
    // A name the machine does not have, or one of another kind, makes the getter throw.
    return param.variable.empty() ? param.value : Machine().GetInt(param.variable);
}

float StateAction::Read(const FloatParam& param) const {
    return param.variable.empty() ? param.value : Machine().GetFloat(param.variable);
}

FixedPoint StateAction::ReadFixed(const FloatParam& param) const {
    return FixedPoint::FromFloat(Read(param));
}

bool StateAction::Read(const BoolParam& param) const {
    return param.variable.empty() ? param.value : Machine().GetBool(param.variable);
}

std::string StateAction::Read(const StringParam& param) const {
    return param.variable.empty() ? param.value : Machine().GetString(param.variable);
}

std::string StateAction::Read(const EventParam& param) const {
    // A variable holds the name of the event to send, so the same action can send different events
    // as the variable changes.
    return param.variable.empty() ? param.name : Machine().GetEvent(param.variable);
}

void StateAction::Write(IntParam& param, int value) {
    if (param.variable.empty()) {
        // Changes this machine's copy of the action alone, and the new constant is still there
        // when the state is entered again.
        param.value = value;
    } else {
        Machine().SetInt(param.variable, value);
    }
}

void StateAction::Write(FloatParam& param, float value) {
    if (param.variable.empty()) {
        param.value = value;
    } else {
        Machine().SetFloat(param.variable, value);
    }
}

void StateAction::Write(BoolParam& param, bool value) {
    if (param.variable.empty()) {
        param.value = value;
    } else {
        Machine().SetBool(param.variable, value);
    }
}

void StateAction::Write(StringParam& param, std::string value) {
    if (param.variable.empty()) {
        param.value = std::move(value);
    } else {
        Machine().SetString(param.variable, std::move(value));
    }
}

} // namespace zorvan
