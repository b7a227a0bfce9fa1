/*
 * Gives scoped enumerations a compile-time table of their member names and values, and looks up
 * names by value and values by name. The macros stringify the member list; CountMembers sizes the
 * table and ParseMembers then walks the same text, repeating the compiler's numbering. The result
 * comes back from a generated ZorvanEnumMembers overload, which the NamedEnum concept and
 * EnumMembers find by argument-dependent lookup. Parsing runs in constant evaluation, so a list it
 * cannot read stops the build. The lookups are linear scans of the table in declaration order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorvan {

/// Defines `enum class Name : Underlying { members }` and the table of its member names, so that each enumeration
/// lists its members once. Members are plain names, optionally set to an integer literal (decimal or 0x hex,
/// possibly negative) or to an earlier member; anything else fails to compile. Use ZORVAN_NESTED_ENUM inside a class.
///
///     ZORVAN_ENUM(eSort, int, Rarity = 1, Level, Cost, GainTime);
///     EnumToString(eSort::Level) == "Level";  EnumFromName<eSort>("Cost") == eSort::Cost
#define ZORVAN_ENUM(Name, Underlying, ...)                                                                             \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    ZORVAN_ENUM_TABLE_(inline, Name, __VA_ARGS__)

// The table function is a friend because one defined in the class body is not a member, yet
// argument-dependent lookup finds it through the enumeration's enclosing class. As a plain inline
// function there it would be a member, and NamedEnum would fail.
#define ZORVAN_NESTED_ENUM(Name, Underlying, ...)                                                                      \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    ZORVAN_ENUM_TABLE_(friend, Name, __VA_ARGS__)

#define ZORVAN_ENUM_TABLE_(Linkage, Name, ...)                                                                         \
    [[maybe_unused]] Linkage constexpr auto ZorvanEnumMembers(Name) {                                                  \
        constexpr std::string_view list = #__VA_ARGS__;                                                                \
        constexpr auto table = ::zorvan::enum_detail::ParseMembers<::zorvan::enum_detail::CountMembers(list)>(list);   \
        static_assert(table.ok, "enumeration members must be names, optionally = an integer literal or a member");     \
        return table.members;                                                                                          \
    }

struct EnumMember {
    // In a parsed table this points into the stringified list, a string literal, so it stays valid
    // for the whole run.
    std::string_view name;
    std::int64_t value = 0;
};

namespace enum_detail {

template <std::size_t N>
struct Table {
    std::array<EnumMember, N> members{};
    // Cleared on a parse failure, which the static_assert in the macro turns into a compile error.
    bool ok = true;
};

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr bool IsIdentifier(std::string_view text) {
    if (text.empty() || (text[0] >= '0' && text[0] <= '9')) {
        return false;
    }
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

/// Members in a stringified list; a trailing comma adds none.
constexpr std::size_t CountMembers(std::string_view list) {
    std::size_t count = 0;
    while (!list.empty()) {
        // Without a comma, find gives npos and substr takes the whole rest. "A, B," yields "A", "
        // B" and then an empty list, so the count is 2.
        std::size_t comma = list.find(',');
        if (!Trim(list.substr(0, comma)).empty()) {
            ++count;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return count;
}

// An absent result means only that the text is not a literal; ParseMembers then tries it as a
// member name. "-0x10" loses its sign and prefix, reads "10" in base 16 and gives -16.
constexpr std::optional<std::int64_t> ParseLiteral(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text = Trim(text.substr(1));
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // Integer suffixes such as 1u or 2LL.
    while (!text.empty() && (text.back() == 'u' || text.back() == 'U' || text.back() == 'l' || text.back() == 'L')) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : text) {
        // 99 is beyond both bases, so the comparison with the base rejects such characters. The
        // letter a is 10, valid in hex and refused in decimal.
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : 99;
        if (c == '\'') {
            continue;
        }
        if (digit >= base) {
            return std::nullopt;
        }
        value = value * base + digit;
    }
    return negative ? -value : value;
}

// Numbers members as the language does: an initialiser sets the value, otherwise it is the
// previous one plus 1, starting at 0. "A = 4, B, C = A, D" gives 4, 5, 4, 5.
template <std::size_t N>
constexpr Table<N> ParseMembers(std::string_view list) {
    Table<N> table;
    std::size_t index = 0;
    std::int64_t next = 0;
    while (!list.empty() && index <= N) {
        std::size_t comma = list.find(',');
        std::string_view item = Trim(list.substr(0, comma));
        // The list advances before an empty piece is skipped; otherwise that piece would be read
        // forever.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        if (item.empty()) {
            continue;
        }
        if (index == N) {
            table.ok = false;
            break;
        }
        std::size_t equals = item.find('=');
        std::string_view name = Trim(item.substr(0, equals));
        if (!IsIdentifier(name)) {
            table.ok = false;
            break;
        }
        std::int64_t value = next;
        if (equals != std::string_view::npos) {
            std::string_view init = Trim(item.substr(equals + 1));
            std::optional<std::int64_t> literal = ParseLiteral(init);
            bool found = literal.has_value();
            if (found) {
                value = *literal;
            } else {
                // Only the slots filled so far are searched, so a reference to a later or unknown
                // name fails.
                for (std::size_t i = 0; i < index; ++i) {
                    if (table.members[i].name == init) {
                        value = table.members[i].value;
                        found = true;
                    }
                }
            }
            if (!found) {
                table.ok = false;
                break;
            }
        }
        table.members[index++] = EnumMember{name, value};
        next = value + 1;
    }
    table.ok = table.ok && index == N;
    return table;
}

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace enum_detail

/// An enumeration defined with ZORVAN_ENUM or ZORVAN_NESTED_ENUM.
template <typename E>
concept NamedEnum = requires(E value) { ZorvanEnumMembers(value); };

/// The members in declaration order.
template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
    // Static storage keeps the table alive after the return, which the span needs because it does
    // not own the members. E{} only picks the overload, so it need not name a member.
    static constexpr auto members = ZorvanEnumMembers(E{});
    return members;
}

/// The name of the first member with this value; absent for a value that names no member.
template <NamedEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<std::int64_t>(value)) {
            return member.name;
        }
    }
    return std::nullopt;
}

/// The member's name, or the value in decimal when it names no member.
template <NamedEnum E>
std::string EnumToString(E value) {
    if (std::optional<std::string_view> name = EnumName(value)) {
        return std::string(*name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

/// The member of that name; absent for any other text.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    for (const EnumMember& member : EnumMembers<E>()) {
        // When ignoring case, names that differ only in case resolve to the one declared first.
        if (ignoreCase ? enum_detail::EqualNoCase(member.name, name) : member.name == name) {
            return static_cast<E>(member.value);
        }
    }
    return std::nullopt;
}

// A combination of flags counts as undefined unless a member has that exact value: with members 1
// and 2, the value 3 gives false.
template <NamedEnum E>
bool EnumIsDefined(E value) {
    return EnumName(value).has_value();
}

} // namespace zorvan
