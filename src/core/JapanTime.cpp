/*
 * Converts between UTC and Japan time by adding or subtracting the fixed offset and setting the
 * kind to match. The Unix-second functions are built on FromUtc and ToUtc.
 */
#include "core/JapanTime.h"

#include <optional>

namespace zorvan::JapanTime {

DateTime FromUtc(DateTime utc) {
    return utc.AddSeconds(OffsetSeconds).WithKind(DateTimeKind::Unspecified);
}

DateTime ToUtc(DateTime japan) {
    // Without this check a value already in UTC would be moved back nine hours.
    if (japan.Kind() == DateTimeKind::Utc) {
        return japan;
    }
    return japan.AddSeconds(-OffsetSeconds).WithKind(DateTimeKind::Utc);
}

DateTime FromUnixSeconds(std::int64_t seconds) {
    return FromUtc(DateTime::FromUnixSeconds(seconds));
}

std::int64_t ToUnixSeconds(DateTime japan) {
    return ToUtc(japan).ToUnixSeconds();
}

std::int64_t ParseToUnixSeconds(std::string_view text) {
    std::optional<DateTime> parsed = DateTime::TryParse(text);
    if (!parsed) {
        return DateTime::MinValue().ToUnixSeconds();
    }
    return ToUnixSeconds(*parsed);
}

} // namespace zorvan::JapanTime
