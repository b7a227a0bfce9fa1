#pragma once

#include "engine/scene/BuildContext.h"
#include "engine/scene/Reflection.h"
#include "engine/statemachine/StateAction.h"
#include "engine/statemachine/StateParams.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// A state machine as authored, shared by every machine made from it. Read from an XML file (".machine"):
///
///   <StateMachine name="Advancer">
///     <Variable name="casts" type="int" value="0"/>        int, float, bool, string or event
///     <Event name="InRange"/>                              every event that transitions or actions name
///     <State name="Advance">                               the first state is where the machine starts
///       <MoveAdvance checkParkable="true"/>                actions, in order, by their registered names
///       <Transition event="InRange" to="Cast"/>
///     </State>
///     <State name="Cast"> ... </State>
///     <GlobalTransition event="Lost" to="Advance"/>       taken from any state that has no transition of its own
///   </StateMachine>
///
/// The event "Finish" needs no declaration: the machine sends it when every action of a state is done.
class StateMachineTemplate {
public:
    struct Transition {
        std::string event;
        int target = -1;
        int line = 0;
    };
    struct State {
        std::string name;
        std::vector<std::shared_ptr<StateAction>> actions;
        std::vector<Transition> transitions;
        int line = 0;
    };
    struct Variable {
        std::string name;
        VariableKind kind = VariableKind::Int;
        int intValue = 0;
        float floatValue = 0;
        bool boolValue = false;
        /// The value of string and event variables.
        std::string text;
    };

    std::string name;
    std::string file;
    std::vector<Variable> variables;
    std::vector<std::string> events;
    std::vector<State> states;
    std::vector<Transition> globalTransitions;

    int FindState(std::string_view stateName) const;
    const Variable* FindVariable(std::string_view variableName) const;
    bool HasEvent(std::string_view eventName) const;

    /// Reads and checks a machine. Unknown actions, states, events or variables, a variable of the wrong kind, a
    /// state that cannot be reached and repeated names are errors, with file and line, and give null. What the
    /// actions' own `ErrorCheck` reports goes to `checks` and does not stop the load.
    static std::shared_ptr<const StateMachineTemplate> Read(const std::string& text, const std::string& source,
                                                            std::vector<Diagnostic>& errors,
                                                            std::vector<Diagnostic>* checks = nullptr,
                                                            TypeRegistry& registry = TypeRegistry::Instance());
    static std::shared_ptr<const StateMachineTemplate>
    ReadFile(const std::string& path, std::vector<Diagnostic>& errors, std::vector<Diagnostic>* checks = nullptr);
};

} // namespace zorvan
