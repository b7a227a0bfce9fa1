/*
 * Tests the parsing of marked-up text into styled characters, together with the UTF-8 helpers and
 * the alignment names used beside it. Parsing is checked by turning the result back into plain
 * text and a string of style letters, so a tag that was wrongly accepted or rejected shows up in
 * both.
 */
#include "engine/text/RichText.h"

#include "engine/text/TextAlignment.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct TagCase {
    const char* source;
    const char* plain;
    /// For each character: 'b' bold, 'c' coloured, 's' sized, '.' plain.
    const char* styles;
};

// One letter per character, with bold hiding colour and colour hiding size. A character with
// several styles shows just the first, so the cases give each character at most one.
std::string StylesOf(const RichText& text) {
    std::string out;
    for (const RichChar& c : text.chars)
        out.push_back(c.bold ? 'b' : c.color ? 'c' : c.size ? 's' : '.');
    return out;
}

TEST(RichTextTest, TagsStyleTheirTextAndBrokenTagsStayText) {
    // Closing tags with nothing open vanish, and an unclosed tag styles to the end. In "<<b>>" the
    // first bracket opens no tag and stays plain, <b> is taken as a tag, and the last bracket is
    // then bold text.
    const TagCase cases[] = {
        {"<b>a</b>b", "ab", "b."},
        {"<color=#F00>r</color>x", "rx", "c."},
        {"<color=#FF8000>open to the end", "open to the end", "ccccccccccccccc"},
        {"<color=\"red\">r</color><color=red>r", "rr", "cc"},
        {"<#ffff00>y</color>n", "yn", "c."},
        {"<size=18>s</size>n", "sn", "s."},
        {"a<br>b<BR>c", "a\nb\nc", "....."},
        {"</b></color></size>x", "x", "."},
        // Half-written, unknown and broken tags are text.
        {"<3 hearts", "<3 hearts", "........."},
        {"a<b", "a<b", "..."},
        {"x<", "x<", ".."},
        {"<color=#ff", "<color=#ff", ".........."},
        {"<color=#ggg>x", "<color=#ggg>x", "............."},
        {"<color=>x", "<color=>x", "........."},
        {"<size=big>x", "<size=big>x", "..........."},
        {"<unknown>x", "<unknown>x", ".........."},
        {"<<b>>", "<>", ".b"},
        {"<b", "<b", ".."},
    };
    for (const auto& c : cases) {
        RichText text = RichText::Parse(c.source);
        EXPECT_EQ(Utf8::Encode(text.PlainText()), c.plain) << c.source;
        EXPECT_EQ(StylesOf(text), c.styles) << c.source;
    }
}

TEST(RichTextTest, ColoursAndSizesReadTheirValues) {
    RichText text = RichText::Parse("<color=#11223344>a<#FFF>b</color>c<size=150%>d<size=+4>e");
    ASSERT_EQ(text.chars.size(), 5u);
    EXPECT_EQ(text.chars[0].color->PackedRgba(), 0x11223344u);
    // Three digits are widened to six, and a colour without alpha is opaque.
    EXPECT_EQ(text.chars[1].color->PackedRgba(), 0xFFFFFFFFu);
    EXPECT_EQ(text.chars[2].color->PackedRgba(), 0x11223344u) << "closing returns to the outer colour";
    // Sizes stay relative until Resolve gets the base: 150% of 20 is 30. The +4 follows an
    // unclosed 150%, yet gives 20 + 4 = 24, so it counts from the base and not from the enclosing
    // size.
    EXPECT_FLOAT_EQ(text.chars[3].size->Resolve(20), 30);
    EXPECT_FLOAT_EQ(text.chars[4].size->Resolve(20), 24);
}

TEST(RichTextTest, CountsCharactersNotBytesOrTags) {
    EXPECT_EQ(RichText::Parse("日本<b>語</b>").VisibleCount(), 3u);
    EXPECT_EQ(RichText::Parse("<b>x</b>", false).VisibleCount(), 8u) << "plain text keeps its tags";
    EXPECT_EQ(Utf8::Length("日本語"), 3u);
    EXPECT_EQ(Utf8::Prefix("日本語", 2), "日本");
    EXPECT_EQ(Utf8::Prefix("ab", 5), "ab");
    // FF can't occur in UTF-8, and E3 81 starts a three-byte character whose last byte is absent,
    // so three bytes give three replacements.
    EXPECT_EQ(Utf8::Decode("a\xFF\xE3\x81"), U"a\uFFFD\uFFFD\uFFFD") << "each bad byte is one replacement";
}

TEST(TextAlignmentTest, ParsesTheNamesOfTheLabel) {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    // A name with one part leaves the other axis centred: "Top" is centred across, "Left" is in
    // the middle vertically.
    const std::pair<const char*, TextAlignment> cases[] = {
        {"TopLeft", {H::Left, V::Top}},         {"Top", {H::Center, V::Top}},
        {"TopRight", {H::Right, V::Top}},       {"Center", {H::Center, V::Middle}},
        {"Left", {H::Left, V::Middle}},         {"Justified", {H::Justified, V::Middle}},
        {"BottomRight", {H::Right, V::Bottom}}, {"MidlineLeft", {H::Left, V::Midline}},
        {"Baseline", {H::Center, V::Baseline}}, {"CaplineJustified", {H::Justified, V::Capline}},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(TextAlignment::Parse(name), expected) << name;
    // Names are case-sensitive, and the centred part is not spelled out, so "TopCenter" and
    // "CenterLeft" are no names.
    for (const char* wrong : {"", "TopCenter", "topleft", "Middle", "CenterLeft", "Bottomleft"})
        EXPECT_FALSE(TextAlignment::Parse(wrong)) << wrong;
}

} // namespace
} // namespace zorvan
