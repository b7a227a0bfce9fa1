#include "server/game/Names.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zorvan::Names {

namespace {

// The code points of a UTF-8 text, or none for a malformed one (overlong forms and surrogates included).
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            return std::nullopt;
        }
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next >> 6) != 2) {
                return std::nullopt;
            }
            point = (point << 6) | (next & 0x3F);
        }
        static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt;
        }
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

bool IsChosenText(std::string_view text, size_t longest) {
    std::optional<std::vector<char32_t>> points = CodePoints(text);
    if (!points || points->empty() || points->size() > longest) {
        return false;
    }
    bool visible = false;
    for (char32_t point : *points) {
        if (point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029) {
            return false;
        }
        visible = visible || (point != ' ' && point != 0x3000);
    }
    return visible;
}

} // namespace

bool IsPlayerName(std::string_view name) {
    return IsChosenText(name, 16);
}

bool IsHandoverName(std::string_view name) {
    return IsChosenText(name, 32);
}

bool IsPassword(std::string_view password) {
    if (password.empty() || password.size() > 64) {
        return false;
    }
    for (char c : password) {
        bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

} // namespace zorvan::Names
