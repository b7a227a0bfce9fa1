/*
 * Answers period and day questions by plain arithmetic on Unix seconds, leaving the parsing of
 * period texts to `JapanTime`.
 */
#include "server/base/GameCalendar.h"

#include "core/JapanTime.h"

namespace zorvan::GameCalendar {

bool InPeriod(std::string_view start, std::string_view end, int64_t now) {
    if (start == end) {
        return true;
    }
    return JapanTime::ParseToUnixSeconds(start) <= now && now <= JapanTime::ParseToUnixSeconds(end);
}

int64_t Day(int64_t now) {
    int64_t japan = now + JapanTime::OffsetSeconds;
    // Rounds down: -1 gives day -1, not 0.
    return japan >= 0 ? japan / 86400 : (japan - 86399) / 86400;
}

} // namespace zorvan::GameCalendar
