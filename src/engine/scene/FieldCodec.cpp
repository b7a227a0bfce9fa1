/*
 * Turns attribute text into numbers, colours and booleans. The parsers return an empty string on
 * success and a message otherwise, so callers test the text and not a flag. The number parsers
 * trim blanks themselves, and ParseColor hands text without a '#' to ParseNumbers.
 */
#include "engine/scene/FieldCodec.h"

#include <cstdlib>

namespace zorvan {

std::string_view TrimText(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string ParseNumber(std::string_view text, double& out) {
    std::string_view trimmed = TrimText(text);
    if (!trimmed.empty() && trimmed.front() == '+') {
        // from_chars takes a leading minus but no plus, so the plus is dropped first.
        trimmed.remove_prefix(1);
    }
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), out);
    // from_chars stops quietly at the first character it cannot use, so the end must be reached:
    // "12px" is refused, though `out` already holds 12.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
        return "'" + std::string(text) + "' is not a number";
    }
    return {};
}

std::string ParseInteger(std::string_view text, int64_t& out) {
    std::string_view trimmed = TrimText(text);
    if (!trimmed.empty() && trimmed.front() == '+') {
        trimmed.remove_prefix(1);
    }
    // Reads base 10, so "0x10" stops at the x and is refused, as is a value too large for 64 bits.
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), out);
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
        return "'" + std::string(text) + "' is not a whole number";
    }
    return {};
}

std::string ParseNumbers(std::string_view text, float* out, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count; ++i) {
        size_t comma = rest.find(',');
        // A comma must follow each number but the last. With a count of 2, "1" fails on the first
        // pass and "1,2,3" on the second.
        if ((comma == std::string_view::npos) != (i == count - 1)) {
            return "'" + std::string(text) + "' needs " + std::to_string(count) + " numbers separated by commas";
        }
        double value = 0;
        if (auto error = ParseNumber(rest.substr(0, comma), value); !error.empty()) {
            return error;
        }
        // Stored as it goes, so a failure on a later number leaves the earlier ones changed.
        out[i] = static_cast<float>(value);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return {};
}

std::string ParseColor(std::string_view text, glm::vec4& out) {
    std::string_view hex = TrimText(text);
    if (hex.empty() || hex.front() != '#') {
        return ParseNumbers(text, &out[0], 4);
    }
    hex.remove_prefix(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) {
        return "'" + std::string(text) + "' is not a colour (#RGB, #RRGGBB or #RRGGBBAA)";
    }
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    // Checked before any arithmetic, so the -1 of a bad digit cannot reach the sums below.
    for (char c : hex) {
        if (digit(c) < 0) {
            return "'" + std::string(text) + "' is not a colour";
        }
    }
    // Starting from ones gives #RGB and #RRGGBB an alpha of 1.
    glm::vec4 colour(1);
    if (hex.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
            colour[i] = static_cast<float>(digit(hex[i]) * 17) / 255.0f;
        }
    } else {
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
            colour[static_cast<int>(i)] = static_cast<float>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1])) / 255.0f;
        }
    }
    out = colour;
    return {};
}

// Case matters, so "True" is refused, and `out` is then left as it was.
std::string FieldCodec<bool>::Parse(std::string_view text, bool& out, BuildContext&) {
    std::string_view trimmed = TrimText(text);
    if (trimmed == "true" || trimmed == "1") {
        out = true;
    } else if (trimmed == "false" || trimmed == "0") {
        out = false;
    } else {
        return "'" + std::string(text) + "' is not true or false";
    }
    return {};
}

} // namespace zorvan
