/*
 * Parses the action parameters that hold either a literal or a "$name" reference to a machine
 * variable. Each `Parse` first clears the old reference and lets `ParseParam` look for a new one;
 * only when there is none does it read the text as a literal. References and literal event names
 * are noted in `StateParamUses`, if the context provides it, to be checked once the whole machine
 * is read. An empty result means success.
 */
#include "engine/statemachine/StateParams.h"

#include "engine/scene/BuildContext.h"

#include <charconv>

namespace zorvan {

// These words are also what a `Variable` element's `type` is matched against, so changing one
// changes which files load.
std::string_view VariableKindName(VariableKind kind) {
    switch (kind) {
    case VariableKind::Int:
        return "int";
    case VariableKind::Float:
        return "float";
    case VariableKind::Bool:
        return "bool";
    case VariableKind::String:
        return "string";
    case VariableKind::Event:
        return "event";
    }
    return "?";
}

namespace detail {

/// Takes a "$name" reference into `variable`; otherwise leaves the text, without its "$$" escape, to the caller.
std::string ParseParam(std::string_view text, VariableKind kind, std::string& variable, BuildContext& context,
                       bool& isVariable) {
    std::string_view trimmed = TrimText(text);
    // "$speed" is a reference, while "$$5" and a lone "$" are literals.
    isVariable = trimmed.size() > 1 && trimmed[0] == '$' && trimmed[1] != '$';
    if (!isVariable) {
        return {};
    }
    variable = std::string(TrimText(trimmed.substr(1)));
    if (variable.empty()) {
        return "'$' must be followed by the name of a variable";
    }
    // Nothing is looked up here; the kind is noted so that the declared variable can be compared
    // with it later.
    if (auto* uses = context.Service<StateParamUses>()) {
        uses->uses.push_back({kind, variable, true, context.file, context.line});
    }
    return {};
}

} // namespace detail

namespace {

// Drops one "$" of a leading pair: "$$5" becomes "$5", and "$5" stays as it is.
std::string_view Unescape(std::string_view text) {
    return text.size() > 1 && text[0] == '$' && text[1] == '$' ? text.substr(1) : text;
}

} // namespace

std::string FieldCodec<IntParam>::Parse(std::string_view text, IntParam& out, BuildContext& context) {
    bool isVariable = false;
    out.variable.clear();
    // Leaves on an error and also on a reference, for which `error` is empty; `out.value` then
    // keeps what it held.
    if (auto error = detail::ParseParam(text, VariableKind::Int, out.variable, context, isVariable);
        !error.empty() || isVariable) {
        return error;
    }
    int64_t value = 0;
    if (auto error = ParseInteger(text, value); !error.empty()) {
        return error;
    }
    // Checked in 64 bits before the cast, so 2147483648 is refused instead of turning into another
    // number.
    if (value < INT32_MIN || value > INT32_MAX) {
        return "'" + std::string(text) + "' is out of range";
    }
    out.value = static_cast<int>(value);
    return {};
}

std::string FieldCodec<FloatParam>::Parse(std::string_view text, FloatParam& out, BuildContext& context) {
    bool isVariable = false;
    out.variable.clear();
    if (auto error = detail::ParseParam(text, VariableKind::Float, out.variable, context, isVariable);
        !error.empty() || isVariable) {
        return error;
    }
    // Read straight into single precision: the nearest float to the decimal, the same on every device.
    std::string_view trimmed = TrimText(text);
    // `from_chars` accepts a minus sign but no plus sign, so "+2.5" is read as "2.5".
    if (!trimmed.empty() && trimmed.front() == '+') {
        trimmed.remove_prefix(1);
    }
    float value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
        return "'" + std::string(text) + "' is not a number";
    }
    out.value = value;
    return {};
}

std::string FieldCodec<BoolParam>::Parse(std::string_view text, BoolParam& out, BuildContext& context) {
    bool isVariable = false;
    out.variable.clear();
    if (auto error = detail::ParseParam(text, VariableKind::Bool, out.variable, context, isVariable);
        !error.empty() || isVariable) {
        return error;
    }
    return FieldCodec<bool>::Parse(text, out.value, context);
}

std::string FieldCodec<StringParam>::Parse(std::string_view text, StringParam& out, BuildContext& context) {
    bool isVariable = false;
    out.variable.clear();
    if (auto error = detail::ParseParam(text, VariableKind::String, out.variable, context, isVariable);
        !error.empty() || isVariable) {
        return error;
    }
    // The literal is not trimmed, so spaces around it are part of the value.
    out.value = std::string(Unescape(text));
    return {};
}

std::string FieldCodec<EventParam>::Parse(std::string_view text, EventParam& out, BuildContext& context) {
    bool isVariable = false;
    out.variable.clear();
    out.name.clear();
    if (auto error = detail::ParseParam(text, VariableKind::Event, out.variable, context, isVariable);
        !error.empty() || isVariable) {
        return error;
    }
    out.name = std::string(TrimText(Unescape(text)));
    // An empty name is accepted and not noted, so a parameter left blank does not count as an
    // unknown event.
    if (!out.name.empty()) {
        if (auto* uses = context.Service<StateParamUses>()) {
            uses->uses.push_back({VariableKind::Event, out.name, false, context.file, context.line});
        }
    }
    return {};
}

} // namespace zorvan
