/*
 * Tests the layout engine without a window: where lines may break, how overflow is handled, where
 * lines and glyphs are placed, which face draws a character and how a failed font load is
 * reported. The line-breaking tests use size 10, where a kana is 10 units wide, so widths can be
 * read as character counts. Lines and Width wrap the engine for these tests, and the font set is
 * loaded once for the suite.
 */
#include "engine/text/TextLayout.h"

#include "core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/text/TextGeometry.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zorvan {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = FontSet::LoadDefault();
        ASSERT_TRUE(loaded) << "M PLUS 1 (fonts-mplus) is needed";
        fonts = new FontSet(*loaded);
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    // Fails a test before its body runs when the fonts did not load, as the bodies dereference
    // this pointer.
    void SetUp() override { ASSERT_TRUE(fonts); }

    // Size and overflow are overwritten here; other settings, such as the alignment, stay as the
    // caller gave them.
    std::vector<std::string> Lines(std::string_view text, float width, TextSettings settings = {}) {
        settings.size = 10;
        settings.overflow = TextOverflow::Wrap;
        std::vector<std::string> out;
        for (const auto& line : TextLayout::Build(text, *fonts, settings, {width, 0}).LineTexts())
            out.push_back(Utf8::Encode(line));
        return out;
    }
    // Lets the Latin cases take their limits from the font itself, as its letters differ in width.
    float Width(std::string_view text) {
        TextSettings settings;
        settings.size = 10;
        return TextLayout::PreferredWidth(text, *fonts, settings);
    }

    static FontSet* fonts;
};

FontSet* TextLayoutTest::fonts = nullptr;

using LineList = std::vector<std::string>;

