#pragma once

#include "core/EnumNames.h"

#include <glm/glm.hpp>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace zorvan {

class BuildContext;

/// Names of an enumeration's members for templates; specialise `Parse` to accept names as well as numbers.
template <typename E>
struct EnumText {
    static std::optional<E> Parse(std::string_view) { return std::nullopt; }
};

/// Enumerations that name their members are read by those names too.
template <typename E>
    requires NamedEnum<E>
struct EnumText<E> {
    static std::optional<E> Parse(std::string_view text) { return EnumFromName<E>(text); }
};

/// Turns the text of a template attribute into a value of type V. `Parse` returns "" or what was wrong.
/// Types outside this header specialise it beside their own definition.
template <typename V, typename Enable = void>
struct FieldCodec;

std::string_view TrimText(std::string_view text);
std::string ParseNumber(std::string_view text, double& out);
std::string ParseInteger(std::string_view text, int64_t& out);
/// Comma-separated numbers, as "0.5, 1"; `count` of them.
std::string ParseNumbers(std::string_view text, float* out, int count);
/// "#RGB", "#RRGGBB", "#RRGGBBAA" or four numbers from 0 to 1.
std::string ParseColor(std::string_view text, glm::vec4& out);

template <>
struct FieldCodec<bool> {
    static std::string Parse(std::string_view text, bool& out, BuildContext&);
};

template <>
struct FieldCodec<std::string> {
    static std::string Parse(std::string_view text, std::string& out, BuildContext&) {
        out = std::string(text);
        return {};
    }
};

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static std::string Parse(std::string_view text, V& out, BuildContext&) {
        int64_t value = 0;
        if (auto error = ParseInteger(text, value); !error.empty()) {
            return error;
        }
        if (value < static_cast<int64_t>(std::numeric_limits<V>::min()) ||
            (value > 0 && static_cast<uint64_t>(value) > static_cast<uint64_t>(std::numeric_limits<V>::max()))) {
            return "'" + std::string(text) + "' is out of range";
        }
        out = static_cast<V>(value);
        return {};
    }
};

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static std::string Parse(std::string_view text, V& out, BuildContext&) {
        double value = 0;
        if (auto error = ParseNumber(text, value); !error.empty()) {
            return error;
        }
        out = static_cast<V>(value);
        return {};
    }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Parse(std::string_view text, E& out, BuildContext&) {
        if (auto named = EnumText<E>::Parse(TrimText(text))) {
            out = *named;
            return {};
        }
        int64_t value = 0;
        if (!ParseInteger(text, value).empty()) {
            return "'" + std::string(text) + "' is no member of this enumeration";
        }
        out = static_cast<E>(value);
        return {};
    }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static std::string Parse(std::string_view text, glm::vec<N, float, glm::defaultp>& out, BuildContext&) {
        if constexpr (N == 4) {
            if (!TrimText(text).empty() && TrimText(text).front() == '#') {
                return ParseColor(text, out);
            }
        }
        return ParseNumbers(text, &out[0], N);
    }
};

} // namespace zorvan
