#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvan {

/// Master data writes its periods as date-time texts in Japan time, and the game's day turns at midnight there.
namespace JapanTime {

constexpr int64_t Offset = 9 * 3600;

/// Seconds since 1970-01-01 00:00 of the wall time written in `text`, read as if it were UTC: "2024-04-01",
/// "2024/04/01 12:30" or "2024-04-01T12:30:15". None for anything else.
std::optional<int64_t> Parse(std::string_view text);

/// Whether Unix time `now` lies in the period from `start` to `end`, both included, read the way the client reads
/// them: equal texts mean always; a text that does not parse stands for the earliest time.
bool InPeriod(std::string_view start, std::string_view end, int64_t now);

/// The number of the Japanese calendar day that holds Unix time `now`.
int64_t Day(int64_t now);

} // namespace JapanTime

} // namespace zorvan
