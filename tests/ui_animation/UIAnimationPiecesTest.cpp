/*
 * Runs the animation pieces one at a time, without a controller, and checks the state they leave
 * on their object. A typical test builds an object through Piece, calls Reset so that the piece
 * takes its starting values from the object, overrides some settings and then calls PlayAnimation
 * with the length as second argument. Settings go in after Reset because Reset writes some of the
 * same fields. RunSeconds then moves the manual clock by whole frames, 0.2 s being 6 frames at 30
 * a second, and the test reads sizes, colours, texts or active flags. The message ticker and the
 * looping fade are driven by the world's frames alone, with no PlayAnimation call.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "ui/animation/AttributeInAnimation.h"
#include "ui/animation/AttributeOutAnimation.h"
#include "ui/animation/EnergyBarAnimation.h"
#include "ui/animation/ExpBarAnimation.h"
#include "ui/animation/FilledBar.h"
#include "ui/animation/FilledImageAnimation.h"
#include "ui/animation/FirstCubeThenStretch.h"
#include "ui/animation/FirstCubeThenStretchReverse.h"
#include "ui/animation/GrowthNumberAnimation.h"
#include "ui/animation/InfomationAnimation.h"
#include "ui/animation/LoopFadeImage.h"
#include "ui/animation/NarrowUIAnimation.h"
#include "ui/animation/RotateUIAnimation.h"
#include "ui/animation/StretchUIAnimation.h"
#include "ui/animation/TweenScaleAnimation.h"
#include "ui_animation/UIAnimationFixture.h"

namespace zorvan {
namespace {

class Bar : public FilledBar {
public:
    // Starts at -1, outside the 0 to 1 range of a filled bar, so a check right after SetInitValue
    // also shows that the animation has written to the bar at all.
    float value = -1;
    void SetValue(float v) override { value = v; }
};

struct UIAnimationPiecesTest : UIAnimationFixture {
    // Adds the rect before the piece, so the piece finds it when Reset runs. Reset is left to the
    // caller, since some tests must first add a label, a bar or children for it to find. Names may
    // repeat: a loop that calls this twice gets two separate objects in the same world.
    template <typename T>
    T& Piece(const std::string& name, glm::vec2 size = {200, 100}) {
        Object& object = world.CreateObject(name);
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        T& piece = object.AddComponent<T>();
        return piece;
    }
};

// Two halves that never overlap: first to a square of the final height, then out to the final size.
TEST_F(UIAnimationPiecesTest, FirstCubeThenStretchPassesThroughASquare) {
    // Reset comes before originSize is set, and targetSize is not set at all: the piece ends at
    // the 300 by 60 the rect had. With 0.4 s in all, each half takes 0.2 s, the first widening 0
    // to 60 to match the height, the second 60 to 300.
    auto& piece = Piece<FirstCubeThenStretch>("Plate", {300, 60});
    piece.Reset();
    piece.originSize = {0, 60};
    piece.ease = Ease::Linear;
    piece.PlayAnimation(0, 0.4f);
    EXPECT_EQ(piece.target->sizeDelta, glm::vec2(0, 60));
    RunSeconds(0.2);
    EXPECT_EQ(piece.target->sizeDelta, glm::vec2(60, 60));
    RunSeconds(0.2);
    world.RunFrame(); // the second half starts in the frame in which the first ends
    EXPECT_EQ(piece.target->sizeDelta, glm::vec2(300, 60));

    // The closing piece takes the rect's present size as its origin. Here midWidth replaces the
    // square as the halfway shape, so the width goes 300, 100, 0 in two halves of 0.1 s, where a
    // square would have stopped at 60. As above, one more frame is run before the end is read.
    auto& closing = Piece<FirstCubeThenStretchReverse>("Closing", {300, 60});
    closing.Reset();
    EXPECT_TRUE(closing.isReverse);
    EXPECT_EQ(closing.originSize, glm::vec2(300, 60));
    closing.targetSize = {0, 60};
    closing.midWidth = 100;
    closing.PlayAnimation(0, 0.2f);
    RunSeconds(0.1);
    EXPECT_EQ(closing.target->sizeDelta, glm::vec2(100, 60));
    RunSeconds(0.1);
    world.RunFrame();
    EXPECT_EQ(closing.target->sizeDelta, glm::vec2(0, 60));
}

TEST_F(UIAnimationPiecesTest, FilledImageHidesOnlyWhenEmptiedAndClipsWhileRunning) {
    // Both ends start from a full gauge. Running to 0 deactivates the object, while running to 0.6
    // leaves it active with that fill.
    for (float to : {0.0f, 0.6f}) {
        auto& piece = Piece<FilledImageAnimation>("Gauge");
        piece.Reset();
        piece.GetObject().AddComponent<Image>();
        // The clip is added after Reset, so the play has to look it up itself. It is switched off
        // first so that the check after PlayAnimation can only pass if the play turned it on.
        auto& clip = piece.GetObject().AddComponent<ClipRect>();
        clip.SetEnabled(false);
        piece.from = 1;
        piece.to = to;
        piece.PlayAnimation(0, 0.2f);
        EXPECT_TRUE(clip.Enabled());
        RunSeconds(0.2);
        EXPECT_FALSE(clip.Enabled());
        EXPECT_FLOAT_EQ(piece.GetObject().GetComponent<Image>()->fillAmount, to);
        EXPECT_EQ(piece.GetObject().ActiveSelf(), to != 0) << to;
    }
}

TEST_F(UIAnimationPiecesTest, OwnLengthsFollowTheSettings) {
    // IsUseOwnDuration does more than answer: it also computes duration from the present settings,
    // so it has to be called again after a change. One blink adds no time, giving 0.2 + 0.3 = 0.5.
    // Four blinks have three gaps of 0.1 s, giving 0.3 + 0.2 + 0.3 = 0.8. The fadeInDelay of 5
    // does not enter the sum.
    auto& in = Piece<AttributeInAnimation>("In");
    in.blinkTimes = 1;
    in.blinkDurationPerTime = 0.1f;
    in.durationStretch = 0.2f;
    in.duartionFadeIn = 0.3f;
    in.fadeInDelay = 5;
    EXPECT_TRUE(in.IsUseOwnDuration());
    EXPECT_FLOAT_EQ(in.duration, 0.5f);
    in.blinkTimes = 4;
    in.IsUseOwnDuration();
    EXPECT_FLOAT_EQ(in.duration, 0.8f);
    auto& out = Piece<AttributeOutAnimation>("Out");
    out.durationStretch = 0.25f;
    EXPECT_TRUE(out.IsUseOwnDuration());
    EXPECT_FLOAT_EQ(out.duration, 0.25f);
}

// A filled plate blinks its frame, stretches it open and fades its contents in; an empty plate keeps them hidden.
TEST_F(UIAnimationPiecesTest, AttributeInOpensTheShownFrame) {
    for (bool empty : {false, true}) {
        auto& piece = Piece<AttributeInAnimation>("Attribute");
        Object& own = piece.GetObject();
        for (const char* name : {"Empty", "Frame", "FadeInGroup"}) {
            Object& child = own.CreateChild(name);
            child.AddComponent<RectTransform>().SetSizeDelta({20, 40});
            child.AddComponent<CanvasGroup>();
        }
        // The active state of this child tells the piece which plate it has: active means an empty
        // one. It is set before Reset and the play, which pick the frame to open.
        own.Find("Empty")->SetActive(empty);
        piece.Reset();
        // An ASSERT rather than an EXPECT, because the lines below dereference these references.
        // Reset fills them from the children, so the children have to exist before it runs.
        ASSERT_TRUE(piece._emptyFrameGroup && piece._frame && piece._fadeGroup);
        EXPECT_EQ(piece.CollectRect().size(), 3u);
        piece.blinkTimes = 3;
        piece.blinkDurationPerTime = 0.1f;
        piece.durationStretch = 0.1f;
        piece.duartionFadeIn = 0.1f;
        piece.stretchTargetSize = {240, 40};
        // The length passed is 0, yet the phases take the times set above. Three blinks at 0.1 s
        // have two gaps, so the stretch begins after 0.2 s, and the extra frame below covers the
        // handover to it.
        piece.PlayAnimation(0, 0);
        RectTransform& frame = *(empty ? piece._emptyFrame : piece._frame);
        RunSeconds(0.2);
        world.RunFrame();
        RunSeconds(0.1);
        EXPECT_EQ(frame.sizeDelta, glm::vec2(240, 40)) << (empty ? "empty" : "filled");
        EXPECT_EQ(piece._fadeGroup->GetObject().ActiveSelf(), !empty);
        EXPECT_FLOAT_EQ(piece._fadeGroup->Alpha(), 1);
    }
}

TEST_F(UIAnimationPiecesTest, BarsRunToTheirValues) {
    auto& energy = Piece<EnergyBarAnimation>("Energy");
    // The bar has to be on the object before SetInitValue, which already writes to it.
    auto& bar = energy.GetObject().AddComponent<Bar>();
    energy.Reset();
    energy.SetInitValue(0, 200);
    EXPECT_EQ(bar.value, 0);
    int last = -1;
    // The callback gets the running amount as an integer, while the bar gets the share of the
    // maximum: 150 of 200 is 0.75.
    energy.SetData(150, [&](int v) { last = v; });
    energy.PlayAnimation(0, 0.2f);
    RunSeconds(0.2);
    EXPECT_EQ(last, 150);
    EXPECT_FLOAT_EQ(bar.value, 0.75f);
    energy.isReverse = true;
    energy.PlayAnimation(0, 0.2f);
    RunSeconds(0.2);
    EXPECT_EQ(last, 0) << "an out animation runs the bar to 0 whatever the value";

    auto& exp = Piece<ExpBarAnimation>("Exp");
    auto& expBar = exp.GetObject().AddComponent<Bar>();
    exp.Reset();
    // The arguments are the bounds of the band and then the value: (150 - 100) / (200 - 100) =
    // 0.5.
    exp.SetInitValue(100, 200, 150);
    EXPECT_FLOAT_EQ(expBar.value, 0.5f);
    int levelUps = 0;
    // From 150 to 250 the bar fills the band 100 to 200, crosses 200 once and goes on in the band
    // 200 to 300, where 250 is again 0.5. Start and end look the same on the bar, so the level-up
    // count is what proves that it passed through both bands.
    exp.SetData(150, 250, {{100, 200}, {200, 300}}, false, [&] { ++levelUps; });
    exp.PlayAnimation(0, 0.2f);
    RunSeconds(0.2);
    EXPECT_EQ(levelUps, 1);
    EXPECT_FLOAT_EQ(expBar.value, 0.5f);
    exp.PlayAnimation(0, 0.2f);
    RunSeconds(0.2);
    EXPECT_EQ(levelUps, 2) << "a replay runs the same bands again";
}

TEST_F(UIAnimationPiecesTest, TweenScaleResetsTheOtherAxes) {
    auto& piece = Piece<TweenScaleAnimation>("Bar");
    piece.Reset();
    // A scale of 3 on each axis shows what the play touches: y takes the from value, while x and z
    // go to 1 instead of keeping 3. This happens inside PlayAnimation, before a frame runs.
    piece.GetObject().transform.SetLocalScale({3, 3, 3});
    piece.direction = TweenScaleAnimation::eDirection::Vertical;
    piece.from = 0;
    piece.to = 2;
    piece.PlayAnimation(0, 0.1f);
    EXPECT_EQ(piece.GetObject().transform.LocalScale(), glm::vec3(1, 0, 1));
    RunSeconds(0.1);
    EXPECT_EQ(piece.GetObject().transform.LocalScale(), glm::vec3(1, 2, 1));
}

// The turn adds to the angle the element already has: clockwise takes degrees off, the other way adds them.
TEST_F(UIAnimationPiecesTest, RotateTurnsFromTheCurrentAngleEachWay) {
    // Both turns start at 10 degrees and cover 40: 10 - 40 = -30 clockwise, 10 + 40 = 50 the other
    // way.
    for (auto [clockwise, end] : {std::pair{true, -30.0f}, std::pair{false, 50.0f}}) {
        auto& piece = Piece<RotateUIAnimation>("Dial");
        piece.Reset();
        Transform& transform = piece.GetObject().transform;
        transform.SetLocalEulerAngles({0, 0, 10});
        // Deactivated on purpose, as PlayAnimation has to bring the object back before the turn
        // can be seen.
        piece.GetObject().SetActive(false);
        piece.degree = 40;
        piece.isClockWise = clockwise;
        piece.PlayAnimation(0, 0.2f);
        EXPECT_TRUE(piece.GetObject().ActiveSelf());
        RunSeconds(0.2);
        EXPECT_NEAR(glm::degrees(glm::eulerAngles(transform.LocalRotation()).z), end, 0.01f) << clockwise;
    }
}

TEST_F(UIAnimationPiecesTest, GrowthNumberCountsUpToTheShownNumber) {
    // Only a text made up of ASCII digits counts as a number here. Full-width digits and a
    // trailing letter both give 0, and the label then ends at "0" rather than at its old text.
    for (auto [shown, counted] : {std::pair{"1200", 1200}, std::pair{"１２", 0}, std::pair{"12a", 0}}) {
        auto& piece = Piece<GrowthNumberAnimation>("Number");
        auto& label = piece.GetObject().AddComponent<Label>();
        // The target number is read from the label, so the text must be in place before Reset and
        // the play, which overwrites it with "0" at once.
        label.text = shown;
        piece.Reset();
        piece.PlayAnimation(0, 0.3f);
        EXPECT_EQ(label.text, "0");
        // 0.15 s is 4.5 frames, which lround takes to 5. The two halves therefore run 10 frames,
        // one more than the 9 that 0.3 s needs, and the midway check is made just past the middle.
        RunSeconds(0.15);
        if (counted > 0) {
            int midway = std::stoi(label.text);
            EXPECT_GT(midway, 0);
            EXPECT_LT(midway, counted);
        }
        RunSeconds(0.15);
        EXPECT_EQ(label.text, std::to_string(counted)) << shown;
    }
}

TEST_F(UIAnimationPiecesTest, NarrowAndStretchClipWithTheirMasks) {
    auto& narrow = Piece<NarrowUIAnimation>("Narrow");
    auto& narrowClip = narrow.GetObject().AddComponent<ClipRect>();
    narrowClip.SetEnabled(false);
    narrow.Reset();
    EXPECT_TRUE(narrow.isReverse);
    // The height goes from 100 to 0 about the rect's centre, so the centre has to rise by half of
    // it, 50, for the top edge to stay in place.
    narrow.targetSize = {200, 0};
    narrow.PlayAnimation(0, 0.1f);
    RunSeconds(0.1);
    EXPECT_EQ(narrow.target->sizeDelta, glm::vec2(200, 0));
    EXPECT_EQ(narrow.target->anchoredPosition, glm::vec2(0, 50)) << "the top edge stays";
    EXPECT_FALSE(narrow.GetObject().ActiveSelf());
    EXPECT_TRUE(narrowClip.Enabled()) << "the narrowing leaves its mask on";

    auto& stretch = Piece<StretchUIAnimation>("Stretch");
    auto& stretchClip = stretch.GetObject().AddComponent<ClipRect>();
    stretch.Reset();
    // Only the origin is set. The end is the 200 by 100 the rect had at Reset, and the mask is off
    // again once that size is reached.
    stretch.originSize = {200, 0};
    stretch.PlayAnimation(0, 0.1f);
    EXPECT_EQ(stretch.target->sizeDelta, glm::vec2(200, 0));
    RunSeconds(0.1);
    EXPECT_EQ(stretch.target->sizeDelta, glm::vec2(200, 100));
    EXPECT_FALSE(stretchClip.Enabled());
}

// Each message is typed, held and cleared in turn, and the list starts again.
TEST_F(UIAnimationPiecesTest, InfomationTypesEachMessageInTurn) {
    Object& object = world.CreateObject("Ticker");
    auto& label = object.AddComponent<Label>();
    auto& ticker = object.AddComponent<InfomationAnimation>();
    ticker.Reset();
    ticker.contents = {{"<b>遠征</b>完了"}, {"補給"}};
    ticker.durationEach = 0.3f;
    ticker.delayEach = 0.2f;
    std::vector<std::string> shown;
    // 42 frames are 1.4 s. The run has to stop while the first message shows its first character
    // for the second time, since the expected list ends there. A change to durationEach, delayEach
    // or the messages needs this count and the list adapted together.
    for (int frame = 0; frame < 42; ++frame) {
        world.RunFrame();
        // Records a text only when it differs from the last one, so the list holds the steps and
        // not how many frames each lasted. Tags are not steps of their own: the opening one comes
        // with the first character, the closing one with the character after it.
        if (shown.empty() || shown.back() != label.text) {
            shown.push_back(label.text);
        }
    }
    // An open tag lasts to the end of what is shown, so a prefix is drawn as it will be.
    std::vector<std::string> expected{"",   "<b>遠", "<b>遠征", "<b>遠征</b>完", "<b>遠征</b>完了", "",
                                      "補", "補給",  "",        "<b>遠"};
    EXPECT_EQ(shown, expected);
}

TEST_F(UIAnimationPiecesTest, LoopFadeImageFadesOutAndInTheGivenTimes) {
    Object& object = world.CreateObject("Mark");
    auto& image = object.AddComponent<Image>();
    auto& loop = object.AddComponent<LoopFadeImage>();
    // One interval is a whole loop, 0.1 s out and 0.1 s in, so two loops end at 0.4 s.
    loop.interval = 0.2f;
    loop.loopTimes = 2;
    world.RunFrame(); // starts
    RunSeconds(0.1);
    EXPECT_NEAR(image.color.a, 0, 1e-4);
    RunSeconds(0.1);
    EXPECT_NEAR(image.color.a, 1, 1e-4);
    RunSeconds(0.1);
    EXPECT_NEAR(image.color.a, 0, 1e-4);
    // This reaches 0.5 s, where a third loop would be at its darkest. Alpha 1 there shows that the
    // fading has stopped.
    RunSeconds(0.2);
    EXPECT_NEAR(image.color.a, 1, 1e-4) << "after two loops it stays";
}

} // namespace
} // namespace zorvan
