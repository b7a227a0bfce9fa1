#pragma once

#include "engine/scene/Ref.h"
#include "engine/statemachine/StateMachineTemplate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class Object;

/// One running machine made from a template, with its own variables and its own copies of the actions.
///
/// It moves only inside `Step`, which its owner calls once per simulated frame: the first `Step` enters the first
/// state, later ones apply the events sent from outside since the last step and then step the active actions.
/// Nothing here reads a clock, so two machines given the same steps and events behave alike.
///
/// Transition rules:
/// - An event or `GoBack` asked for inside an action's call takes effect once that call has returned; an action
///   that sends and then calls `Finish` is finished in the state it belongs to.
/// - Of the events waiting at that point, the first one that the current state (then the global transitions)
///   answers wins; the others are dropped.
/// - Entering a state calls `OnEnter` of its actions in order; once a call leaves a winning event, the machine
///   moves on and the state's later actions are not entered. Leaving calls `OnExit` of the entered ones, in order;
///   events sent while leaving are dropped.
/// - When every action of the state is done (at once for a state without actions), the machine sends `Finish`.
/// - Events sent from outside any action (a listener, game code) wait for the next `Step`.
/// - More than `TransitionLimit` transitions in one step is taken as a loop: it is logged as an error naming the
///   machine, and the step ends in the state reached.
class StateMachine {
public:
    static constexpr std::string_view FinishEvent = "Finish";
    static constexpr int TransitionLimit = 100;

    explicit StateMachine(std::shared_ptr<const StateMachineTemplate> machineTemplate, Object* owner = nullptr);
    /// Leaves the current state first, as switching off does.
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void Step();
    void SendEvent(std::string_view name);
    void GoBack();

    /// Switched off, the machine leaves its state (the actions' `OnExit` runs) and ignores steps and events.
    /// Switched on again, it enters the same state at the next step.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled; }
    bool Started() const { return current >= 0; }

    const StateMachineTemplate& Template() const { return *machineTemplate; }
    Object* Owner() const { return owner.Get(); }
    /// -1 before the first step.
    int CurrentState() const { return current; }
    int PreviousState() const { return previous; }
    /// "" before the first step.
    std::string_view CurrentStateName() const;
    int64_t StepCount() const { return stepCount; }
    /// The actions of `state`, as this machine runs them.
    const std::vector<std::shared_ptr<StateAction>>& Actions(int state) const { return actions[state]; }

    // Variables. Reading or writing a variable that is missing, or of another kind, throws std::invalid_argument.
    int GetInt(std::string_view variable) const;
    float GetFloat(std::string_view variable) const;
    bool GetBool(std::string_view variable) const;
    std::string GetString(std::string_view variable) const;
    std::string GetEvent(std::string_view variable) const;
    void SetInt(std::string_view variable, int value);
    void SetFloat(std::string_view variable, float value);
    void SetBool(std::string_view variable, bool value);
    void SetString(std::string_view variable, std::string value);
    void SetEvent(std::string_view variable, std::string value);

private:
    friend class StateAction;

    struct Request {
        bool back = false;
        std::string event;
    };

    StateMachineTemplate::Variable& Find(std::string_view variable, VariableKind kind);
    const StateMachineTemplate::Variable& Find(std::string_view variable, VariableKind kind) const;
    int Resolve(const Request& request) const;
    bool HasWinner() const;
    void CheckFinished();
    void ProcessPending();
    void EnterCurrent();
    void ExitCurrent();
    void StepActions();
    template <typename Call>
    void Run(StateAction& action, const char* hook, Call call);

    std::shared_ptr<const StateMachineTemplate> machineTemplate;
    Ref<Object> owner;
    std::vector<StateMachineTemplate::Variable> variables;
    std::vector<std::vector<std::shared_ptr<StateAction>>> actions;

    int current = -1;
    int previous = -1;
    bool enabled = true;
    bool needsEnter = false;
    bool exiting = false;
    bool finishSent = false;
    bool stepStopped = false;
    int depth = 0;
    int transitions = 0;
    int64_t stepCount = 0;
    uint64_t entry = 0;
    std::vector<Request> pending;
    std::vector<Request> external;
};

} // namespace zorvan
