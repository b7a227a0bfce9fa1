#pragma once

#include "core/FixedPoint.h"
#include "engine/scene/Reflection.h"
#include "engine/statemachine/StateParams.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class Object;
class StateMachine;

/// One step of behaviour inside a state. Actions are data classes: a game action derives from
/// `CloneableData<MyAction, StateAction>`, declares its parameters in `Reflect` and registers under its name, and
/// a machine's file names it as an element inside a state. Every running machine has its own copy of each action,
/// kept for the machine's life, so fields set at run time survive leaving and re-entering the state.
///
/// The machine calls `OnEnter` when the state is entered, `OnStep` once per later `StateMachine::Step` while the
/// action is active, and `OnExit` when the state is left. Events sent and `GoBack` asked for during these calls take
/// effect when the call has returned.
class StateAction : public DataObject {
public:
    /// Authoring defaults; runs before the fields of the machine's file are read into the action.
    virtual void Reset() {}
    virtual void OnEnter() {}
    virtual void OnStep() {}
    virtual void OnExit() {}
    /// What is wrong with the action's settings, for the content build; "" when nothing is.
    virtual std::string ErrorCheck() const { return {}; }
    /// The events the action sends by their names rather than through parameters; the loader checks that the
    /// machine declares them.
    virtual std::vector<std::string> EventsSentByName() const { return {}; }

    StateMachine& Machine() const;
    /// The object that carries the machine; null for a machine without one.
    Object* Owner() const;
    /// Entered and not yet finished.
    bool Active() const { return active; }
    bool Finished() const { return finished; }
    /// Marks the action done: it gets no further steps in this entry of its state. When every action of the state
    /// is done, the machine sends its finish event.
    void Finish();

    void SendEvent(const EventParam& event);
    void SendEvent(std::string_view name);
    /// Returns to the state the machine came from.
    void GoBack();

    int Read(const IntParam& param) const;
    float Read(const FloatParam& param) const;
    /// A float parameter in fixed point: its value x 2^32 in single precision, truncated.
    FixedPoint ReadFixed(const FloatParam& param) const;
    bool Read(const BoolParam& param) const;
    std::string Read(const StringParam& param) const;
    /// The event name, "" when the parameter is empty.
    std::string Read(const EventParam& param) const;
    /// Writes the variable the parameter names, or the parameter's own constant when it names none.
    void Write(IntParam& param, int value);
    void Write(FloatParam& param, float value);
    void Write(BoolParam& param, bool value);
    void Write(StringParam& param, std::string value);

private:
    friend class StateMachine;

    StateMachine* machine = nullptr;
    bool entered = false;
    bool active = false;
    bool finished = false;
    int64_t enteredStep = -1;
};

} // namespace zorvan
