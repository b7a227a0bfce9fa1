#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorvan {

/// A 128-bit value that names a version of some content, as four 32-bit words. Its text is 32 lower-case hex digits,
/// each word in turn from its highest digit. All zero means "no version".
struct Hash128 {
    std::array<std::uint32_t, 4> words{};

    bool IsZero() const { return words[0] == 0 && words[1] == 0 && words[2] == 0 && words[3] == 0; }

    /// 16 bytes read as four big-endian words.
    static Hash128 FromBytes(std::span<const std::uint8_t, 16> bytes);
    /// Absent unless the text is exactly 32 hex digits (either case).
    static std::optional<Hash128> FromHex(std::string_view text);
    std::string ToHex() const;

    auto operator<=>(const Hash128&) const = default;
};

} // namespace zorvan

template <>
struct std::hash<zorvan::Hash128> {
    std::size_t operator()(const zorvan::Hash128& hash) const noexcept {
        std::uint64_t high = (std::uint64_t(hash.words[0]) << 32) | hash.words[1];
        std::uint64_t low = (std::uint64_t(hash.words[2]) << 32) | hash.words[3];
        return std::hash<std::uint64_t>()(high ^ (low * 0x9E3779B97F4A7C15ull));
    }
};
