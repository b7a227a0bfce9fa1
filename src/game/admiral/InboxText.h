#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// How the inbox writes its titles and times.
namespace InboxText {

/// Titles longer than this many 16-bit text units are cut.
constexpr size_t TitleUnits = 9;

/// The title whole when it has at most 9 16-bit units, else its first 9 and "...". A character that takes two
/// units is never split: when the ninth unit would be its first half, it goes whole to the cut.
std::string Title(std::string_view title);

/// The time since a message came, "{n}日 前", "{n}時間 前", "{n}分 前" or "{n}秒 前" by its largest whole unit.
std::string Elapsed(int64_t seconds);

/// The sent time as a UTC short date.
std::string SentDate(int64_t unixSeconds);

} // namespace InboxText
} // namespace zorvan
