/*
 * Reads a figure's XML into the model data that `LayeredModel` poses, and resolves a figure's name
 * in a component field to loaded data. Names of parameters and parent parts become list indices
 * while reading, so posing needs no lookups by name. Parameters are collected in a first pass and
 * everything else in a second, in document order. Problems go to the build context and reading
 * carries on with a fallback, so one pass can report several of them.
 */
#include "engine/animation/model/LayeredModelData.h"

#include "core/NamedLookup.h"
#include "engine/animation/common/XmlAsset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zorvan {

namespace {

// Fills one model from one root element. It keeps references only, so the model and the context
// must outlive it. `context.At` is called before a node's values are read, so that errors point at
// that node.
class Reader {
public:
    Reader(LayeredModelData& model, BuildContext& context) : model(model), context(context) {}

    void Root(const pugi::xml_node& root) {
        model.name = root.attribute("name").value();
        // Parameters first, so that parts, expressions and motions may come in any order around them.
        for (pugi::xml_node node : root.children("Parameter")) {
            context.At(node);
            LayeredModelData::Parameter parameter;
            parameter.name = Name(node, "parameter");
            // The check runs before the new parameter is added, so a hit is an earlier one of the
            // same name.
            if (model.FindParameter(parameter.name) >= 0) {
                context.Error("parameter '" + parameter.name + "' is declared twice");
            }
            parameter.min = Number(node, "min", 0);
            parameter.max = Number(node, "max", 1);
            if (parameter.max < parameter.min) {
                context.Error("parameter '" + parameter.name + "' has its max below its min");
            }
            // The starting value defaults to the minimum and is pulled into the range: 3 in a
            // range of 0 to 1 becomes 1.
            parameter.value = std::clamp(Number(node, "value", parameter.min), parameter.min, parameter.max);
            model.parameters.push_back(std::move(parameter));
        }
        for (pugi::xml_node node : root.children()) {
            // Comments and text between the elements are nodes too, and would otherwise be
            // reported as unknown elements.
            if (node.type() != pugi::node_element) {
                continue;
            }
            context.At(node);
            std::string_view element = node.name();
            if (element == "Parameter") {
                continue;
            } else if (element == "Part") {
                ReadPart(node);
            } else if (element == "Expression") {
                ReadExpression(node);
            } else if (element == "Motion") {
                ReadMotion(node);
            } else if (element == "Breath") {
                // An unknown name leaves -1 here, which `Advance` takes as no breathing; the blink
                // parameter works the same way.
                model.breathParameter = ParameterOf(node);
                model.breathPeriod = Number(node, "period", model.breathPeriod);
            } else if (element == "Blink") {
                model.blinkParameter = ParameterOf(node);
                model.blinkInterval = Number(node, "interval", model.blinkInterval);
                model.blinkDuration = Number(node, "duration", model.blinkDuration);
            } else {
                context.Error("unknown element '" + std::string(element) + "' in a figure");
            }
        }
        if (model.parts.empty()) {
            context.At(root);
            context.Error("a figure needs at least one part");
        }
    }

private:
    // Picks the article by the first letter, as in "a part needs a name" and "an expression needs
    // a name". An empty name is reported and still returned, so the rest of the node is read.
    std::string Name(const pugi::xml_node& node, const char* what) {
        std::string text = node.attribute("name").value();
        if (text.empty()) {
            context.Error(std::string(std::strchr("aeiou", what[0]) ? "an " : "a ") + what + " needs a name");
        }
        return text;
    }

    // A missing attribute quietly gives the fallback; one that is present but malformed gives it
    // too, with an error.
    float Number(const pugi::xml_node& node, const char* attribute, float fallback) {
        pugi::xml_attribute found = node.attribute(attribute);
        if (!found) {
            return fallback;
        }
        double value = 0;
        if (auto error = ParseNumber(found.value(), value); !error.empty()) {
            context.Error(std::string(attribute) + ": " + error);
            return fallback;
        }
        // The negated test also catches NaN, for which every ordered comparison is false. It stops
        // values such as 1e39 as well, which a double holds but a float cannot.
        if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
            context.Error(std::string(attribute) + ": '" + found.value() + "' is not a finite number");
            return fallback;
        }
        return static_cast<float>(value);
    }

