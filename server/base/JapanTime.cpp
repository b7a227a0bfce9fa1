/*
 * Reads date-time texts as wall time and compares them with Unix time moved into Japan time.
 * `Parse` takes the text apart with `Number`, checks the fields and counts days with
 * `DaysFromCivil`; `InPeriod` builds on it, while `Day` needs only the shift.
 */
#include "server/base/JapanTime.h"

#include <charconv>
#include <limits>

namespace zorvan::JapanTime {

namespace {

bool Number(std::string_view text, size_t& at, size_t digits, int& value) {
    if (at + digits > text.size()) {
        return false;
    }
    auto [end, error] = std::from_chars(text.data() + at, text.data() + at + digits, value);
    // A number that ends early is refused: "4-" parses as 4 but stops one character short. `at`
    // moves only on success.
    if (error != std::errc() || end != text.data() + at + digits) {
        return false;
    }
    at += digits;
    return true;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // The year is taken to start in March, which puts the leap day last. 1970-01-01 becomes year
    // 1969, era 4, year of era 369 and day of year 306; 584388 + 135080 - 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

} // namespace

std::optional<int64_t> Parse(std::string_view text) {
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Number(text, at, 4, year) || at >= text.size() || (text[at] != '-' && text[at] != '/')) {
        return std::nullopt;
    }
    char separator = text[at++];
    // Both date separators must agree, so "2024-04/01" is refused.
    if (!Number(text, at, 2, month) || at >= text.size() || text[at++] != separator || !Number(text, at, 2, day)) {
        return std::nullopt;
    }
    if (at < text.size()) {
        if (text[at] != ' ' && text[at] != 'T') {
            return std::nullopt;
        }
        ++at;
        if (!Number(text, at, 2, hour) || at >= text.size() || text[at++] != ':' || !Number(text, at, 2, minute)) {
            return std::nullopt;
        }
        if (at < text.size() && (text[at++] != ':' || !Number(text, at, 2, second))) {
            return std::nullopt;
        }
        if (at != text.size()) {
            return std::nullopt;
        }
    }
    // The month is checked first because `DaysInMonth` uses it as an index.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

bool InPeriod(std::string_view start, std::string_view end, int64_t now) {
    if (start == end) {
        return true;
    }
    constexpr int64_t Earliest = std::numeric_limits<int64_t>::min();
    // `Parse` reads Japan's wall time as UTC, so `now` gets the matching shift. An unreadable
    // start leaves the period open from the beginning; an unreadable end closes it.
    int64_t japanNow = now + Offset;
    return Parse(start).value_or(Earliest) <= japanNow && japanNow <= Parse(end).value_or(Earliest);
}

int64_t Day(int64_t now) {
    int64_t japan = now + Offset;
    // Japan's midnight is 15:00 UTC: 54000 + 32400 = 86400 gives day 1. Before 1970, -1 rounds
    // down to day -1.
    return japan >= 0 ? japan / 86400 : (japan - 86399) / 86400;
}

} // namespace zorvan::JapanTime
