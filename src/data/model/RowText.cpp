/*
 * Cuts list texts into pieces and reads single integers from them without throwing on bad numbers.
 * Split returns views into the caller's text, which must outlive them.
 */
#include "data/model/RowText.h"

#include <charconv>

namespace zorvan::RowText {

std::optional<int32_t> ParseInt(std::string_view text) {
    size_t start = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(start, end - start + 1);
    // from_chars accepts no leading plus, so one is removed. The check for a minus keeps "+-5"
    // from being read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    int32_t value = 0;
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12a" fails, as does a number beyond 32 bits.
    if (error != std::errc() || last != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        // "1,,3" gives "1", "" and "3"; an empty text gives one empty piece.
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

/// The node ids that `AttrPosition` lists: entries of exactly a number and a position joined by a colon.
} // namespace zorvan::RowText
