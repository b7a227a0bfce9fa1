#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>
#include <vector>

namespace zorvan::J {

/// A sequence that yields `value` once, however often it is read.
template <typename T>
std::vector<T> ToSingleEnumerable(T value) {
    return std::vector<T>{std::move(value)};
}

namespace ExtensionMethods {

/// Every bit of `flag` is set in `value` (true for a flag of 0).
constexpr bool HasFlag(std::int32_t value, std::int32_t flag) {
    return (value & flag) == flag;
}
constexpr bool HasFlag(std::int64_t value, std::int64_t flag) {
    return (value & flag) == flag;
}
constexpr std::int32_t SetFlag(std::int32_t value, std::int32_t flag) {
    return value | flag;
}
constexpr std::int64_t SetFlag(std::int64_t value, std::int64_t flag) {
    return value | flag;
}
constexpr std::int32_t UnsetFlag(std::int32_t value, std::int32_t flag) {
    return value & ~flag;
}
constexpr std::int64_t UnsetFlag(std::int64_t value, std::int64_t flag) {
    return value & ~flag;
}
constexpr std::int32_t FlipFlag(std::int32_t value, std::int32_t flag) {
    return value ^ flag;
}
constexpr std::int64_t FlipFlag(std::int64_t value, std::int64_t flag) {
    return value ^ flag;
}

/// The same value as another type, unchecked.
template <typename To, typename From>
constexpr To StaticCast(From value) {
    return static_cast<To>(value);
}

} // namespace ExtensionMethods

namespace Internal::CallerInfo {

/// The calling source file's path, as the compiler gives it.
constexpr std::string_view FilePath(std::source_location caller = std::source_location::current()) {
    return caller.file_name();
}

} // namespace Internal::CallerInfo

/// Marks a field of a flag enumeration for the inspector of the editing tools: how its toggles are laid out, and
/// whether the number is shown too. The running game never reads it.
struct EnumFlagsAttribute {
    std::vector<int> Layout;
    bool ShowIntField = false;
};

} // namespace zorvan::J
