/*
 * Checks that PrintableText keeps ordinary Unicode text, turns control, invisible and direction
 * characters, broken bytes and backslashes into visible escapes, and shortens long texts.
 */
#include "core/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvan {
namespace {

TEST(PrintableText, EscapesWhatCouldBreakOrHideInALineAndCutsLongTexts) {
    const struct {
        std::string text;
        // Counts characters, not bytes: 3 keeps three of the five in "戦艦ヤマト". The ellipsis comes
        // on top and only when something was cut, so "abc" stays whole.
        size_t longest;
        std::string shown;
    } cases[] = {
        {"提督 Admiral-01", 64, "提督 Admiral-01"},
        {"one\ntwo\r\tthree", 64, "one\\ntwo\\r\\tthree"},
        {"\x1b[31mred", 64, "\\x1b[31mred"},
        {std::string("a\0b", 3), 64, "a\\x00b"},
        {"back\\slash", 64, "back\\\\slash"},
        {"\x7f\xc2\x85", 64, "\\x7f\\u{0085}"},
        {"\xff\xe3\x81", 64, "\\xff\\xe3\\x81"},
        {"abc\u202edef", 64, "abc\\u{202e}def"},
        {"\u200b\u200d\ufeff\u2028", 64, "\\u{200b}\\u{200d}\\u{feff}\\u{2028}"},
        {"戦艦ヤマト", 3, "戦艦ヤ…"},
        {"abc", 3, "abc"},
        {std::string(9000, '7'), 5, "77777…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintableText(c.text, c.longest), c.shown) << testing::PrintToString(c.text);
    }
}

} // namespace
} // namespace zorvan
