/*
 * Compares the text that Format and FormatValue return with expected strings, mostly as tables of
 * calls. A table is handed to Check, which compares it row by row. For malformed texts and
 * unsuitable specifiers, a WarningCounter also hooks into Log and counts what was reported. The
 * sink it sets belongs to Log as a whole, so one counter has to be gone before the next is made.
 */
#include "core/Format.h"

#include "core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zorvan {
namespace {

// Enemy has no value of its own and follows Player as 2, which the {0:D} row below relies on. The
// value 9 has no name and is therefore shown as a number.
ZORVAN_ENUM(Side, int, Player = 1, Enemy);

// Both strings are computed while the table is built, so all Format calls of a table have run
// before its first comparison.
struct Case {
    std::string actual;
    std::string expected;
};

// A mismatch does not stop the loop, so one run reports every failing row. All failures point at
// the same source line, and only the index, counted from 0, tells the rows apart.
void Check(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

// Counts the warnings logged while it lives.
class WarningCounter {
public:
    // The sink keeps a pointer to this object, so a counter must stay where it was built. Adding
    // the comparison raises count by 1 for a warning and by 0 for other levels.
    WarningCounter() {
        Log::SetSink([this](LogLevel level, std::string_view) { count += level == LogLevel::Warning; });
    }
    // Takes the sink away before the object it points to is gone. An earlier sink is not put back,
    // so counters can't be nested.
    ~WarningCounter() { Log::SetSink({}); }
    int count = 0;
};

// Digit counts are minimums: 123 under D2 stays 123. Halves go away from zero, so 2.25 under F1
// gives 2.3, and 0.125 under P0 is 12.5 percent and gives 13%. Alignment counts characters and not
// bytes: the two characters of "日本" get one space to fill a width of 3.
TEST(Format, TextsOfTheGame) {
    Check({
        {Format("{0:D2}:{1:D2}:{2:D2}", 1, 5, 9), "01:05:09"},
        {Format("{0:D2}:{1:D2}:{2:D2}", 123, 0, 0), "123:00:00"},
        {Format("Lv:{0:000}", 7), "Lv:007"},
        {Format("NO.{0:000}", 1234), "NO.1234"},
        {Format("{0}/{1:00}", "a", 3), "a/03"},
        {Format("{0:0.##}MB", 12.345), "12.35MB"},
        {Format("{0:0.##}MB", 2.0), "2MB"},
        {Format("{0:0.##}MB", 0.5), "0.5MB"},
        {Format("{0:0.###}%", 12.5f * 100 / 100), "12.5%"},
        {Format("{0}\t{1:f0}\n", "ship", 33.5), "ship\t34\n"},
        {Format("{0:F1}s", 2.25), "2.3s"},
        {Format("{0:F1}s", 0.0), "0.0s"},
        {Format("{0:F0}  <color=#fff><size=18><b>{1:P0}</b></size></color>", 1234.5, 0.125),
         "1235  <color=#fff><size=18><b>13%</b></size></color>"},
        {FormatValue(0.4567, "P1"), "45.7%"},
        {FormatValue(0.5, "P2"), "50.00%"},
        {FormatValue(1.0f, "P2"), "100.00%"},
        {Format("{0}%", 125 / 10.0f), "12.5%"},
        {Format("{0}%", 1250 / 10.0f), "125%"},
        {Format("{0}", 1500 / 1000.0), "1.5"},
        {Format("{0}", 1.0f / 3.0f), "0.3333333"},
        {Format("{0}", 1.0 / 3.0), "0.3333333333333333"},
        {Format("{0}", 10000000.0f), "1E+07"},
        {Format("{0}", 0.00001f), "1E-05"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", "only"), "only"},
        {Format("{0} {0}", 4, 5, 6), "4 4"},
        {Format("{{0}} {0}", 1), "{0} 1"},
        {Format("{0,4}|{1,-4}|", 7, "ab"), "   7|ab  |"},
        {Format("{0,3}", "日本"), " 日本"},
        {Format("{0} {1}", true, Side::Enemy), "True Enemy"},
        {Format("{0}{1}", 'x', static_cast<std::int8_t>(-3)), "x-3"},
        {Format("{0:D}", Side::Enemy), "2"},
        {Format("{0}", static_cast<Side>(9)), "9"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Format("{0:D3}", -5), "-005"},
        {Format("{0:F2}", 7), "7.00"},
    });
}

// F rounds the value as it is stored in binary, while a custom pattern starts from its leading 15
// digits. That is why 1e23 shows its full stored digits under F0 but a 1 with 23 zeros under "0".
TEST(Format, RoundsTheExactValueHalvesAwayFromZero) {
    Check({
        {FormatValue(0.125, "F2"), "0.13"}, // exactly halfway
        {FormatValue(2.675, "F2"), "2.67"}, // held as 2.67499999...
        {FormatValue(-2.5, "F0"), "-3"},
        {FormatValue(-0.004, "F2"), "0.00"}, // rounds to zero: no sign
        {FormatValue(9.995, "F2"), "9.99"},
        {FormatValue(9.9951, "F2"), "10.00"},
        {FormatValue(0.1, "F20"), "0.10000000000000000555"},
        {FormatValue(1e-300, "F2"), "0.00"},
        {FormatValue(1e22, "0"), "1" + std::string(22, '0')},
        {FormatValue(1e23, "F0"), "99999999999999991611392"},
        {FormatValue(1e23, "0"), "100000000000000000000000"},
        {FormatValue(0.0001f, ""), "0.0001"},
        {FormatValue(123456789.0f, ""), "1.234568E+08"},
        {FormatValue(0.1f + 0.2f, ""), "0.3"},
        {FormatValue(0.1f + 0.2f, "R"), "0.3"},
        {FormatValue(0.1 + 0.2, ""), "0.30000000000000004"},
        {FormatValue(3.14159, "G3"), "3.14"},
    });
}

// A # drops a digit that isn't needed, so 0.5 starts with the point and 0.0 under "#" is empty. A
// 0 forces a digit there and in all places between it and the point: 5 under "#0#" gives 05.
// Literals inside the digits stay in place, so 1234.5 rounds to 1235 and is split as 12-35.
TEST(Format, CustomPatterns) {
    Check({
        {FormatValue(0.5, "#.##"), ".5"},
        {FormatValue(0.0, "#"), ""},
        {FormatValue(12.345, ".##"), "12.35"},
        {FormatValue(5, "#0#"), "05"},
        {FormatValue(123, "0"), "123"},
        {FormatValue(1234.5, "00-00"), "12-35"},
        {FormatValue(0.256, "0.0%"), "25.6%"},
        {FormatValue(2.5, "0.00'x'"), "2.50x"},
        {FormatValue(3, "\\#0"), "#3"},
        {FormatValue(-1.5, "0.0"), "-1.5"},
        {FormatValue(2.675, "0.##"), "2.68"}, // seen as its 15 digits first
        {FormatValue(1.005, "0.##"), "1.01"},
        {FormatValue(0.1f * 3, "0.######"), "0.3"},
    });
}

TEST(Format, NonFiniteNumbers) {
    Check({
        {FormatValue(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN"},
        {FormatValue(-std::numeric_limits<float>::infinity(), ""), "-∞"},
    });
}

// A placeholder that can't be read stays in the result as it was written, and the rest is still
// filled in: "x } y {0}" becomes "x } y 1".
TEST(Format, BrokenTextsAreHarmlessAndWarnOnce) {
    struct Broken {
        std::string text;
        std::string expected;
    };
    std::vector<Broken> cases = {
        {"a {0", "a {0"},
        {"a {2} b", "a {2} b"},
        {"x } y {0}", "x } y 1"},
        {"{x}", "{x}"},
        {"{}", "{}"},
        {"{0,}", "{0,}"},
        {"{0:D2", "{0:D2"},
        {"{0:D2x}", "D2x"}, // a custom pattern without placeholders: all literal
        {"{99999999999}", "{99999999999}"},
    };
    for (const Broken& c : cases) {
        // Made anew in each round, so the count starts at 0 and belongs to one text.
        WarningCounter warnings;
        EXPECT_EQ(Format(c.text, 1), c.expected) << c.text;
        EXPECT_EQ(warnings.count, c.text == "{0:D2x}" ? 0 : 1) << c.text;
    }
    // One counter spans the next four calls, so the total of 4 stands for one warning each. A
    // specifier that can't be used falls back to the plain text of the value.
    WarningCounter warnings;
    EXPECT_EQ(Format("{0:D2}", 1.5), "1.5"); // D does not suit a double
    EXPECT_EQ(Format("{0:Q}", 3), "3");
    EXPECT_EQ(Format("{0:F123}", 3), "3");
    EXPECT_EQ(Format("{0:0.0'}", 3), "3");
    EXPECT_EQ(warnings.count, 4);
}

} // namespace
} // namespace zorvan