    glm::vec2 Pair(const pugi::xml_node& node, const char* attribute, glm::vec2 fallback) {
        pugi::xml_attribute found = node.attribute(attribute);
        glm::vec2 value = fallback;
        if (found) {
            if (auto error = ParseNumbers(found.value(), &value[0], 2); !error.empty()) {
                context.Error(std::string(attribute) + ": " + error);
            }
        }
        return value;
    }

    // Returns -1 after reporting an unknown name. Callers must keep that out of lists whose
    // indices are later used unchecked.
    int ParameterOf(const pugi::xml_node& node) {
        std::string name = node.attribute("parameter").value();
        int index = model.FindParameter(name);
        if (index < 0) {
            context.Error("unknown parameter '" + name + "'");
        }
        return index;
    }

    // The part joins the model only at the end, so while it is being read the lookups see just the
    // parts before it.
    void ReadPart(const pugi::xml_node& node) {
        LayeredModelData::Part part;
        part.name = Name(node, "part");
        if (model.FindPart(part.name) >= 0) {
            context.Error("part '" + part.name + "' is declared twice");
        }
        // Accepting only earlier parts rules out cycles and self-parenting, and lets posing finish
        // in a single forward pass. An empty attribute counts as no parent.
        if (pugi::xml_attribute parent = node.attribute("parent"); parent && *parent.value()) {
            part.parent = model.FindPart(parent.value());
            if (part.parent < 0) {
                context.Error(std::string("unknown parent part '") + parent.value() + "' (parents come first)");
            }
        }
        part.sprite = node.attribute("sprite").value();
        part.position = {Number(node, "x", 0), Number(node, "y", 0)};
        part.rotation = Number(node, "rotation", 0);
        part.scale = Pair(node, "scale", glm::vec2(1));
        part.size = Pair(node, "size", glm::vec2(1));
        // Without an order the part takes its index, so the third part gets 2 and parts are drawn
        // in document order.
        float order = Number(node, "order", static_cast<float>(model.parts.size()));
        // The limit stays below the largest 32-bit int, about 2.147e9, because converting a float
        // outside the int range is undefined.
        if (std::abs(order) > 1e9f) {
            context.Error("order: " + std::to_string(order) + " is out of range");
            order = static_cast<float>(model.parts.size());
        }
        // The conversion drops the fraction, so 1.5 becomes 1.
        part.order = static_cast<int>(order);
        for (pugi::xml_node deformNode : node.children()) {
            if (deformNode.type() != pugi::node_element) {
                continue;
            }
            context.At(deformNode);
            if (std::string_view(deformNode.name()) != "Deform") {
                context.Error("unknown element '" + std::string(deformNode.name()) + "' in a part");
                continue;
            }
            LayeredModelData::Deformer deformer;
            deformer.parameter = ParameterOf(deformNode);
            for (pugi::xml_node keyNode : deformNode.children("Key")) {
                context.At(keyNode);
                LayeredModelData::DeformKey key;
                key.value = Number(keyNode, "value", 0);
                // Equal values are refused as well as falling ones, since posing divides by the
                // distance between neighbouring keys.
                if (!deformer.keys.empty() && key.value <= deformer.keys.back().value) {
                    context.Error("deform keys must come in increasing value");
                }
                key.offset = {Number(keyNode, "x", 0), Number(keyNode, "y", 0)};
                key.rotation = Number(keyNode, "rotation", 0);
                // Missing key attributes mean no change: offset and rotation 0, scale and opacity
                // 1.
                key.scale = {Number(keyNode, "scaleX", 1), Number(keyNode, "scaleY", 1)};
                key.opacity = Number(keyNode, "opacity", 1);
                key.sprite = keyNode.attribute("sprite").value();
                deformer.keys.push_back(std::move(key));
            }
            if (deformer.keys.empty()) {
                context.Error("a deformer needs keys");
            }
            // A deformer with an unknown parameter is dropped, because posing uses the index
            // without checking it. Its keys were still read, so their errors are reported too.
            if (deformer.parameter >= 0) {
                part.deformers.push_back(std::move(deformer));
            }
        }
        model.parts.push_back(std::move(part));
    }