TEST_F(TextLayoutTest, JapaneseBreaksOnlyAtLegalPlacesAndLeavesNoLoneCharacter) {
    // Kana and kanji are one em wide: five fit in 55 units at size 10.
    ASSERT_NEAR(Width("あいうえお"), 50.0f, 0.5f);
    // Traced for "あいうえおかきくけい。": the first line takes five kana. The second could take five more,
    // but the full stop may not start a line, so い goes down with it. "い。" would then stand alone,
    // so け follows, giving かきく and けい。. The last line is filled up to three characters besides the
    // stop as long as the line before does not become the shorter one; that is why "おい。" stops at
    // two.
    const std::pair<const char*, LineList> cases[] = {
        {"あいうえおかきく", {"あいうえお", "かきく"}},
        {"あいうえお。かきく", {"あいうえ", "お。かきく"}}, // no line starts with closing punctuation
        {"あいうえおっかき", {"あいうえ", "おっかき"}},     // nor with a small kana
        {"あいうえおーかき", {"あいうえ", "おーかき"}},     // nor with the long vowel mark
        {"あいうえおゝかき", {"あいうえ", "おゝかき"}},     // nor with an iteration mark
        {"あいうえ「かきく」", {"あいうえ", "「かきく」"}}, // no line ends with an opening bracket
        {"あいうえおい。", {"あいうえ", "おい。"}},         // not "い。" alone; the line before stays the longer
        {"あいうえおかきくけい。", {"あいうえお", "かきく", "けい。"}},
        {"あいうえおかきくけこます。", {"あいうえお", "かきくけ", "こます。"}}, // three besides the full stop
        {"あいうえおい。\nか", {"あいうえ", "おい。", "か"}}, // a paragraph of one line stays as it is
        {"あい\nうえ", {"あい", "うえ"}},
        {"あい<br>うえ", {"あい", "うえ"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Lines(text, 55), expected) << text;
}

TEST_F(TextLayoutTest, CentredTextBalancesItsLines) {
    TextSettings centred;
    centred.alignment = *TextAlignment::Parse("Center");
    // Ten characters fit in 105 units. Filling lines greedily would split the first text 10 and 4,
    // but centred it comes out 7 and 7. In the second, eleven characters go 6 and 5 instead of 10
    // and 1, and the short paragraph keeps its own line.
    const std::pair<const char*, LineList> cases[] = {
        {"あいうえおかきくけこさしす。", {"あいうえおかき", "くけこさしす。"}},
        {"あいうえおかきくけこさ\nしす",
         {"あいうえおか", "きくけこさ", "しす"}}, // the longest paragraph sets the width
        {"あいうえお", {"あいうえお"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Lines(text, 105, centred), expected) << text;
}

TEST_F(TextLayoutTest, LatinBreaksAtSpacesAndLongWordsBetweenLetters) {
    // The small surplus on these widths keeps rounding from pushing out a text that just fits.
    EXPECT_EQ(Lines("hello world again", Width("hello world") + 1), (LineList{"hello world", "again"}));
    EXPECT_EQ(Lines("abcdefghij", Width("abcde") + 0.5f), (LineList{"abcde", "fghij"}));
    EXPECT_EQ(Lines("abcdefg", Width("abcde") + 0.5f), (LineList{"abcde", "fg"})) << "no legal break to move";
    // The last word has one letter, so "dd" moves down to join it; the line before is still the
    // longer.
    EXPECT_EQ(Lines("aa bb cc dd e", Width("aa bb cc dd") + 1), (LineList{"aa bb cc", "dd e"}));
    // Moving "world" down would leave "hello" above the longer "world a", so the single letter
    // stays alone.
    EXPECT_EQ(Lines("hello world a", Width("hello world") + 1), (LineList{"hello world", "a"}))
        << "the line before would come out shorter";
    // The width has room for "fl", but a word is split between letters only when it has no earlier
    // break to use.
    EXPECT_EQ(Lines("艦隊 fleet", Width("艦隊 fl")), (LineList{"艦隊", "fleet"})) << "the space is the break";
    EXPECT_EQ(Lines("", 50), (LineList{""}));
}

TEST_F(TextLayoutTest, OverflowModesKeepTextInsideItsBox) {
    const std::string text = "遠い海の向こうへ艦隊が出撃します。すべての艦は準備を終えました。";
    TextSettings settings;
    settings.size = 20;
    // Five characters of size 20 fit across, so the 32 characters need at least seven lines, far
    // more than 50 units of height can hold.
    const glm::vec2 box(100, 50);

    settings.overflow = TextOverflow::Ellipsis;
    TextLayout cut = TextLayout::Build(text, *fonts, settings, box);
    EXPECT_TRUE(cut.truncated);
    EXPECT_LE(cut.contentSize.y, box.y);
    ASSERT_FALSE(cut.lines.empty());
    EXPECT_TRUE(cut.lines.back().ellipsis);
    EXPECT_EQ(cut.LineTexts().back().back(), U'\u2026');
    // The ellipsis has to fit in the width as well, so the last line gives up characters to make
    // room for it.
    for (const TextLine& line : cut.lines)
        EXPECT_LE(line.width, box.x + 0.01f);

    settings.overflow = TextOverflow::Truncate;
    TextLayout truncated = TextLayout::Build(text, *fonts, settings, box);
    // Both modes keep the same number of lines and differ in how the last one ends.
    EXPECT_EQ(truncated.lines.size(), cut.lines.size());
    EXPECT_FALSE(truncated.lines.back().ellipsis);

    settings.overflow = TextOverflow::Shrink;
    // Low enough for the whole text to fit, so this case ends by shrinking and not by cutting.
    settings.minSize = 5;
    TextLayout shrunk = TextLayout::Build(text, *fonts, settings, box);
    EXPECT_FALSE(shrunk.truncated);
    EXPECT_LT(shrunk.size, 20.0f);
    EXPECT_GE(shrunk.size, 5.0f);
    EXPECT_LE(shrunk.contentSize.y, box.y + 0.01f);
    EXPECT_EQ(Utf8::Encode(shrunk.text), text) << "all of it shown";

    // At 18 a line still holds just five characters, so shrinking stops at the limit and the rest
    // is cut.
    settings.minSize = 18;
    TextLayout floor = TextLayout::Build(text, *fonts, settings, box);
    EXPECT_GE(floor.size, 18.0f);
    EXPECT_TRUE(floor.truncated) << "past the smallest size the rest is cut";

    settings.overflow = TextOverflow::Wrap;
    float preferred = TextLayout::PreferredHeight(text, *fonts, settings, box.x);
    EXPECT_GT(preferred, box.y);
    // A box of exactly the preferred height gives content of that height, so measuring and
    // building agree.
    EXPECT_FLOAT_EQ(TextLayout::Build(text, *fonts, settings, {box.x, preferred}).contentSize.y, preferred);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextSettings settings;
    settings.size = 10;
    settings.alignment = *TextAlignment::Parse("BottomRight");
    TextLayout layout = TextLayout::Build("あい", *fonts, settings, {100, 100});
    ASSERT_EQ(layout.lines.size(), 1u);
    // Two kana are 20 wide, and 100 - 20 = 80.
    EXPECT_NEAR(layout.lines[0].left, 80.0f, 0.5f);
    // Heights count upwards from the bottom of the box: a line resting on it has its baseline one
    // descent above zero.
    EXPECT_NEAR(layout.lines[0].baseline, layout.lines[0].descent, 0.01f);

    settings.alignment = *TextAlignment::Parse("Center");
    layout = TextLayout::Build("あい", *fonts, settings, {100, 100});
    // The line reaches from baseline - descent to baseline + ascent, and this is its midpoint.
    float middle = layout.lines[0].baseline + (layout.lines[0].ascent - layout.lines[0].descent) / 2;
    EXPECT_NEAR(layout.lines[0].left, 40.0f, 0.5f);
    EXPECT_NEAR(middle, 50.0f, 0.01f);

    settings.alignment = *TextAlignment::Parse("TopJustified");
    layout = TextLayout::Build("あいうえおかき", *fonts, settings, {55, 0});
    ASSERT_EQ(layout.lines.size(), 2u);
    // The lines are あいうえ and おかき. Four kana fill 40 of 55 units, so each of the three gaps grows
    // by 5 and the fourth kana starts at 45.
    EXPECT_NEAR(layout.glyphs[3].pen.x, 55.0f - 10.0f, 0.5f) << "the wrapped line spans the width";
    EXPECT_NEAR(layout.glyphs[6].pen.x, 20.0f, 0.5f) << "the last line (three kana, not two) does not stretch";
}

TEST_F(TextLayoutTest, TypewriterDrawsTheFirstCharactersWithoutMovingThem) {
    TextSettings settings;
    settings.size = 10;
    TextLayout whole = TextLayout::Build("日本<b>語</b>です", *fonts, settings, {0, 0});
    settings.maxVisibleCharacters = 3;
    TextLayout typed = TextLayout::Build("日本<b>語</b>です", *fonts, settings, {0, 0});
    EXPECT_EQ(typed.characterCount, 5);
    // The limit drops glyphs after the layout is settled: the count stays 5, and the third glyph
    // keeps the pen position it has in the whole text, so typed text does not jump.
    ASSERT_EQ(typed.glyphs.size(), 3u);
    EXPECT_EQ(typed.glyphs[2].font, fonts->bold.get());
    EXPECT_EQ(typed.glyphs[2].pen, whole.glyphs[2].pen);
}

TEST_F(TextLayoutTest, TextGeometryUsesOneAtlasPageAndReusesGlyphs) {
    NullRenderer renderer;
    GlyphAtlas atlas(renderer);
    TextSettings settings;
    settings.color = Color{1, 0, 0, 1};
    TextLayout layout = TextLayout::Build("艦隊艦隊 <color=#00F>boat</color>", *fonts, settings, {0, 0});
    DrawList list;
    AddText(list, atlas, layout, glm::mat4(1.0f), 2.0f);
    // The colour change in the middle does not split the text into a second item.
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].kind, ItemKind::Text);
    EXPECT_EQ(list.Items()[0].indexCount, 8u * 6u) << "eight glyphs, the space draws nothing";
    // Repeated characters share one atlas entry, so eight drawn glyphs need six.
    EXPECT_EQ(atlas.GlyphCount(), 6u) << "艦 隊 b o a t";
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(list.Items()[0].texture->name, "glyph atlas 0");
}

TEST_F(TextLayoutTest, CharactersTheMainFaceLacksDrawFromTheFallback) {
    ASSERT_FALSE(fonts->fallbacks.empty()) << "VL PGothic (fonts-vlgothic) is needed";
    const Font* fallback = fonts->fallbacks.front().get();
    for (bool bold : {false, true}) {
        TextSettings settings;
        settings.size = 10;
        TextLayout layout = TextLayout::Build(bold ? "<b>※確認α～ｱ</b>" : "※確認α～ｱ", *fonts, settings, {0, 0});
        ASSERT_EQ(layout.glyphs.size(), 6u);
        const Font* picked = &fonts->Pick(bold);
        // The two kanji come from the picked face, regular or bold; the other four characters come
        // from the same fallback in both rounds.
        const std::vector<const Font*> expected = {fallback, picked, picked, fallback, fallback, fallback};
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(layout.glyphs[i].font, expected[i]) << i;
            // Glyph 0 is the font's placeholder for characters it lacks.
            EXPECT_NE(layout.glyphs[i].glyph, 0u) << i << " has a glyph";
        }
        EXPECT_GT(layout.glyphs[1].pen.x, layout.glyphs[0].pen.x + 5.0f) << "the fallback's advance counts";
        TextLayout plain = TextLayout::Build(bold ? "<b>確認</b>" : "確認", *fonts, settings, {0, 0});
        EXPECT_FLOAT_EQ(layout.contentSize.y, plain.contentSize.y) << "the line keeps the main face's height";
    }
    EXPECT_TRUE(fonts->Draws(U'※'));
    // A private-use code point, which stands for a character no face here has.
    EXPECT_FALSE(fonts->Draws(U'\U0010FFFD'));
}

TEST_F(TextLayoutTest, BrokenOrMissingFontIsAnErrorNamingTheFile) {
    auto broken = std::filesystem::temp_directory_path() / "zorvan-broken.otf";
    // OTTO is the signature of OpenType fonts with CFF outlines, so the file starts like a font
    // and fails on what follows. The temporary stream closes at the end of this statement, so the
    // text is on disk before Load reads it.
    std::ofstream(broken) << "OTTO this is not a font";
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            errors.emplace_back(message);
    });
    EXPECT_FALSE(FontSet::Load(broken.string(), ""));
    EXPECT_FALSE(FontSet::Load("/nonexistent/zorvan.otf", ""));
    // The sink refers to the local errors list, so it is removed before the assertions, which may
    // return early. The count is reset because these errors were expected.
    Log::SetSink({});
    Log::ResetErrorCount();
    std::filesystem::remove(broken);
    // Stops here if an error is missing, as the lines below index both entries.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(broken.string()), std::string::npos);
    EXPECT_NE(errors[1].find("/nonexistent/zorvan.otf"), std::string::npos);
}

} // namespace
} // namespace zorvan
