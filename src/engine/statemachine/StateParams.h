#pragma once

#include "engine/scene/FieldCodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// The kinds of a state machine's variables, which are also the kinds of its actions' parameters.
enum class VariableKind { Int, Float, Bool, String, Event };

std::string_view VariableKindName(VariableKind kind);

// An action's parameter holds a constant or names a variable of its machine. In the machine's file a value that
// starts with '$' names a variable ("$count"); "$$" starts a text that begins with a '$'.

struct IntParam {
    int value = 0;
    std::string variable;
};

/// Single precision, as authored; times that the battle reads are turned into fixed point when used.
struct FloatParam {
    float value = 0;
    std::string variable;
};

struct BoolParam {
    bool value = false;
    std::string variable;
};

struct StringParam {
    std::string value;
    std::string variable;
};

/// The name of an event to send, or a variable holding one. Empty sends nothing.
struct EventParam {
    std::string name;
    std::string variable;
    bool Empty() const { return name.empty() && variable.empty(); }
};

/// What the parameters of a machine's actions name, collected while its file is read so that the loader can
/// check every name against the machine's variables and events.
struct StateParamUses {
    struct Use {
        VariableKind kind;
        std::string name;
        /// A variable name; otherwise an event name given as a constant.
        bool variable = false;
        std::string file;
        int line = 0;
    };
    std::vector<Use> uses;
};

namespace detail {
std::string ParseParam(std::string_view text, VariableKind kind, std::string& variable, BuildContext& context,
                       bool& isVariable);
}

template <>
struct FieldCodec<IntParam> {
    static std::string Parse(std::string_view text, IntParam& out, BuildContext& context);
};
template <>
struct FieldCodec<FloatParam> {
    static std::string Parse(std::string_view text, FloatParam& out, BuildContext& context);
};
template <>
struct FieldCodec<BoolParam> {
    static std::string Parse(std::string_view text, BoolParam& out, BuildContext& context);
};
template <>
struct FieldCodec<StringParam> {
    static std::string Parse(std::string_view text, StringParam& out, BuildContext& context);
};
template <>
struct FieldCodec<EventParam> {
    static std::string Parse(std::string_view text, EventParam& out, BuildContext& context);
};

} // namespace zorvan
