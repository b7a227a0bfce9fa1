/*
 * Turns the XML text of a state machine into a checked template. `Read` parses the text and gives
 * the root to a `Reader`, which fills the template in two passes, first the declarations and then
 * the contents of the states. After that it checks the names that action parameters used and looks
 * for states that no transition leads to. Problems collect in one `BuildContext`, so a single read
 * can report several of them; if there is even one, the caller gets the whole list and a null
 * template. The context's position has to be set before an error is raised, because the same
 * context is used for every element.
 */
#include "engine/statemachine/StateMachineTemplate.h"

#include "core/NamedLookup.h"
#include "engine/statemachine/StateMachine.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>

namespace zorvan {

// Gives an index into `states`, the form in which transitions store their target; callers take a
// negative result as not found.
int StateMachineTemplate::FindState(std::string_view stateName) const {
    return IndexOfNamed(states, stateName);
}

const StateMachineTemplate::Variable* StateMachineTemplate::FindVariable(std::string_view variableName) const {
    return FindNamed(variables, variableName);
}

// The comparison is exact, so "inrange" does not match a declared "InRange".
bool StateMachineTemplate::HasEvent(std::string_view eventName) const {
    if (eventName == StateMachine::FinishEvent) {
        return true;
    }
    for (const std::string& event : events) {
        if (event == eventName) {
            return true;
        }
    }
    return false;
}

namespace {

// Searches through `VariableKindName`, so the words read from a file and those shown in errors are
// the same. A new kind has to be added to this list too, or no file can declare it.
std::optional<VariableKind> KindFromName(std::string_view name) {
    for (VariableKind kind :
         {VariableKind::Int, VariableKind::Float, VariableKind::Bool, VariableKind::String, VariableKind::Event}) {
        if (VariableKindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// Returns an empty string on success, otherwise the problem, which the caller prefixes with the
// variable's name. `variable.kind` must be set before the call, as it picks the parser. For int,
// float and bool an empty text is no error and keeps the default of 0 or false.
std::string ReadVariableValue(StateMachineTemplate::Variable& variable, std::string_view text, BuildContext& context) {
    switch (variable.kind) {
    case VariableKind::Int: {
        if (text.empty()) {
            return {};
        }
        int64_t value = 0;
        if (auto error = ParseInteger(text, value); !error.empty()) {
            return error;
        }
        variable.intValue = static_cast<int>(value);
        return {};
    }
    case VariableKind::Float: {
        if (text.empty()) {
            return {};
        }
        std::string_view trimmed = TrimText(text);
        auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), variable.floatValue);
        // `from_chars` stops at the first character it can't use and still reports success, so the
        // end is compared as well: "1.5x" stops at the "x" and is refused.
        if (error != std::errc() || end != trimmed.data() + trimmed.size()) {
            return "'" + std::string(text) + "' is not a number";
        }
        return {};
    }
    case VariableKind::Bool:
        return text.empty() ? std::string() : FieldCodec<bool>::Parse(text, variable.boolValue, context);
    case VariableKind::String:
    case VariableKind::Event:
        // Kept exactly as written, with any spaces around it, and an empty text is a valid value.
        variable.text = std::string(text);
        return {};
    }
    return {};
}

// Fills one template from its XML. `ReadRoot` has to run before the two checks, since they work on
// what it stored. The template and the context are held by reference and must outlive the reader.
// `checks` may be null, and then the actions' `ErrorCheck` is not called.
class Reader {
public:
    Reader(StateMachineTemplate& machine, BuildContext& context, std::vector<Diagnostic>* checks)
        : machine(machine), context(context), checks(checks) {}

    void ReadRoot(const pugi::xml_node& root) {
        machine.name = root.attribute("name").value();
        for (pugi::xml_attribute attribute : root.attributes()) {
            if (std::string_view(attribute.name()) != "name") {
                context.At(root);
                context.Error(std::string("unknown attribute '") + attribute.name() + "' of StateMachine");
            }
        }
        // Declarations first, so that states may name what is declared after them.
        for (pugi::xml_node node : root.children()) {
            if (node.type() != pugi::node_element) {
                continue;
            }
            context.At(node);
            std::string_view element = node.name();
            if (element == "Variable") {
                ReadVariable(node);
            } else if (element == "Event") {
                ReadEvent(node);
            } else if (element == "State") {
                std::string stateName = node.attribute("name").value();
                if (stateName.empty()) {
                    context.Error("a state needs a name");
                } else if (machine.FindState(stateName) >= 0) {
                    context.Error("state '" + stateName + "' is declared twice");
                }
                // Added even after an error, because the second pass pairs `State` elements with
                // entries by counting. If the second of three states has no name, the third must
                // still find its own entry at index 2.
                machine.states.push_back({stateName, {}, {}, context.line});
            } else if (element != "GlobalTransition") {
                context.Error("unknown element '" + std::string(element) + "' in a state machine");
            }
        }
        size_t index = 0;
        for (pugi::xml_node node : root.children()) {
            if (node.type() != pugi::node_element) {
                continue;
            }
            context.At(node);
            std::string_view element = node.name();
            if (element == "State") {
                // The reference stays valid during the call because nothing is added to `states`
                // in this pass.
                ReadState(node, machine.states[index++]);
            } else if (element == "GlobalTransition") {
                if (auto transition = ReadTransition(node)) {
                    machine.globalTransitions.push_back(*transition);
                }
            }
        }
        if (machine.states.empty()) {
            context.At(root);
            context.Error("a state machine needs at least one state");
        }
    }

    // Checks the names that the parameter parsers noted while the actions' fields were read. Each
    // note carries its own file and line, so the error points at the action and not at the last
    // element read. An `IntParam` written as "$speed", with `speed` declared as float, gives
    // "variable 'speed' is float, not int".
    void CheckUses(const StateParamUses& uses) {
        for (const auto& use : uses.uses) {
            context.file = use.file;
            context.line = use.line;
            // Without this flag the name is an event written out directly, so it is looked up
            // among the events.
            if (!use.variable) {
                if (!machine.HasEvent(use.name)) {
                    context.Error("unknown event '" + use.name + "'");
                }
                continue;
            }
            const auto* variable = machine.FindVariable(use.name);
            if (!variable) {
                context.Error("unknown variable '" + use.name + "'");
            } else if (variable->kind != use.kind) {
                context.Error("variable '" + use.name + "' is " + std::string(VariableKindName(variable->kind)) +
                              ", not " + std::string(VariableKindName(use.kind)));
            }
        }
    }

    // Walks the transitions breadth first from state 0, where a machine starts. With states A, B
    // and C and the transitions A to B and C to A, the walk reaches A and B, and C is reported at
    // its own line. An empty list returns early, since there would be no entry 0 to mark.
    void CheckReachable() {
        if (machine.states.empty()) {
            return;
        }
        std::vector<bool> reached(machine.states.size(), false);
        std::deque<int> queue{0};
        reached[0] = true;
        // Global transitions can fire in any state, so their targets count as reached from the
        // start.
        for (const auto& global : machine.globalTransitions) {
            if (global.target >= 0 && !reached[global.target]) {
                reached[global.target] = true;
                queue.push_back(global.target);
            }
        }
        while (!queue.empty()) {
            int state = queue.front();
            queue.pop_front();
            for (const auto& transition : machine.states[state].transitions) {
                // A state is marked when it is queued, not when it is taken out, so it is queued
                // at most once and cycles come to an end.
                if (transition.target >= 0 && !reached[transition.target]) {
                    reached[transition.target] = true;
                    queue.push_back(transition.target);
                }
            }
        }
        for (size_t i = 0; i < reached.size(); ++i) {
            if (!reached[i]) {
                context.line = machine.states[i].line;
                context.Error("state '" + machine.states[i].name + "' cannot be reached");
            }
        }
    }

private:
    void ReadVariable(const pugi::xml_node& node) {
        StateMachineTemplate::Variable variable;
        variable.name = node.attribute("name").value();
        auto kind = KindFromName(node.attribute("type").value());
        if (variable.name.empty()) {
            context.Error("a variable needs a name");
            return;
        }
        if (!kind) {
            context.Error("variable '" + variable.name + "' needs a type: int, float, bool, string or event");
            return;
        }
        if (machine.FindVariable(variable.name)) {
            context.Error("variable '" + variable.name + "' is declared twice");
            return;
        }
        variable.kind = *kind;
        // A bad value is reported but the variable is still added, so the places that use it don't
        // also report it as unknown.
        if (auto error = ReadVariableValue(variable, node.attribute("value").value(), context); !error.empty()) {
            context.Error("variable '" + variable.name + "': " + error);
        }
        machine.variables.push_back(std::move(variable));
    }

    // `HasEvent` also answers yes for the built-in finish event, so declaring that one is reported
    // as a duplicate.
    void ReadEvent(const pugi::xml_node& node) {
        std::string eventName = node.attribute("name").value();
        if (eventName.empty()) {
            context.Error("an event needs a name");
        } else if (machine.HasEvent(eventName)) {
            context.Error("event '" + eventName + "' is declared twice");
        } else {
            machine.events.push_back(eventName);
        }
    }

    // Needs all events and states to be declared already, and takes its line from the context,
    // which the caller has moved to this element. A missing `event` attribute reads as an empty
    // name, which `ReadEvent` never stores, so it is reported as unknown.
    std::optional<StateMachineTemplate::Transition> ReadTransition(const pugi::xml_node& node) {
        StateMachineTemplate::Transition transition;
        transition.event = node.attribute("event").value();
        transition.line = context.line;
        std::string target = node.attribute("to").value();
        if (!machine.HasEvent(transition.event)) {
            context.Error("unknown event '" + transition.event + "'");
            return std::nullopt;
        }
        transition.target = machine.FindState(target);
        if (transition.target < 0) {
            context.Error("unknown state '" + target + "'");
            return std::nullopt;
        }
        return transition;
    }

    // Any child element not called `Transition` is taken as an action, so no action can be
    // registered under that name. Transitions and actions may be mixed; each list keeps its order
    // in the file.
    void ReadState(const pugi::xml_node& node, StateMachineTemplate::State& state) {
        std::set<std::string> transitionEvents;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            context.At(child);
            if (std::string_view(child.name()) == "Transition") {
                if (auto transition = ReadTransition(child)) {
                    if (!transitionEvents.insert(transition->event).second) {
                        context.Error("state '" + state.name + "' has two transitions on '" + transition->event + "'");
                    }
                    state.transitions.push_back(*transition);
                }
                continue;
            }
            if (auto action = ReadAction(child)) {
                state.actions.push_back(std::move(action));
            }
        }
    }

    // Makes one action and fills it from the element's attributes. An unregistered name, a type
    // that cannot create data and a type that is not a `StateAction` all end in a null `action`
    // and share one error.
    std::shared_ptr<StateAction> ReadAction(const pugi::xml_node& node) {
        const TypeInfo* type = context.registry.Find(node.name());
        std::shared_ptr<DataObject> data = type && type->createData ? type->createData() : nullptr;
        auto action = std::dynamic_pointer_cast<StateAction>(data);
        if (!action) {
            context.Error(std::string("unknown action '") + node.name() + "'");
            return nullptr;
        }
        int line = context.line;
        // Has to come before `ReadFields`, or it could wipe out what the file sets.
        action->Reset();
        size_t before = context.diagnostics.size();
        ReadFields(*type, type->fromData(*data), node, context);
        // The fields report into the shared list, so a longer list means that this action failed.
        // It is dropped here, and the checks below see only actions whose fields were read without
        // error.
        if (context.diagnostics.size() != before) {
            return nullptr;
        }
        // Reading the fields may have moved the context, so the errors below get the action's own
        // line back.
        context.line = line;
        for (const std::string& sent : action->EventsSentByName()) {
            if (!machine.HasEvent(sent)) {
                context.Error(std::string("action '") + node.name() + "' sends '" + sent +
                              "', which the machine does not declare");
            }
        }
        if (checks) {
            if (std::string problem = action->ErrorCheck(); !problem.empty()) {
                // Goes to the separate list, not to the context, so it does not make `Read` return
                // null.
                checks->push_back({context.file, line, std::string(node.name()) + ": " + problem});
            }
        }
        return action;
    }

    StateMachineTemplate& machine;
    BuildContext& context;
    std::vector<Diagnostic>* checks;
};

} // namespace

std::shared_ptr<const StateMachineTemplate>
StateMachineTemplate::Read(const std::string& text, const std::string& source, std::vector<Diagnostic>& errors,
                           std::vector<Diagnostic>* checks, TypeRegistry& registry) {
    std::unique_ptr<XmlText> xml = XmlText::Parse(text, source, errors);
    if (!xml) {
        return nullptr;
    }
    BuildContext context(registry, source);
    context.Enter(source, xml->lineStarts);
    pugi::xml_node root = xml->Root();
    auto machine = std::make_shared<StateMachineTemplate>();
    machine->file = source;
    StateParamUses uses;
    // Must be in place before `ReadRoot`: the parameter parsers look this list up in the context
    // and note nothing when they don't find it.
    context.Provide(&uses);
    Reader reader(*machine, context, checks);
    context.At(root);
    if (std::string_view(root.name()) != "StateMachine") {
        context.Error("the root element must be StateMachine");
    } else {
        reader.ReadRoot(root);
        reader.CheckUses(uses);
        reader.CheckReachable();
    }
    // Only this read's own problems count here; entries that were already in `errors` don't make
    // it fail.
    if (!context.diagnostics.empty()) {
        errors.insert(errors.end(), context.diagnostics.begin(), context.diagnostics.end());
        return nullptr;
    }
    return machine;
}

std::shared_ptr<const StateMachineTemplate> StateMachineTemplate::ReadFile(const std::string& path,
                                                                           std::vector<Diagnostic>& errors,
                                                                           std::vector<Diagnostic>* checks) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({path, 0, "cannot open the file"});
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Read(buffer.str(), path, errors, checks);
}

} // namespace zorvan
