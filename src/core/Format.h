#pragma once

#include "core/DateTime.h"
#include "core/EnumNames.h"
#include "core/TimeSpan.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace zorvan {

/// One argument of `Format`: an integer, a character (as text), a float (7 significant digits unless told otherwise), a
/// double (shortest round-trip form), a text, a bool ("True", "False"), a date-time, a time span, or an enumeration
/// (its member name, or its number for "D" and for enumerations without names).
class FormatArg {
public:
    struct Named {
        std::string name;
        std::int64_t value;
    };
    using Value =
        std::variant<std::int64_t, std::uint64_t, float, double, std::string, bool, DateTime, TimeSpan, Named>;

    template <std::signed_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T value) : value(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T value) : value(static_cast<std::uint64_t>(value)) {}
    FormatArg(bool value) : value(value) {}
    FormatArg(char value) : value(std::string(1, value)) {}
    FormatArg(float value) : value(value) {}
    FormatArg(double value) : value(value) {}
    FormatArg(std::string_view value) : value(std::string(value)) {}
    FormatArg(const std::string& value) : value(value) {}
    FormatArg(std::string&& value) : value(std::move(value)) {}
    FormatArg(const char* value) : value(std::string(value ? value : "")) {}
    FormatArg(DateTime value) : value(value) {}
    FormatArg(TimeSpan value) : value(value) {}
    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E member) {
        if constexpr (NamedEnum<E>) {
            value = Named{EnumToString(member), static_cast<std::int64_t>(member)};
        } else {
            value = static_cast<std::int64_t>(member);
        }
    }

    const Value& Get() const { return value; }

private:
    Value value;
};

/// Composite formatting as the game's texts are written: "{0}", "{1:00}", "{0:0.##}", "{0,5}", "{0:yyyy/MM/dd}",
/// "{{" and "}}" for braces. Arguments that the text does not use are allowed. A broken text (an unclosed or stray
/// brace, an index past the arguments, a malformed format) never throws: the broken item is written as it stands,
/// or with the argument's default format, and one warning is logged.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
/// The same, but what is broken goes to `problem` (empty when nothing is) instead of the log.
std::string FormatList(std::string_view format, std::span<const FormatArg> args, std::string& problem);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, list);
    }
}

/// One value with one format ("D2", "0.###", "yyyy/MM/dd"); a malformed format logs a warning and gives the default.
std::string FormatValue(const FormatArg& value, std::string_view format);

} // namespace zorvan
