/*
 * Tests DateTime and TimeSpan: calendar arithmetic, formatting, parsing, and the conversions to
 * Japan time and to the local zone. Most checks build the expected moment with At and compare it
 * with what the code under test returns. Unusable input has a fixed outcome here: sums out of
 * range stop at the earliest or latest date, broken formats fall back to a standard one, and
 * unreadable text gives no date. The local-time test changes the process's time zone through
 * ZoneScope, which restores it at the end of its block.
 */
#include "core/DateTime.h"

#include "core/Format.h"
#include "core/JapanTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zorvan {
namespace {

// For valid dates alone, since the optional is dereferenced unchecked. Tests of impossible dates
// call FromParts themselves.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, ms);
}

// Sets the process's time zone for one test and puts the old one back.
class ZoneScope {
public:
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. The zone belongs to the whole process, so scopes must not overlap on several
    // threads.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            previous = old;
        }
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ reliably only after tzset, hence the call here and
        // in the destructor.
        tzset();
    }
    ~ZoneScope() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            // A variable that was not set is removed again; setting it to an empty string would
            // not be the same, as that selects UTC.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST(DateTime, CalendarAndUnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1709294400), At(2024, 3, 1, 12));
    EXPECT_EQ(At(2024, 3, 1, 12).ToUnixSeconds(), 1709294400);
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), 0); // truncated toward zero
    EXPECT_EQ(At(2024, 2, 29).DayOfWeek(), 4);                       // a Thursday
    EXPECT_EQ(At(2023, 1, 1).DayOfWeek(), 0);                        // a Sunday
    EXPECT_EQ(At(1, 1, 1), DateTime::MinValue());
    // A millisecond has 10000 ticks, so the start of the last millisecond lies 9999 ticks before
    // the last tick.
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // A server clock that is wildly off gives an offset whose ticks do not fit in 64 bits.
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(2266033513440), DateTime::MaxValue());
    // The result stops at the end the sign points to: the most negative count gives the earliest
    // date, the largest number of days the latest.
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(At(2024, 1, 1).AddDays(INT64_MAX), DateTime::MaxValue());
    DateTime t = At(2024, 3, 1, 10, 20, 30, 400);
    // Packs the parts into one number, so a single check covers all three: 2024 * 10000 + 3 * 100
    // + 1 is 20240301.
    EXPECT_EQ(t.Year() * 10000 + t.Month() * 100 + t.Day(), 20240301);
    EXPECT_EQ(t.Hour() * 10000 + t.Minute() * 100 + t.Second(), 102030);
    EXPECT_EQ(t.Millisecond(), 400);
    EXPECT_EQ(t.Date(), At(2024, 3, 1));
}

TEST(DateTime, Formats) {
    // Month, day, minute and second have one digit, so padded and unpadded patterns give different
    // text, and the hour lies after noon to tell HH from h. The 120 milliseconds end in a zero,
    // which fff keeps and FFF drops.
    DateTime t = At(2024, 3, 5, 14, 7, 9, 120);
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"yyyy/MM/dd HH:mm", "2024/03/05 14:07"},
        {"yyyy/MM/dd", "2024/03/05"},
        {"MM/dd/HH:mm:ss", "03/05/14:07:09"},
        {"D", "2024年3月5日"},
        {"d", "2024/03/05"},
        {"G", "2024/03/05 14:07:09"},
        {"t", "14:07"},
        {"yy-M-d h:m:s tt", "24-3-5 2:7:9 午後"},
        {"dddd ddd", "火曜日 火"},
        {"HH:mm:ss.fff", "14:07:09.120"},
        {"ss.FFF", "09.12"},
        {"'at' H'h'", "at 14h"},
        {"yyyy\\/MM", "2024/03"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.ToString(c.format), c.expected) << c.format;
    }
    // With no fraction left to show, FFF drops the point before it too.
    EXPECT_EQ(At(2024, 3, 5, 14, 7, 9).ToString("ss.FFF"), "09");
    EXPECT_EQ(t.ToString("'open"), "2024/03/05 14:07:09"); // broken: falls back to G
    // A single letter is looked up as a standard format, and one that names none falls back as
    // well.
    EXPECT_EQ(t.ToString("Q"), "2024/03/05 14:07:09");
    // Only the first colon separates the argument's number from its format; the one in HH:mm
    // belongs to the pattern.
    EXPECT_EQ(Format("{0:yyyy/MM/dd HH:mm}", t), "2024/03/05 14:07");
}

TEST(DateTime, DurationFormats) {
    TimeSpan span =
        TimeSpan::FromDays(2) + TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(5);
    EXPECT_EQ(span.ToString("d.hh:mm:ss"), "2.03:04:05");
    // Separators may be escaped or plain, with the same result.
    EXPECT_EQ(span.ToString("d\\.hh\\:mm\\:ss"), "2.03:04:05");
    EXPECT_EQ(span.ToString(), "2.03:04:05");
    EXPECT_EQ(TimeSpan::FromMinutes(90).ToString(), "01:30:00");
    EXPECT_EQ((-TimeSpan::FromSeconds(61)).ToString(), "-00:01:01");
    // A custom pattern writes no sign, unlike the default format above.
    EXPECT_EQ((-TimeSpan::FromSeconds(61)).ToString("mm:ss"), "01:01");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).ToString("s\\.ff"), "1.50");
    EXPECT_EQ(Format("{0:hh:mm}", TimeSpan::FromMinutes(75)), "01:15");
    // The parts carry the sign and are cut toward zero: -3599 seconds is -59 minutes and -59
    // seconds, not -60 minutes and 1 second.
    EXPECT_EQ(TimeSpan::FromSeconds(-3599).Minutes(), -59);
    EXPECT_EQ(TimeSpan::FromSeconds(3599).ToString("hhh"), "00:59:59"); // broken: "c"
}

