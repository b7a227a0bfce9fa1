#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// A signed length of time in ticks of 100 ns. Components (`Days`, `Hours`, ...) are truncated toward zero and carry
/// the sign of the span; the `Whole...` totals are truncated toward zero as well.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan(ms * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return TimeSpan(seconds * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return TimeSpan(minutes * TicksPerMinute); }
    static constexpr TimeSpan FromHours(std::int64_t hours) { return TimeSpan(hours * TicksPerHour); }
    static constexpr TimeSpan FromDays(std::int64_t days) { return TimeSpan(days * TicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr std::int64_t WholeDays() const { return ticks / TicksPerDay; }
    constexpr std::int64_t WholeHours() const { return ticks / TicksPerHour; }
    constexpr std::int64_t WholeMinutes() const { return ticks / TicksPerMinute; }
    constexpr std::int64_t WholeSeconds() const { return ticks / TicksPerSecond; }
    constexpr std::int64_t WholeMilliseconds() const { return ticks / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "c" (the default) is [-][d.]hh:mm:ss[.fffffff]. Custom formats use d to dddddddd, h, hh, m, mm, s, ss, f... and
    /// F... (fractions; F drops trailing zeros), quoted or backslash-escaped literals; other characters stand for
    /// themselves. Components are written without sign. A broken format logs a warning and gives "c".
    std::string ToString(std::string_view format = "c") const;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    std::int64_t ticks = 0;
};

} // namespace zorvan
