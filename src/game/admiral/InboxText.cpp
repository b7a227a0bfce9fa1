#include "game/admiral/InboxText.h"

#include "core/DateTime.h"

#include <fmt/format.h>

namespace zorvan::InboxText {

namespace {

/// The length in bytes of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

} // namespace

std::string Title(std::string_view title) {
    size_t units = 0;
    size_t cut = std::string_view::npos;
    for (size_t at = 0; at < title.size();) {
        size_t length = std::min(SequenceLength(static_cast<unsigned char>(title[at])), title.size() - at);
        // Characters beyond the first 65536 take a pair of units.
        size_t width = length == 4 ? 2 : 1;
        if (cut == std::string_view::npos && units + width > TitleUnits) {
            cut = at;
        }
        units += width;
        at += length;
    }
    if (units <= TitleUnits) {
        return std::string(title);
    }
    return std::string(title.substr(0, cut)) + "...";
}

std::string Elapsed(int64_t seconds) {
    std::string amount;
    if (seconds >= 86400) {
        amount = fmt::format("{}日", seconds / 86400);
    } else if (seconds >= 3600) {
        amount = fmt::format("{}時間", seconds / 3600);
    } else if (seconds >= 60) {
        amount = fmt::format("{}分", seconds / 60);
    } else {
        amount = fmt::format("{}秒", seconds);
    }
    return amount + " 前";
}

std::string SentDate(int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).ToString("d");
}

} // namespace zorvan::InboxText
