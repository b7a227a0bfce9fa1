/*
 * Turns the XML text of an animator graph into an object whose states, conditions and transitions
 * refer to clips, parameters and states by index. The root is walked twice, clips and parameters
 * first and layers second, so a layer may stand above the clips and parameters it names. Within a
 * layer, states are likewise read before transitions. Most errors are noted in the context and
 * reading goes on, so that one run can report several; the reader itself gives null just for a
 * wrong root element. A field that holds a graph finds it on the shelf by name.
 */
#include "engine/animation/AnimatorGraph.h"

#include "core/NamedLookup.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

int AnimatorGraph::Layer::FindState(std::string_view stateName) const {
    return IndexOfNamed(states, stateName);
}

// Conditions keep the index found here, not the name, so the order of `parameters` must stay as it
// is once the layers have been read. Callers take a negative result as not found.
int AnimatorGraph::FindParameter(std::string_view parameterName) const {
    return IndexOfNamed(parameters, parameterName);
}

namespace {

// The match is exact and case-sensitive. A missing attribute reads as empty text and so gives
// nullopt, which makes the reader report it instead of falling back to a trigger.
std::optional<AnimatorGraph::ParameterKind> KindOf(std::string_view text) {
    if (text == "trigger") {
        return AnimatorGraph::ParameterKind::Trigger;
    }
    if (text == "bool") {
        return AnimatorGraph::ParameterKind::Bool;
    }
    if (text == "int") {
        return AnimatorGraph::ParameterKind::Int;
    }
    if (text == "float") {
        return AnimatorGraph::ParameterKind::Float;
    }
    return std::nullopt;
}

std::optional<AnimatorGraph::ConditionMode> ModeOf(std::string_view text) {
    using Mode = AnimatorGraph::ConditionMode;
    // Each literal decays to const char*, which gives all the pairs one type, as a braced list in
    // a range-for needs.
    for (auto [name, mode] :
         {std::pair{"true", Mode::IsTrue}, std::pair{"false", Mode::IsFalse}, std::pair{"above", Mode::Above},
          std::pair{"below", Mode::Below}, std::pair{"equal", Mode::Equal}, std::pair{"unequal", Mode::Unequal}}) {
        if (text == name) {
            return mode;
        }
    }
    return std::nullopt;
}

// Reads an attribute as a number or a flag: "true" becomes 1 and "false" 0, since parameters of
// every kind keep their value as a float. A missing attribute gives the fallback silently; one
// that does not parse gives the fallback too, but with an error.
float NumberOf(const pugi::xml_node& node, const char* attribute, float fallback, BuildContext& context) {
    pugi::xml_attribute found = node.attribute(attribute);
    if (!found) {
        return fallback;
    }
    std::string_view text = TrimText(found.value());
    if (text == "true" || text == "false") {
        return text == "true" ? 1.0f : 0.0f;
    }
    double value = 0;
    if (auto error = ParseNumber(text, value); !error.empty()) {
        context.Error(std::string(attribute) + ": " + error);
        return fallback;
    }
    return static_cast<float>(value);
}

std::shared_ptr<AnimatorGraph> ReadGraph(const pugi::xml_node& root, BuildContext& context) {
    if (std::string_view(root.name()) != "AnimatorGraph") {
        context.Error("the root element must be AnimatorGraph");
        return nullptr;
    }
    auto graph = std::make_shared<AnimatorGraph>();
    graph->name = root.attribute("name").value();
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        context.At(node);
        std::string_view element = node.name();
        if (element == "Clip") {
            // A clip that could not be read leaves no gap and no null entry, so findClip can look
            // at each name without a check.
            if (auto clip = AnimClip::FromNode(node, context)) {
                graph->clips.push_back(std::move(clip));
            }
        } else if (element == "Parameter") {
            AnimatorGraph::Parameter parameter;
            parameter.name = node.attribute("name").value();
            auto kind = KindOf(node.attribute("type").value());
            if (parameter.name.empty() || !kind) {
                context.Error("a parameter needs a name and a type: trigger, bool, int or float");
                continue;
            }
            // The search runs before the parameter is added, or it would find itself. A duplicate
            // is reported and still appended.
            if (graph->FindParameter(parameter.name) >= 0) {
                context.Error("parameter '" + parameter.name + "' is declared twice");
            }
            parameter.kind = *kind;
            parameter.value = NumberOf(node, "value", 0, context);
            // Layers are passed over silently here, as the second walk reads them; any other name
            // is an error.
            graph->parameters.push_back(std::move(parameter));
        } else if (element != "Layer") {
            context.Error("unknown element '" + std::string(element) + "' in an animator graph");
        }
    }
    auto findClip = [&](std::string_view clipName) {
        for (size_t i = 0; i < graph->clips.size(); ++i) {
            if (graph->clips[i]->name == clipName) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    for (pugi::xml_node layerNode : root.children("Layer")) {
        context.At(layerNode);
        AnimatorGraph::Layer layer;
        layer.name = layerNode.attribute("name").value();
        // The layer is appended at the end of this loop, so `layers` is still empty while the
        // first one is read. Without a weight the first layer therefore gets 1 and each later one
        // 0.
        layer.weight = NumberOf(layerNode, "weight", graph->layers.empty() ? 1.0f : 0.0f, context);
        for (pugi::xml_node stateNode : layerNode.children("State")) {
            context.At(stateNode);
            AnimatorGraph::State state;
            state.name = stateNode.attribute("name").value();
            // The state is not in the layer yet, so a hit means an earlier state has the name: a
            // second "Idle" finds the first and is reported.
            if (state.name.empty() || layer.FindState(state.name) >= 0) {
                context.Error("a state needs a name of its own in its layer");
            }
            // Without the attribute `clip` stays -1 and the state plays nothing, which is allowed.
            // An unknown name ends at -1 as well, but with an error.
            if (pugi::xml_attribute clip = stateNode.attribute("clip")) {
                state.clip = findClip(clip.value());
                if (state.clip < 0) {
                    context.Error(std::string("unknown clip '") + clip.value() + "'");
                }
            }
            state.speed = NumberOf(stateNode, "speed", 1, context);
            for (pugi::xml_node behaviourNode : stateNode.children()) {
                if (behaviourNode.type() != pugi::node_element) {
                    continue;
                }
                auto data = ReadDataObject(behaviourNode, context);
                auto behaviour = std::dynamic_pointer_cast<StateBehaviour>(data);
                // Only an object of the wrong type is reported here; a null result adds no message
                // and no behaviour.
                if (data && !behaviour) {
                    context.Error(std::string("'") + behaviourNode.name() + "' is no state behaviour");
                }
                if (behaviour) {
                    state.behaviours.push_back(std::move(behaviour));
                }
            }
            layer.states.push_back(std::move(state));
        }
        if (layer.states.empty()) {
            context.Error("layer '" + layer.name + "' has no state");
        }
        for (pugi::xml_node node : layerNode.children()) {
            if (node.type() != pugi::node_element) {
                continue;
            }
            context.At(node);
            std::string_view element = node.name();
            if (element == "State") {
                continue;
            }
            if (element != "Transition") {
                context.Error("unknown element '" + std::string(element) + "' in a layer");
                continue;
            }
            AnimatorGraph::Transition transition;
            std::string from = node.attribute("from").value();
            std::string to = node.attribute("to").value();
            // Both "Any" and an unknown name end as -1, so the check below has to look at the text
            // too: from="Any" passes, while a misspelt from="Idel" is an error. A state that is
            // itself called "Any" cannot be named as a start, but `to` is always looked up as a
            // plain state name.
            transition.from = from == "Any" ? -1 : layer.FindState(from);
            transition.to = layer.FindState(to);
            if ((from != "Any" && transition.from < 0) || transition.to < 0) {
                context.Error("a transition joins unknown states '" + from + "' and '" + to + "'");
                continue;
            }
            // The presence of the attribute turns the exit time on, whatever its value; text that
            // does not parse leaves it at 1.
            if (node.attribute("exitTime")) {
                transition.hasExitTime = true;
                transition.exitTime = NumberOf(node, "exitTime", 1, context);
            }
            for (pugi::xml_node conditionNode : node.children("Condition")) {
                context.At(conditionNode);
                AnimatorGraph::Condition condition;
                condition.parameter = graph->FindParameter(conditionNode.attribute("parameter").value());
                auto mode = ModeOf(conditionNode.attribute("mode").value());
                // A condition that fails here is left out, so a transition that had no other
                // condition and no exit time is reported once more below.
                if (condition.parameter < 0 || !mode) {
                    context.Error(std::string("a condition names unknown parameter '") +
                                  conditionNode.attribute("parameter").value() + "' or mode '" +
                                  conditionNode.attribute("mode").value() + "'");
                    continue;
                }
                condition.mode = *mode;
                condition.value = NumberOf(conditionNode, "value", 0, context);
                transition.conditions.push_back(condition);
            }
            if (!transition.hasExitTime && transition.conditions.empty()) {
                context.Error("a transition needs a condition or an exit time");
            }
            layer.transitions.push_back(std::move(transition));
        }
        graph->layers.push_back(std::move(layer));
    }
    if (graph->layers.empty()) {
        // The context still stands at the last node read, so it is moved back to the root that
        // lacks the layer.
        context.At(root);
        context.Error("an animator graph needs a layer");
    }
    return graph;
}

} // namespace

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Read(const std::string& text, const std::string& source,
                                                         std::vector<Diagnostic>& errors) {
    return ReadXmlAsset<AnimatorGraph>(text, source, errors, ReadGraph);
}

// Blank text is valid and clears the field to null. An unknown name also leaves null in `out`, but
// returns a message; an empty result means success.
std::string FieldCodec<std::shared_ptr<const AnimatorGraph>>::Parse(std::string_view text,
                                                                    std::shared_ptr<const AnimatorGraph>& out,
                                                                    BuildContext&) {
    std::string_view name = TrimText(text);
    out = name.empty() ? nullptr : AnimatorGraphShelf::Instance().Find(name);
    if (!name.empty() && !out) {
        return "no animator graph named '" + std::string(name) + "' is loaded";
    }
    return {};
}

} // namespace zorvan
