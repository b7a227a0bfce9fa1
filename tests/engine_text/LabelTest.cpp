/*
 * Tests text as a component on scene objects: how it behaves in a rectangle that is too small, how
 * a typewriter reveals it, and how a layout column sizes itself around it. The suite creates one
 * text context and shares it, while the world, clock and canvas are new for each test. Two tests
 * advance the world with RunFrame before reading results; the overflow test asks the label for its
 * layout directly, without running a frame.
 */
#include "engine/text/Label.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/scene/World.h"
#include "engine/text/TextContext.h"
#include "engine/text/Typewriter.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvan {
namespace {

const char* const kBriefing =
    "第一艦隊は南方海域へ向けて出撃します。旗艦の士気は最高です。「準備完了」の合図で全艦が抜錨し、"
    "長い航海に備えて隊列を整えます。";

class LabelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto fonts = FontSet::LoadDefault();
        // A failed ASSERT returns from this function, so the dereference below never sees an empty
        // result.
        ASSERT_TRUE(fonts) << "M PLUS 1 (fonts-mplus) is needed";
        context = std::make_unique<TextContext>(*fonts);
    }
    static void TearDownTestSuite() { context.reset(); }

    void SetUp() override {
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize({1920, 1080});
    }

    // Without a parent the label goes directly under the canvas object; with one it becomes a
    // child that a layout group can resize.
    Label& AddLabel(const std::string& text, glm::vec2 size, Object* parent = nullptr) {
        Object& object = (parent ? *parent : canvas->GetObject()).CreateChild("Label");
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        Label& label = object.AddComponent<Label>();
        label.text = text;
        return label;
    }

    static std::unique_ptr<TextContext> context;
    ManualClock clock;
    // Members are initialised in declaration order, so clock has to stay above world.
    World world{clock};
    Canvas* canvas = nullptr;
};

std::unique_ptr<TextContext> LabelTest::context;

TEST_F(LabelTest, TextStaysInItsRectangleUnlessAskedToOverflow) {
    struct Case {
        TextOverflow overflow;
        bool truncated;
        bool fitsHeight;
        const char* lastEnding;
    };
    const Case cases[] = {
        {TextOverflow::Ellipsis, true, true, "…"},
        {TextOverflow::Truncate, true, true, nullptr},
        {TextOverflow::Shrink, false, true, nullptr},
        {TextOverflow::Wrap, false, false, nullptr},
    };
    for (const Case& c : cases) {
        Label& label = AddLabel(kBriefing, {400, 100});
        label.overflow = c.overflow;
        label.minFontSize = 8;
        const TextLayout& layout = label.Layout();
        SCOPED_TRACE(int(c.overflow));
        EXPECT_EQ(layout.truncated, c.truncated);
        // The half unit absorbs rounding. The Wrap case expects a height above it, which also
        // proves that the briefing really is too long for 400 by 100.
        EXPECT_EQ(layout.contentSize.y <= 100.5f, c.fitsHeight);
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.width, 400.5f) << "no line is wider than the rectangle";
        }
        if (c.lastEnding) {
            std::string last = Utf8::Encode(layout.LineTexts().back());
            // The ellipsis takes three bytes in UTF-8, so the last three bytes are the last
            // character.
            EXPECT_EQ(last.substr(last.size() - 3), c.lastEnding);
        }
        if (c.overflow == TextOverflow::Shrink) {
            EXPECT_LT(layout.size, 32);
        }
    }
}

TEST_F(LabelTest, TypewriterCountsCharactersNotBytesOrTags) {
    Label& label = AddLabel("", {800, 200});
    Typewriter& typing = label.GetObject().AddComponent<Typewriter>();
    typing.secondsPerCharacter = 0.1f;
    int completed = 0;
    typing.onComplete.AddListener([&] { ++completed; });
    // 提督、出撃です, a line break and 準備完了: twelve characters in many more bytes and tags.
    typing.Play("<color=#FFAF3C>提督</color>、<b>出撃</b>です<br>準備完了");
    // Two for 提督, one for the comma, two for 出撃, two for です, one for the line break and four for
    // 準備完了.
    EXPECT_EQ(label.CharacterCount(), 12);
    world.RunFrame();
    for (int frame = 0; frame < 11; ++frame) { // a little over 0.35 s at 30 frames a second
        world.RunFrame();
    }
    EXPECT_EQ(typing.Shown(), 3);
    EXPECT_EQ(label.maxVisibleCharacters, 3);
    for (const PlacedGlyph& glyph : label.Layout().glyphs) {
        EXPECT_LT(glyph.character, 3) << "only 提督、 is drawn";
    }
    EXPECT_FALSE(label.Layout().glyphs.empty());

    // Appending in the middle of typing extends the same run: the count grows by one and
    // completion has not fired yet.
    typing.Append("！");
    EXPECT_EQ(label.CharacterCount(), 13);
    typing.Skip();
    typing.Skip();
    EXPECT_EQ(completed, 1) << "skipping completes once";
    // Completion replaces the running limit of 3 with -1.
    EXPECT_EQ(label.maxVisibleCharacters, -1);

    // A half-written tag, as a typewriter that cuts the marked-up text shows it, is plain text.
    label.text = "提督<col";
    // Two kanji and the four characters of "<col".
    EXPECT_EQ(label.CharacterCount(), 6);
}

TEST_F(LabelTest, ColumnOfLabelsTakesTheirWrappedHeights) {
    Object& column = canvas->GetObject().CreateChild("Column");
    column.AddComponent<RectTransform>().SetSizeDelta({300, 10});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.padding = {8, 8, 8, 8};
    group.spacing = 16;
    group.childControlHeight = group.childControlWidth = true;
    group.childForceExpandWidth = true;
    column.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Label& title = AddLabel("出撃準備", {10, 10}, &column);
    Label& body = AddLabel(kBriefing, {10, 10}, &column);
    // One frame has to settle both directions: the column's width goes down to the labels, and
    // their wrapped heights come back up to the column.
    world.RunFrame();

    EXPECT_FLOAT_EQ(body.Rect().Size().x, 300 - 16) << "children take the column's width";
    float bodyHeight = body.PreferredHeight();
    EXPECT_GT(bodyHeight, 3 * title.PreferredHeight()) << "the body wraps to several lines at that width";
    EXPECT_NEAR(body.Rect().Size().y, bodyHeight, 0.01f);
    // Top padding, title, spacing, body and bottom padding, in that order. The column began 10
    // high, so this height comes from the fitter.
    EXPECT_NEAR(column.GetComponent<RectTransform>()->Size().y, 8 + title.PreferredHeight() + 16 + bodyHeight + 8,
                0.01f);
}

} // namespace
} // namespace zorvan
