/*
 * Draws laid-out text through the real renderer and measures the pixels that come out, to tie the
 * layout's numbers to what is seen. The font set and glyph atlas are shared by the suite, so
 * glyphs stay in the atlas between tests. Each check goes through Draw, which builds a layout and
 * renders it as one frame, and mostly through Ink, which finds the bounds of the bright pixels.
 */
#include "engine/text/TextGeometry.h"
#include "engine_render/GlFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zorvan::test {
namespace {

class TextDrawTest : public GlFixture {
protected:
    static void SetUpTestSuite() {
        // The base comes first because the atlas is built on its renderer; the teardown goes the
        // other way round for the same reason.
        GlFixture::SetUpTestSuite();
        auto loaded = FontSet::LoadDefault();
        ASSERT_TRUE(loaded);
        fonts = std::make_unique<FontSet>(*loaded);
        atlas = std::make_unique<GlyphAtlas>(*renderer);
    }
    static void TearDownTestSuite() {
        atlas.reset();
        fonts.reset();
        GlFixture::TearDownTestSuite();
    }

    Bitmap Draw(std::string_view text, TextSettings settings, glm::vec2 box, glm::vec2 at) {
        DrawList list;
        TextLayout layout = TextLayout::Build(text, *fonts, settings, box);
        AddText(list, *atlas, layout, glm::translate(glm::mat4(1.0f), {at, 0.0f}));
        return DrawFrame(list, PixelCamera());
    }

    /// Columns and rows of the pixels that have ink (red above a half), as x0, y0, x1, y1 from the bottom left.
    static glm::ivec4 Ink(const Bitmap& image, int rowFrom = 0, int rowTo = 64) {
        // Starts inverted, so a frame without ink returns -1 in z and w. The upper row is
        // exclusive, and the default range reads the lowest 64 rows.
        glm::ivec4 box(1000, 1000, -1, -1);
        for (int y = rowFrom; y < rowTo; ++y)
            for (int x = 0; x < image.width; ++x)
                if (At(image, x, y).r > 0.5f)
                    box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
        return box;
    }

    static std::unique_ptr<FontSet> fonts;
    static std::unique_ptr<GlyphAtlas> atlas;
};

std::unique_ptr<FontSet> TextDrawTest::fonts;
std::unique_ptr<GlyphAtlas> TextDrawTest::atlas;

TEST_F(TextDrawTest, LineInksAsWideAsItsLayout) {
    TextSettings settings;
    settings.size = 16;
    TextLayout layout = TextLayout::Build("日本語", *fonts, settings, {0, 0});
    EXPECT_NEAR(layout.contentSize.x, 48.0f, 0.5f);
    glm::ivec4 ink = Ink(Draw("日本語", settings, {0, 0}, {8, 20}));
    int width = ink.z - ink.x + 1;
    // Three characters of 16 advance 48, but the ink is a little narrower because glyphs leave
    // some space at their sides.
    EXPECT_GE(width, 42);
    EXPECT_LE(width, 48);
    EXPECT_GE(ink.x, 8);
    EXPECT_LE(ink.z, 8 + 48);
}

TEST_F(TextDrawTest, JapaneseSentenceWrapsAtALegalPlace) {
    // Five kana fit a line, but the full stop may not start one, and "お。" would stand alone on the last line:
    // "えお。" go down together.
    TextSettings settings;
    settings.size = 10;
    Bitmap frame = Draw("あいうえお。", settings, {55, 40}, {2, 10});
    // The box spans rows 10 to 49. Rows 28 to 34 are left out, so each range catches the ink of
    // one line.
    glm::ivec4 top = Ink(frame, 35, 50), bottom = Ink(frame, 10, 28);
    EXPECT_LE(top.z - top.x, 30) << "three kana on the first line";
    EXPECT_GE(top.z - top.x, 20);
    EXPECT_LE(bottom.z - bottom.x, 30) << "three characters on the second";
    EXPECT_GE(bottom.z - bottom.x, 20);
}

TEST_F(TextDrawTest, BrokenTagsDrawAsTheirText) {
    TextSettings settings;
    settings.size = 14;
    const char* names[] = {"a<b", "<3 x", "<color=#zz>q", "<b"};
    for (const char* name : names) {
        settings.richText = true;
        Bitmap rich = Draw(name, settings, {64, 20}, {0, 30});
        settings.richText = false;
        Bitmap plain = Draw(name, settings, {64, 20}, {0, 30});
        // Plain mode gives the reference picture, and the frames have to match in each pixel. The
        // ink check after it keeps two empty frames from passing as equal.
        EXPECT_EQ(rich.pixels, plain.pixels) << name;
        EXPECT_GE(Ink(rich).z, 0) << name << " draws something";
    }
}

} // namespace
} // namespace zorvan::test
