#pragma once

#include "core/TimeSpan.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar date and time of day in the proleptic Gregorian calendar, 0001-01-01 to 9999-12-31, in ticks of
/// 100 ns, tagged with whether it is UTC, local time or unspecified. Comparison and subtraction look at the ticks
/// only, never at the kind. Arithmetic that leaves the range clamps to its ends. Texts follow the Japanese culture of
/// the game (long date "yyyy年M月d日", short date "yyyy/MM/dd").
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Absent when a field is out of range (month 13, 30 February, hour 24, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Seconds since 1970-01-01 00:00:00 UTC; the result has the kind Utc.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Seconds from 1970-01-01 00:00:00 to this date-time taken as it stands (no zone conversion), truncated toward
    /// zero.
    std::int64_t ToUnixSeconds() const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// Sunday 0 ... Saturday 6.
    int DayOfWeek() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan span) const;
    /// Past the calendar's ends these give its first or last instant, as `Add` does; an offset read from outside
    /// may be that far off.
    DateTime AddSeconds(std::int64_t seconds) const {
        constexpr std::int64_t limit = MaxTicks / TimeSpan::TicksPerSecond;
        return Add(TimeSpan::FromSeconds(std::clamp(seconds, -limit, limit)));
    }
    DateTime AddDays(std::int64_t days) const {
        constexpr std::int64_t limit = MaxTicks / TimeSpan::TicksPerDay;
        return Add(TimeSpan::FromDays(std::clamp(days, -limit, limit)));
    }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    /// The device's local time of this moment. Unspecified counts as UTC here, Local is returned as it is.
    DateTime ToLocalTime() const;
    /// The UTC moment of this time. Unspecified counts as local here, Utc is returned as it is.
    DateTime ToUniversalTime() const;
    /// Seconds that local time is ahead of UTC at the moment `unixSeconds`.
    static std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds);

    /// Standard formats d, D, f, F, g, G (the default), M, s, t, T, u, y; custom formats with y, M, d, h, H, m, s,
    /// f, F, t, z, K, g, "/" and ":" as the .NET family writes them, quoted and escaped literals, other characters
    /// as themselves. A broken format logs a warning and gives "G".
    std::string ToString(std::string_view format = "G") const;

    /// Reads date-time texts such as "2024/03/01 12:00:00", "2024-03-01T12:00", "2024/3/1", "2024年3月1日 9:05",
    /// with an optional fraction and zone ("Z", "+09:00"; a zone gives the UTC moment with the kind Utc).
    /// Surrounding blanks are ignored. Absent when the text is not a valid date-time.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// `TryParse`, with `MinValue` for a text that does not parse.
    static DateTime ParseOrMin(std::string_view text);

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace zorvan
