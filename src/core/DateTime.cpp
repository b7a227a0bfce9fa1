/*
 * Turns a count of 100 ns ticks since 0001-01-01 into calendar fields and back, and shifts it
 * between UTC and the device's zone. Dates pass through a day number relative to 1970, which
 * `DaysFromCivil` and `CivilFromDays` convert in opposite directions, while the time of day comes
 * from plain division of the ticks. Factories and arithmetic keep the stored ticks between 0 and
 * `MaxTicks`, and the field getters rely on that, since their divisions and remainders assume a
 * count that is not negative.
 */
#include "core/DateTime.h"

#include <ctime>

namespace zorvan {
namespace {

constexpr std::int64_t DaysFrom0001To1970 = 719'162;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and the
    // leap day falls at the very end of a year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first: year -1 gives -400 /
    // 400 = -1, not era 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 0 for
    // March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 0001-01-01 the day of the era is 306, and 306 - 719468 = -719162.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; a bare division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

static_assert(DaysFromCivil(1, 1, 1) == -DaysFrom0001To1970);

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be 1 to 12, because it indexes the table directly.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Adds with saturation, so that adding a huge span to a date clamps instead of overflowing.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum can only overflow when both operands have the same sign, so the sign of `b` alone
        // tells which end was passed.
        return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

// Rounds toward negative infinity where plain division rounds toward zero: -1 over 10 gives -1,
// not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysFrom0001To1970);
}

} // namespace

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(Clamp(ticks), kind);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // The month is tested before `DaysInMonth` is reached, and the short-circuit keeps a bad month
    // from indexing outside its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysFrom0001To1970;
    std::int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                         millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t limit = INT64_MAX / TimeSpan::TicksPerSecond;
    if (seconds > limit) {
        return DateTime(MaxTicks, DateTimeKind::Utc);
    }
    if (seconds < -limit) {
        return DateTime(0, DateTimeKind::Utc);
    }
    return DateTime(Clamp(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return (ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const {
    return CivilOf(ticks).year;
}
int DateTime::Month() const {
    return CivilOf(ticks).month;
}
int DateTime::Day() const {
    return CivilOf(ticks).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000);
}

// The added 1 makes day 0 a Monday with Sunday as 0. For 1970-01-01, (719162 + 1) % 7 = 4, a
// Thursday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return DateTime(Clamp(SaturatingAdd(ticks, span.Ticks())), kind);
}

std::int64_t DateTime::LocalOffsetSeconds(std::int64_t unixSeconds) {
    std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A moment that the C library cannot convert is treated as having no offset from UTC.
    if (!localtime_r(&time, &local)) {
        return 0;
    }
    return local.tm_gmtoff;
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    // Floored, so that a time before 1970 with a fraction looks up the second it lies in and not
    // the one after.
    std::int64_t seconds = FloorDiv(ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
    std::int64_t offset = LocalOffsetSeconds(seconds);
    // The offset is added to the full ticks, not to `seconds`, so the fraction of a second
    // survives.
    return DateTime(Clamp(ticks + offset * TimeSpan::TicksPerSecond), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the UTC moment being sought: guess with the offset at the wall time read as UTC, then
    // correct once with the offset at the guess, which settles every transition but the skipped local hour.
    std::int64_t wall = FloorDiv(ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
    // With a constant offset of +9 hours, a wall time of 12:00 gives the guess 03:00, and the
    // second lookup finds the same offset. The lookups differ only near a transition.
    std::int64_t guess = wall - LocalOffsetSeconds(wall);
    std::int64_t offset = LocalOffsetSeconds(guess);
    return DateTime(Clamp(ticks - offset * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ParseOrMin(std::string_view text) {
    return TryParse(text).value_or(MinValue());
}

} // namespace zorvan
