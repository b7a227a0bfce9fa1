#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// Japan time (UTC+9, no daylight saving), in which master data writes its periods.
namespace JapanTime {

inline constexpr std::int64_t OffsetSeconds = 9 * 3600;

/// The Japan wall-clock time of a UTC moment (kind Unspecified).
DateTime FromUtc(DateTime utc);
/// The UTC moment of a Japan wall-clock time; a value already of kind Utc is returned as it is.
DateTime ToUtc(DateTime japan);
DateTime FromUnixSeconds(std::int64_t seconds);
std::int64_t ToUnixSeconds(DateTime japan);
/// The Unix seconds of a date-time text in Japan time. A text that does not parse gives the earliest date-time,
/// hence a large negative value, so that it ends a period at once and starts none.
std::int64_t ParseToUnixSeconds(std::string_view text);

} // namespace JapanTime
} // namespace zorvan
