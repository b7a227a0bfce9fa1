#pragma once

#include <cstdint>
#include <string_view>

namespace zorvan {

/// The game's days and periods: master data writes its periods in Japan time, and the game's day turns at
/// midnight there.
namespace GameCalendar {

/// Whether Unix time `now` lies in the period from `start` to `end`, both included, read the way the client reads
/// them: equal texts mean always; a text that does not parse stands for the earliest time.
bool InPeriod(std::string_view start, std::string_view end, int64_t now);

/// The number of the Japanese calendar day that holds Unix time `now`.
int64_t Day(int64_t now);

} // namespace GameCalendar

} // namespace zorvan
