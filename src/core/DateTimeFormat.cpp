// Writing dates, times and spans as texts.

#include "core/DateTime.h"
#include "core/Log.h"
#include "core/TimeSpan.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

namespace zorvan {
namespace {

// Indexed by `DayOfWeek`, so Sunday has to stay first here and in the short names.
constexpr const char* DayNames[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
constexpr const char* ShortDayNames[] = {"日", "月", "火", "水", "木", "金", "土"};

// Counts how often the character at `i` repeats from there on. `i` must be inside the format; the
// result is at least 1, which keeps the formatting loops moving forward.
std::size_t RunLength(std::string_view format, std::size_t i) {
    std::size_t n = 1;
    while (i + n < format.size() && format[i + n] == format[i]) {
        ++n;
    }
    return n;
}

// `digits` is a minimum width: 5 with two digits gives "05", while 2024 with three digits stays
// "2024".
void AppendPadded(std::string& out, std::int64_t value, std::size_t digits) {
    fmt::format_to(std::back_inserter(out), "{:0{}}", value, digits);
}

// The fraction of a second as `digits` digits, truncated; F drops trailing zeros (and a dot left before nothing).
void AppendFraction(std::string& out, std::int64_t ticksOfSecond, std::size_t digits, bool trimZeros) {
    // Seven digits show a second's ticks exactly, and the leading zeros keep the place value.
    // 1'230'000 ticks become "1230000"; five digits of that are "12300", which F trims to "123".
    std::string seven = fmt::format("{:07}", ticksOfSecond);
    std::string part = seven.substr(0, digits);
    if (trimZeros) {
        while (!part.empty() && part.back() == '0') {
            part.pop_back();
        }
        // The dot was already written when the format loop passed it, so it has to be taken back
        // here: "s.FF" at exactly 5 seconds gives "5", not "5.".
        if (part.empty() && !out.empty() && out.back() == '.') {
            out.pop_back();
        }
    }
    out += part;
}

// Reads a quoted literal starting at the quote `format[i]`; false when it is not closed.
enum class Literal { None, Read, Malformed };

// The literal forms that dates and time spans share: quoted text, a backslash escape, and the "%" that lets a lone
// letter stand as a custom format. Moves `i` past what it reads.
Literal ReadLiteral(std::string& out, std::string_view format, std::size_t& i) {
    // `None` leaves `out` and `i` untouched, so the caller can read the same character as a
    // pattern letter. `Malformed` makes the caller give up the whole format.
    switch (format[i]) {
    case '\'':
    case '"': {
        // Only the same kind of quote closes the literal, so a single quote inside double quotes
        // is ordinary text. A backslash has no special meaning between quotes.
        const std::size_t end = format.find(format[i], i + 1);
        if (end == std::string_view::npos) {
            return Literal::Malformed;
        }
        out.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        return Literal::Read;
    }
    case '\\':
        if (i + 1 >= format.size()) {
            return Literal::Malformed;
        }
        out += format[i + 1];
        i += 2;
        return Literal::Read;
    case '%':
        // Nothing is written; the letter after it is handled on the caller's next round. "%d" is
        // two characters long and so escapes the lookup of one-letter standard formats.
        i += 1;
        return Literal::Read;
    default:
        return Literal::None;
    }
}

// `width` picks the form: for nine hours 1 gives "+9", 2 gives "+09" and 3 gives "+09:00". The
// sign is written separately, so the digits come from the absolute value: -12600 seconds are 210
// minutes, hence "-03:30".
void AppendOffset(std::string& out, std::int64_t offsetSeconds, std::size_t width) {
    out += offsetSeconds < 0 ? '-' : '+';
    std::int64_t minutes = std::llabs(offsetSeconds) / 60;
    if (width == 1) {
        fmt::format_to(std::back_inserter(out), "{}", minutes / 60);
    } else {
        AppendPadded(out, minutes / 60, 2);
    }
    if (width >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

std::int64_t OffsetOf(const DateTime& time) {
    if (time.Kind() == DateTimeKind::Utc) {
        return 0;
    }
    // Subtraction ignores the kinds, so wall time minus its UTC moment is the zone offset. An
    // unspecified time gets the local offset, because `ToUniversalTime` reads it as local.
    return (time - time.ToUniversalTime()).WholeSeconds();
}

// Walks the format once, taking literals first and then runs of one repeated letter, whose length
// selects the form. A malformed literal or an overlong fraction gives no text at all, so a
// half-written result never reaches the caller.
std::optional<std::string> CustomDateTime(const DateTime& time, std::string_view format) {
    std::string out;
    const std::int64_t ticksOfSecond = time.Ticks() % TimeSpan::TicksPerSecond;
    for (std::size_t i = 0; i < format.size();) {
        if (const Literal literal = ReadLiteral(out, format, i); literal != Literal::None) {
            if (literal == Literal::Malformed) {
                return std::nullopt;
            }
            // `ReadLiteral` has already moved `i`, so the step by `n` at the end of the loop must
            // be skipped.
            continue;
        }
        const char c = format[i];
        const std::size_t n = RunLength(format, i);
        switch (c) {
        case 'y':
            // One or two letters give the year within its century, more give the full year padded
            // to the run's length: 2005 is "5" for "y", "05" for "yy" and "02005" for "yyyyy".
            if (n <= 2) {
                AppendPadded(out, time.Year() % 100, n);
            } else {
                AppendPadded(out, time.Year(), n);
            }
            break;
        case 'M':
            if (n <= 2) {
                AppendPadded(out, time.Month(), n);
            } else {
                fmt::format_to(std::back_inserter(out), "{}月", time.Month());
            }
            break;
        case 'd':
            if (n <= 2) {
                AppendPadded(out, time.Day(), n);
            } else {
                // Three letters select the single-character name, four or more the full one.
                out += (n == 3 ? ShortDayNames : DayNames)[time.DayOfWeek()];
            }
            break;
        case 'h':
            // Maps 0 to 23 onto the 12-hour dial without a zero: hour 0 gives 11 % 12 + 1 = 12,
            // and hour 13 gives 24 % 12 + 1 = 1.
            AppendPadded(out, (time.Hour() + 11) % 12 + 1, n >= 2 ? 2 : 1);
            break;
        case 'H':
            AppendPadded(out, time.Hour(), n >= 2 ? 2 : 1);
            break;
        case 'm':
            AppendPadded(out, time.Minute(), n >= 2 ? 2 : 1);
            break;
        case 's':
            AppendPadded(out, time.Second(), n >= 2 ? 2 : 1);
            break;
        case 'f':
        case 'F':
            // A tick is the seventh decimal of a second, so there are no further digits to write.
            if (n > 7) {
                return std::nullopt;
            }
            AppendFraction(out, ticksOfSecond, n, c == 'F');
            break;
        // Midnight's hour 0 counts as morning and noon's hour 12 as afternoon.
        case 't':
            // Both designators begin with the same character, which is all that "t" writes.
            out += n == 1 ? "午" : (time.Hour() < 12 ? "午前" : "午後");
            break;
        case 'z':
            AppendOffset(out, OffsetOf(time), n >= 3 ? 3 : n);
            break;
        case 'K':
            // An unspecified kind writes nothing here, unlike "z", which gives it the local
            // offset.
            if (time.Kind() == DateTimeKind::Utc) {
                out += 'Z';
            } else if (time.Kind() == DateTimeKind::Local) {
                AppendOffset(out, OffsetOf(time), 3);
            }
            break;
        case 'g':
            out += "西暦";
            break;
        default:
            // Separators and unknown letters are copied as they stand. Multi-byte characters such
            // as "年" also pass through here byte by byte, since none of their UTF-8 bytes equals
            // an ASCII pattern letter.
            out.append(n, c);
            break;
        }
        i += n;
    }
    return out;
}

// An empty result means that the letter is unknown. Each pattern must stay well formed, with
// closed quotes and no fraction beyond seven digits, because `DateTime::ToString` dereferences the
// formatted result without testing it.
std::string_view StandardDatePattern(char c) {
    switch (c) {
    case 'd':
        return "yyyy/MM/dd";
    case 'D':
        return "yyyy年M月d日";
    case 'f':
        return "yyyy年M月d日 H:mm";
    case 'F':
        return "yyyy年M月d日 H:mm:ss";
    case 'g':
        return "yyyy/MM/dd H:mm";
    case 'G':
        return "yyyy/MM/dd H:mm:ss";
    case 'M':
    case 'm':
        return "M月d日";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "H:mm";
    case 'T':
        return "H:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy年M月";
    default:
        return {};
    }
}

// The absolute value, with the one negative tick count that has none held at the largest.
std::int64_t Magnitude(std::int64_t ticks) {
    return ticks >= 0 ? ticks : (ticks == INT64_MIN ? INT64_MAX : -ticks);
}

// Works on the magnitude and writes no sign, so minus 90 minutes with "hh:mm" reads "01:30". A
// malformed literal or too long a run of a letter gives no text.
std::optional<std::string> CustomTimeSpan(const TimeSpan& span, std::string_view format) {
    std::string out;
    const std::int64_t ticks = span.Ticks();
    const std::int64_t magnitude = Magnitude(ticks);
    const TimeSpan positive = TimeSpan::FromTicks(magnitude);
    for (std::size_t i = 0; i < format.size();) {
        if (const Literal literal = ReadLiteral(out, format, i); literal != Literal::None) {
            if (literal == Literal::Malformed) {
                return std::nullopt;
            }
            continue;
        }
        const char c = format[i];
        const std::size_t n = RunLength(format, i);
        switch (c) {
        case 'd':
            if (n > 8) {
                return std::nullopt;
            }
            AppendPadded(out, positive.WholeDays(), n);
            break;
        case 'h':
        case 'm':
        case 's':
            if (n > 2) {
                return std::nullopt;
            }
            AppendPadded(out, c == 'h' ? positive.Hours() : (c == 'm' ? positive.Minutes() : positive.Seconds()), n);
            break;
        case 'f':
        case 'F':
            if (n > 7) {
                return std::nullopt;
            }
            AppendFraction(out, magnitude % TimeSpan::TicksPerSecond, n, c == 'F');
            break;
        default:
            out.append(n, c);
            break;
        }
        i += n;
    }
    return out;
}

// Style 'c' leaves out zero days and a zero fraction, 'g' does so too but also trims the fraction
// and leaves the hours unpadded, and any other style writes every part. One day, 2:03:04 and a
// half second gives "1.02:03:04.5000000", "1:2:03:04.5" and "1:02:03:04.5000000".
std::string StandardTimeSpan(const TimeSpan& span, char style) {
    const std::int64_t ticks = span.Ticks();
    const std::int64_t magnitude = Magnitude(ticks);
    const TimeSpan positive = TimeSpan::FromTicks(magnitude);
    const std::int64_t fraction = magnitude % TimeSpan::TicksPerSecond;
    std::string out = ticks < 0 ? "-" : "";
    if (style == 'c') {
        if (positive.WholeDays() != 0) {
            fmt::format_to(std::back_inserter(out), "{}.", positive.WholeDays());
        }
        fmt::format_to(std::back_inserter(out), "{:02}:{:02}:{:02}", positive.Hours(), positive.Minutes(),
                       positive.Seconds());
        if (fraction != 0) {
            fmt::format_to(std::back_inserter(out), ".{:07}", fraction);
        }
    } else if (style == 'g') {
        if (positive.WholeDays() != 0) {
            fmt::format_to(std::back_inserter(out), "{}:", positive.WholeDays());
        }
        fmt::format_to(std::back_inserter(out), "{}:{:02}:{:02}", positive.Hours(), positive.Minutes(),
                       positive.Seconds());
        if (fraction != 0) {
            out += '.';
            // The fraction is not zero here, so at least one digit is left after trimming and the
            // dot stays.
            AppendFraction(out, fraction, 7, true);
        }
    } else {
        fmt::format_to(std::back_inserter(out), "{}:{:02}:{:02}:{:02}.{:07}", positive.WholeDays(), positive.Hours(),
                       positive.Minutes(), positive.Seconds(), fraction);
    }
    return out;
}

} // namespace

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) {
        format = "G";
    }
    // A single character is always looked up as a standard format; a lone custom letter has to be
    // written with "%", as in "%H".
    if (format.size() == 1) {
        std::string_view pattern = StandardDatePattern(format[0]);
        if (pattern.empty()) {
            Log::Warning("[Format] unknown date format \"{}\"", format);
            pattern = StandardDatePattern('G');
        }
        return *CustomDateTime(*this, pattern);
    }
    if (std::optional<std::string> text = CustomDateTime(*this, format)) {
        return std::move(*text);
    }
    Log::Warning("[Format] broken date format \"{}\"", format);
    return *CustomDateTime(*this, StandardDatePattern('G'));
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        return StandardTimeSpan(*this, 'c');
    }
    if (format == "g" || format == "G") {
        return StandardTimeSpan(*this, format[0]);
    }
    // A single character that is no standard style skips the custom path and ends in the warning
    // below, so "d" falls back to style 'c' while "%d" writes the days.
    if (format.size() > 1) {
        if (std::optional<std::string> text = CustomTimeSpan(*this, format)) {
            return std::move(*text);
        }
    }
    Log::Warning("[Format] broken time span format \"{}\"", format);
    return StandardTimeSpan(*this, 'c');
}

} // namespace zorvan
