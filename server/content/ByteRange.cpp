/*
 * Reads a Range header in stages: the unit, then a single spec, then the two numbers around its
 * dash. Whatever fails to read falls back to the whole file, while a readable range that covers no
 * byte becomes `Unsatisfiable`. A `Part` therefore holds at least one byte and lies inside the
 * file.
 */
#include "server/content/ByteRange.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace zorvan {

namespace {

constexpr uint64_t Largest = std::numeric_limits<uint64_t>::max();

std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
}

/// Decimal digits, saturating at the largest value; nothing when `text` is empty or holds anything else.
std::optional<uint64_t> Digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // The test runs before the multiplication, which could wrap. Once at the largest value the
        // number stays there, as any further digit meets the same test again.
        value = value > (Largest - digit) / 10 ? Largest : value * 10 + digit;
    }
    return value;
}

bool IsBytesUnit(std::string_view unit) {
    return unit.size() == 5 && std::equal(unit.begin(), unit.end(), "bytes", [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

} // namespace

ByteRange ByteRange::Read(std::string_view header, uint64_t size) {
    ByteRange whole{Kind::Whole, 0, size};
    header = Trim(header);
    size_t equals = header.find('=');
    if (equals == std::string_view::npos || !IsBytesUnit(Trim(header.substr(0, equals)))) {
        return whole;
    }
    std::string_view spec = Trim(header.substr(equals + 1));
    size_t dash = spec.find('-');
    if (spec.find(',') != std::string_view::npos || dash == std::string_view::npos) {
        return whole;
    }
    std::string_view from = Trim(spec.substr(0, dash));
    std::string_view to = Trim(spec.substr(dash + 1));
    if (from.empty()) {
        std::optional<uint64_t> count = Digits(to);
        if (!count) {
            return whole;
        }
        if (*count == 0 || size == 0) {
            return {Kind::Unsatisfiable, 0, 0};
        }
        // For "-300" of 1000 bytes this gives first 700 and length 300; "-5000" gives all 1000,
        // still as a `Part`.
        uint64_t length = std::min(*count, size);
        return {Kind::Part, size - length, length};
    }
    std::optional<uint64_t> first = Digits(from);
    std::optional<uint64_t> last = to.empty() ? std::optional<uint64_t>(Largest) : Digits(to);
    if (!first || !last || *last < *first) {
        return whole;
    }
    if (*first >= size) {
        return {Kind::Unsatisfiable, 0, 0};
    }
    // `size` is at least 1 here, as `first` is below it, so the subtraction cannot wrap.
    // "900-2000" of 1000 bytes ends at 999 with length 100.
    uint64_t end = std::min(*last, size - 1);
    return {Kind::Part, *first, end - *first + 1};
}

} // namespace zorvan