    // Values are stored as written, even outside the parameter's range; the clamp at the end of
    // `Advance` limits the result.
    void ReadExpression(const pugi::xml_node& node) {
        LayeredModelData::Expression expression;
        expression.name = Name(node, "expression");
        if (model.FindExpression(expression.name) >= 0) {
            context.Error("expression '" + expression.name + "' is declared twice");
        }
        for (pugi::xml_node set : node.children("Set")) {
            context.At(set);
            int parameter = ParameterOf(set);
            if (parameter >= 0) {
                expression.values.emplace_back(parameter, Number(set, "value", 0));
            }
        }
        model.expressions.push_back(std::move(expression));
    }

    // A motion keeps one entry per curve with a known parameter. Its length, if not given, is the
    // latest end among its curves: ends at 1.5 and 2 give 2.
    void ReadMotion(const pugi::xml_node& node) {
        LayeredModelData::Motion motion;
        motion.name = Name(node, "motion");
        if (model.FindMotion(motion.name) >= 0) {
            context.Error("motion '" + motion.name + "' is declared twice");
        }
        // Only the exact text "true" makes a loop; "1" or "True" plays once.
        motion.loop = std::string_view(node.attribute("loop").value()) == "true";
        float last = 0;
        for (pugi::xml_node curveNode : node.children("Curve")) {
            context.At(curveNode);
            int parameter = ParameterOf(curveNode);
            Curve curve;
            if (auto error = Curve::Parse(curveNode.attribute("keys").value(), curve); !error.empty()) {
                context.Error("keys: " + error);
            }
            // Taken before the parameter is checked, so a curve that is dropped still counts
            // towards the length.
            last = std::max(last, curve.EndTime());
            if (parameter >= 0) {
                motion.curves.emplace_back(parameter, std::move(curve));
            }
        }
        // The context still points at the last curve, so it is moved back for errors in the
        // motion's own length.
        context.At(node);
        motion.length = Number(node, "length", last);
        model.motions.push_back(std::move(motion));
    }

    LayeredModelData& model;
    BuildContext& context;
};

} // namespace

// As with the other three lookups, a negative result means not found. An index stays right while
// reading goes on, because the reader only appends.
int LayeredModelData::FindParameter(std::string_view parameterName) const {
    return IndexOfNamed(parameters, parameterName);
}

int LayeredModelData::FindPart(std::string_view partName) const {
    return IndexOfNamed(parts, partName);
}

int LayeredModelData::FindExpression(std::string_view expressionName) const {
    return IndexOfNamed(expressions, expressionName);
}

int LayeredModelData::FindMotion(std::string_view motionName) const {
    return IndexOfNamed(motions, motionName);
}

// A wrong root element is reported and leaves the model empty, without trying to read its
// children.
std::shared_ptr<const LayeredModelData> LayeredModelData::Read(const std::string& text, const std::string& source,
                                                               std::vector<Diagnostic>& errors) {
    return ReadXmlAsset<LayeredModelData>(text, source, errors, [](const pugi::xml_node& root, BuildContext& context) {
        auto model = std::make_shared<LayeredModelData>();
        if (std::string_view(root.name()) != "Figure") {
            context.Error("the root element must be Figure");
        } else {
            Reader(*model, context).Root(root);
        }
        return model;
    });
}

// Blank text is a valid way to say no figure and gives null without an error. A name that is not
// on the shelf also leaves null, but returns the message; an empty return means success.
std::string FieldCodec<std::shared_ptr<const LayeredModelData>>::Parse(std::string_view text,
                                                                       std::shared_ptr<const LayeredModelData>& out,
                                                                       BuildContext&) {
    std::string_view name = TrimText(text);
    out = name.empty() ? nullptr : LayeredModelShelf::Instance().Find(name);
    if (!name.empty() && !out) {
        return "no figure named '" + std::string(name) + "' is loaded";
    }
    return {};
}

} // namespace zorvan
