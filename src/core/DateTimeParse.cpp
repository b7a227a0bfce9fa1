// Reading date-time texts.

#include "core/DateTime.h"

#include <cstdint>
#include <optional>

namespace zorvan {
namespace {

// A cursor over a text that it does not own, so the text must outlive it. A `Take` or `Number`
// that fails leaves the position where it was, which lets callers try one form after another.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    bool AtEnd() const { return position >= text.size(); }
    // The end reads as a null character, which equals none of the digits, blanks and marks tested
    // for, so callers need no bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text[position]; }

    bool Take(char c) {
        if (Peek() == c) {
            ++position;
            return true;
        }
        return false;
    }
    bool Take(std::string_view word) {
        // Compares the whole word at once, as the Japanese marks take several bytes each.
        if (text.substr(position).starts_with(word)) {
            position += word.size();
            return true;
        }
        return false;
    }
    bool SkipBlanks() {
        std::size_t start = position;
        while (Peek() == ' ' || Peek() == '\t') {
            ++position;
        }
        return position != start;
    }

    /// A run of `minimum` to `maximum` decimal digits; the count read goes to `digits` when asked.
    std::optional<int> Number(std::size_t minimum, std::size_t maximum, std::size_t* digits = nullptr) {
        std::size_t start = position;
        int value = 0;
        // Stops at `maximum` even when more digits follow, leaving them for the next read. The
        // value is not checked for overflow, so `maximum` has to stay small enough for an `int`;
        // the largest used here is 7.
        while (!AtEnd() && position - start < maximum && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++position;
        }
        if (position - start < minimum) {
            // Goes back over the digits it read, so a number that is too short consumes nothing.
            position = start;
            return std::nullopt;
        }
        if (digits) {
            *digits = position - start;
        }
        return value;
    }

private:
    std::string_view text;
    std::size_t position = 0;
};

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

struct Clock {
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;
};

// Accepts either "9時05分" with optional seconds or "9:05" with optional seconds and fraction. Only
// the shape is checked: "25:00" is read without complaint here, and `FromParts` turns it down
// later.
std::optional<Clock> ReadClock(Reader& in) {
    Clock clock;
    auto hour = in.Number(1, 2);
    if (!hour) {
        return std::nullopt;
    }
    clock.hour = *hour;
    if (in.Take("時")) {
        auto minute = in.Number(1, 2);
        if (!minute || !in.Take("分")) {
            return std::nullopt;
        }
        clock.minute = *minute;
        // The seconds may be missing, but once digits stand here they need their closing mark.
        if (auto second = in.Number(1, 2)) {
            if (!in.Take("秒")) {
                return std::nullopt;
            }
            clock.second = *second;
        }
        return clock;
    }
    if (!in.Take(':')) {
        return std::nullopt;
    }
    auto minute = in.Number(1, 2);
    if (!minute) {
        return std::nullopt;
    }
    clock.minute = *minute;
    if (in.Take(':')) {
        auto second = in.Number(1, 2);
        if (!second) {
            return std::nullopt;
        }
        clock.second = *second;
        if (in.Take('.')) {
            std::size_t digits = 0;
            auto fraction = in.Number(1, 7, &digits);
            if (!fraction) {
                return std::nullopt;
            }
            std::int64_t ticks = *fraction;
            // Scales the digits read up to ticks: ".25" is read as 25 with two digits, and five
            // multiplications by ten make it 2'500'000 ticks, a quarter of a second.
            for (std::size_t i = digits; i < 7; ++i) {
                ticks *= 10;
            }
            clock.fractionTicks = ticks;
            // Digits past the tick are dropped.
            while (in.Number(1, 1)) {
            }
        }
    }
    return clock;
}

// A zone suffix: "Z", "+09:00", "+0900" or "+09"; the offset in seconds east of UTC.
std::optional<std::int64_t> ReadZone(Reader& in) {
    if (in.Take('Z') || in.Take("UTC") || in.Take("GMT")) {
        return 0;
    }
    int sign = in.Take('+') ? 1 : (in.Take('-') ? -1 : 0);
    if (sign == 0) {
        return std::nullopt;
    }
    // Exactly two digits are required, so "+9" is no zone.
    auto hours = in.Number(2, 2);
    if (!hours) {
        return std::nullopt;
    }
    in.Take(':');
    // Without two minute digits the zone counts as whole hours, which is how "+09" is read.
    int minutes = in.Number(2, 2).value_or(0);
    if (*hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    // The sign covers hours and minutes together: "-03:30" is -(10800 + 1800) = -12600 seconds.
    return sign * (*hours * 3600 + minutes * 60);
}

} // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Reader in(Trim(text));
    // The year needs exactly four digits: "24/3/1" fails here, and a fifth digit fails at the
    // separator.
    auto year = in.Number(4, 4);
    if (!year) {
        return std::nullopt;
    }
    std::optional<int> month;
    std::optional<int> day;
    if (in.Take("年")) {
        month = in.Number(1, 2);
        if (!month || !in.Take("月")) {
            return std::nullopt;
        }
        day = in.Number(1, 2);
        if (!day || !in.Take("日")) {
            return std::nullopt;
        }
    } else {
        char separator = in.Peek();
        if (separator != '/' && separator != '-' && separator != '.') {
            return std::nullopt;
        }
        in.Take(separator);
        month = in.Number(1, 2);
        // The second separator must repeat the first, so "2024-3/1" is refused.
        if (!month || !in.Take(separator)) {
            return std::nullopt;
        }
        day = in.Number(1, 2);
        if (!day) {
            return std::nullopt;
        }
    }

    Clock clock;
    bool blanks = in.SkipBlanks();
    // The "T" counts only directly after the date; after blanks a clock has to begin at once.
    bool timeMark = !blanks && in.Take('T');
    // Blanks or a "T" commit the text to a time of day, so a zone without one must touch the date:
    // "2024/3/1Z" is read, "2024/3/1 Z" is not.
    if ((blanks || timeMark) && !in.AtEnd()) {
        auto read = ReadClock(in);
        if (!read) {
            return std::nullopt;
        }
        clock = *read;
    } else if (timeMark) {
        return std::nullopt;
    }

    std::optional<std::int64_t> zone;
    in.SkipBlanks();
    if (!in.AtEnd()) {
        zone = ReadZone(in);
        // Whatever is left after the date and time must be one complete zone; any remainder makes
        // the whole text invalid.
        if (!zone || !in.AtEnd()) {
            return std::nullopt;
        }
    }

    // This is where the ranges of all the fields are checked, including the length of the month.
    // `FromParts` goes no finer than milliseconds, so the fraction is added afterwards as ticks.
    auto result = FromParts(*year, *month, *day, clock.hour, clock.minute, clock.second);
    if (!result) {
        return std::nullopt;
    }
    DateTime time = result->Add(TimeSpan::FromTicks(clock.fractionTicks));
    if (zone) {
        // The offset is positive east of UTC, so it is subtracted: 09:00 with "+09:00" becomes
        // 00:00 UTC. Without a zone the result keeps the unspecified kind.
        return time.AddSeconds(-*zone).WithKind(DateTimeKind::Utc);
    }
    return time;
}

} // namespace zorvan