TEST(DateTime, ParserReadsCommonFormsAndRefusesTheRest) {
    // A text with a zone is expected in UTC: 12:00 at +09:00 is 03:00, and 12:00 at -0130 is
    // 13:30.
    struct Good {
        const char* text;
        DateTime expected;
    } good[] = {
        {"2024/03/01 12:00:00", At(2024, 3, 1, 12)},
        {"2024/3/1 9:05", At(2024, 3, 1, 9, 5)},
        {"2024-03-01T12:34:56", At(2024, 3, 1, 12, 34, 56)},
        {"2024-03-01T12:34:56.25", At(2024, 3, 1, 12, 34, 56, 250)},
        {"  2024/03/01  ", At(2024, 3, 1)},
        {"2024.03.01", At(2024, 3, 1)},
        {"2024年3月1日", At(2024, 3, 1)},
        {"2024年3月1日 9時5分", At(2024, 3, 1, 9, 5)},
        {"2024-03-01T12:00:00Z", At(2024, 3, 1, 12)},
        {"2024-03-01T12:00:00+09:00", At(2024, 3, 1, 3)},
        {"2024-03-01 12:00 -0130", At(2024, 3, 1, 13, 30)},
        {"2024/02/29 23:59:59", At(2024, 2, 29, 23, 59, 59)},
    };
    for (const Good& g : good) {
        std::optional<DateTime> parsed = DateTime::TryParse(g.text);
        ASSERT_TRUE(parsed) << g.text;
        EXPECT_EQ(*parsed, g.expected) << g.text;
    }
    // The kind needs its own check, because equality does not look at it: texts with and without a
    // Z both equal dates made by At.
    EXPECT_EQ(DateTime::TryParse("2024-03-01T12:00:00Z")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::TryParse("2024/03/01")->Kind(), DateTimeKind::Unspecified);

    // Many of these are near misses of the accepted forms: mixed separators, an hour without
    // minutes, a T with no time after it, trailing words, an offset of 25 hours, the year 0.
    const char* bad[] = {"",
                         "   ",
                         "0",
                         "abc",
                         "2024",
                         "2024/13/01",
                         "2023/02/29",
                         "2024/03/01 24:00",
                         "2024/03/01 12:60",
                         "2024/03/01 12",
                         "2024/03/01T",
                         "2024/03-01",
                         "24/03/01",
                         "2024/03/01 12:00 junk",
                         "2024/03/01 12:00:00+25:00",
                         "0000/01/01"};
    for (const char* text : bad) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
        EXPECT_EQ(DateTime::ParseOrMin(text), DateTime::MinValue()) << text;
    }
}

// Japan is nine hours ahead of UTC all year, so Unix second 0 reads 09:00 there and 09:00 on 1
// March is midnight UTC. The value for unreadable text is the start of year 1 without nine hours
// taken off, as no earlier date exists.
TEST(DateTime, JapanTime) {
    EXPECT_EQ(JapanTime::FromUnixSeconds(0), At(1970, 1, 1, 9));
    EXPECT_EQ(JapanTime::ToUnixSeconds(At(2024, 3, 1, 9)), At(2024, 3, 1).ToUnixSeconds());
    EXPECT_EQ(JapanTime::ParseToUnixSeconds("2024/03/01 09:00:00"), 1709251200);
    // An explicit zone already names the moment.
    EXPECT_EQ(JapanTime::ParseToUnixSeconds("2024-03-01T00:00:00Z"), 1709251200);
    // Unreadable: the earliest date, far in the past.
    EXPECT_EQ(JapanTime::ParseToUnixSeconds("soon"), -62135596800);
}

TEST(DateTime, LocalTimeFollowsTheZone) {
    {
        // In a POSIX zone string the sign counts westward, so JST-9 means nine hours ahead of UTC:
        // 12:00 becomes 21:00.
        ZoneScope zone("JST-9");
        DateTime utc = DateTime::FromUnixSeconds(1709294400);
        DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local, At(2024, 3, 1, 21));
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime(), utc);
        EXPECT_EQ(local.ToString("zzz K"), "+09:00 +09:00");
        // The percent sign makes a lone letter a custom pattern; without it K would be looked up
        // as a standard format.
        EXPECT_EQ(utc.ToString("%K"), "Z");
    }
    {
        // Across a daylight-saving change the offset of each moment is its own.
        ZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
        // WithKind labels the time as UTC without shifting it. Noon then becomes 07:00 in winter,
        // five hours behind, and 08:00 in summer, four hours behind.
        DateTime winter = At(2024, 1, 15, 12).WithKind(DateTimeKind::Utc);
        DateTime summer = At(2024, 7, 15, 12).WithKind(DateTimeKind::Utc);
        EXPECT_EQ(winter.ToLocalTime(), At(2024, 1, 15, 7));
        EXPECT_EQ(summer.ToLocalTime(), At(2024, 7, 15, 8));
        EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
        EXPECT_EQ(At(2024, 7, 15, 8).ToUniversalTime(), summer); // Unspecified counts as local
    }
}

} // namespace
} // namespace zorvan
