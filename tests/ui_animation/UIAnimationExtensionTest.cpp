/*
 * Runs the helpers that animate rects, images, canvas groups and bars, and checks both ends of
 * each motion. A helper puts its target into the start state during the call, so tests read that
 * state before running time, then advance by the duration and read the end state. Completion
 * callbacks are tracked through captured locals, which shows whether, how often and in what order
 * they run. Rect gives the stretch tests known edges, and RecordingBar keeps the values that the
 * bar helpers send.
 */
#include "ui/animation/UIAnimationExtension.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "ui/animation/FilledBar.h"
#include "ui_animation/UIAnimationFixture.h"

namespace zorvan {
namespace {

/// A bar that remembers every value it was given.
class RecordingBar : public FilledBar {
public:
    std::vector<float> values;
    // Only records and does not pass the value on to FilledBar, so a test sees exactly what the
    // helper sent.
    void SetValue(float value) override { values.push_back(value); }
};

struct UIAnimationExtensionTest : UIAnimationFixture {
    /// A 200 by 100 rect at (10, 20).
    RectTransform& Rect(const std::string& name = "Rect") {
        Object& object = world.CreateObject(name);
        auto& rect = object.AddComponent<RectTransform>();
        // About its middle, the rect spans x from -90 to 110 and y from -30 to 70. The expected
        // positions in the stretch tests are worked out from these edges.
        rect.SetSizeDelta({200, 100});
        rect.SetAnchoredPosition({10, 20});
        return rect;
    }
};

using D = eStretchDirection;

// The rect starts at the origin size with the direction's edges where the laid-out rect has them, and ends laid
// out; an origin width (top to bottom) or height (left to right) of 0 keeps the laid-out one.
TEST_F(UIAnimationExtensionTest, StretchFromPresetsKeepTheFixedEdges) {
    struct Case {
        D direction;
        glm::vec2 origin;
        glm::vec2 startSize;
        glm::vec2 startPosition;
    };
    // A start position is the fixed edge plus or minus half the start size: left to right at width
    // 40 gives -90 + 20 = -70, and bottom to top at height 10 gives -30 + 5 = -25. The corner case
    // does this on both axes: 110 - 20 = 90 and 70 - 30 = 40. Across the direction of the stretch
    // the origin is not used, so BottomToTop stays 200 wide despite its 50.
    for (const Case& c : {
             Case{D::TopToBottom, {0, 0}, {200, 0}, {10, 70}},          // top edge at y 70
             Case{D::BottomToTop, {50, 10}, {200, 10}, {10, -25}},      // bottom edge at y -30
             Case{D::LeftToRight, {40, 0}, {40, 100}, {-70, 20}},       // left edge at x -90
             Case{D::RightToLeft, {40, 60}, {40, 100}, {90, 20}},       // right edge at x 110
             Case{D::CenterStretch, {40, 60}, {40, 60}, {10, 20}},      //
             Case{D::HorizontalStretch, {40, 60}, {40, 100}, {10, 20}}, //
             Case{D::RightTopToLeftBottom, {40, 60}, {40, 60}, {90, 40}},
         }) {
        RectTransform& rect = Rect();
        bool done = false;
        UIAnimationExtension::UIStretchFromAnimation(&rect, 0.2f, c.direction, c.origin, Ease::Linear, 0,
                                                     [&] { done = true; });
        // Checked before time runs: a rect that took its start state only on the next frame would
        // show at full size first.
        EXPECT_EQ(rect.sizeDelta, c.startSize) << EnumToString(c.direction);
        EXPECT_EQ(rect.anchoredPosition, c.startPosition) << EnumToString(c.direction);
        RunSeconds(0.2);
        EXPECT_TRUE(done);
        EXPECT_EQ(rect.sizeDelta, glm::vec2(200, 100));
        EXPECT_EQ(rect.anchoredPosition, glm::vec2(10, 20));
    }
    bool reported = false;
    UIAnimationExtension::UIStretchFromAnimation(nullptr, 0.2f, D::TopToBottom, {}, Ease::Linear, 0,
                                                 [&] { reported = true; });
    EXPECT_TRUE(reported) << "no target only reports completion";
}

TEST_F(UIAnimationExtensionTest, StretchToAndCollapseKeepTheirEdges) {
    RectTransform& rect = Rect();
    int finished = 0;
    // The height of 999 has no effect, because a left to right stretch changes only the width.
    UIAnimationExtension::UIStretchToAnimation(&rect, 0.1f, D::LeftToRight, {40, 999}, Ease::Linear, false,
                                               [&] { ++finished; });
    RunSeconds(0.1);
    EXPECT_EQ(rect.sizeDelta, glm::vec2(40, 100));
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(-70, 20)); // the left edge stays at -90
    EXPECT_FALSE(rect.GetObject().ActiveSelf());
    EXPECT_EQ(finished, 1);

    // Collapsing top to bottom to nothing leaves a line at the old top edge.
    RectTransform& other = Rect("Other");
    std::vector<std::string> order;
    UIAnimationExtension::ReverseStretchUI(
        &other, D::TopToBottom, 0.1f, 0.1f, Ease::Linear,
        [&] { order.push_back(other.GetObject().ActiveSelf() ? "on" : "off"); }, 0, 0, false);
    RunSeconds(0.1);
    EXPECT_EQ(other.sizeDelta, glm::vec2(200, 100)) << "waits for its delay";
    RunSeconds(0.1);
    EXPECT_EQ(other.sizeDelta, glm::vec2(200, 0));
    EXPECT_EQ(other.anchoredPosition, glm::vec2(10, 70));
    EXPECT_EQ(order, (std::vector<std::string>{"on"})) << "finishes before it is hidden";
    EXPECT_FALSE(other.GetObject().ActiveSelf());
}

TEST_F(UIAnimationExtensionTest, StretchUIGrowsAfterItsDelayAndSkipsAGoneTarget) {
    RectTransform& rect = Rect();
    bool finished = false;
    // The duration is 0.1 s and the delay 0.2 s. The rect waits hidden at zero height, with its
    // middle already at the final top edge: 20 + 300 / 2 = 170.
    UIAnimationExtension::StretchUI(&rect, D::TopToBottom, 0.1f, 0.2f, 300, 0, 0, 0, 0, 0, Ease::Linear, false,
                                    [&] { finished = true; });
    EXPECT_FALSE(rect.GetObject().ActiveSelf());
    EXPECT_EQ(rect.sizeDelta, glm::vec2(200, 0));
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(10, 170)); // the top of the final 300-high rect
    RunSeconds(0.2);
    EXPECT_TRUE(rect.GetObject().ActiveSelf());
    RunSeconds(0.1);
    EXPECT_EQ(rect.sizeDelta, glm::vec2(200, 300));
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(10, 20));
    EXPECT_TRUE(finished);

    RectTransform& gone = Rect("Gone");
    bool reported = false;
    UIAnimationExtension::StretchUI(&gone, D::CenterStretch, 0.1f, 0.1f, 0, 0, 10, 10, 0, 0, Ease::Linear, true,
                                    [&] { reported = true; });
    // The target goes away during the delay. The 0.3 s outlasts the delay and duration together,
    // and the callback still does not run, unlike a null target, which reports at once.
    world.Destroy(gone.GetObject());
    RunSeconds(0.3);
    EXPECT_FALSE(reported);
}

TEST_F(UIAnimationExtensionTest, GroupStretchKeepsTheSlotOfAnEmptyEntry) {
    RectTransform& first = Rect("First");
    RectTransform& third = Rect("Third");
    // Starts are 0.1 s apart by position in the list, so the third waits 0.2 s even though nothing
    // plays in the second slot.
    std::vector<Ref<RectTransform>> rects{Ref<RectTransform>(&first), Ref<RectTransform>(), Ref<RectTransform>(&third)};
    int completed = 0;
    UIAnimationExtension::GroupStretchUIAnimation(rects, D::VerticalStretch, 0.05f, 0.1f, {0, 0}, Ease::Linear,
                                                  [&] { ++completed; });
    EXPECT_EQ(first.sizeDelta.y, 0) << "the first starts at once";
    EXPECT_EQ(third.sizeDelta.y, 100);
    RunSeconds(0.1);
    EXPECT_EQ(third.sizeDelta.y, 100) << "the empty entry holds the second slot";
    RunSeconds(0.1);
    EXPECT_EQ(third.sizeDelta.y, 0) << "the third starts at 0.2 s";
    RunSeconds(0.1);
    EXPECT_EQ(third.sizeDelta.y, 100);
    // The callback runs once for each rect that is there, not once for the whole group and not for
    // the empty entry.
    EXPECT_EQ(completed, 2);
}

TEST_F(UIAnimationExtensionTest, BlinkTogglesAtOnceThenEveryPeriod) {
    Object& object = world.CreateObject("Line");
    auto& image = object.AddComponent<Image>();
    struct Case {
        int times;
        bool reverse;
        std::vector<float> alpha; // right after the call, then after each period
        bool completes;
    };
    // The first change happens inside the call, so five changes end after four periods and the
    // fifth period only shows that the last value holds. Zero changes leave the alpha at 0.5 and
    // report no completion.
    for (const Case& c : {Case{5, false, {1, 0, 1, 0, 1, 1}, true}, Case{3, true, {0, 1, 0, 0}, true},
                          Case{0, false, {0.5f, 0.5f}, false}}) {
        // Starting from 0.5, which a blink does not set, makes an untouched alpha easy to tell
        // from a changed one.
        image.color.a = 0.5f;
        bool completed = false;
        UIAnimationExtension::BlinkAnimation(image, c.times, 0.1f, c.reverse, [&] { completed = true; });
        std::vector<float> seen{image.color.a};
        for (size_t i = 1; i < c.alpha.size(); ++i) {
            RunSeconds(0.1);
            seen.push_back(image.color.a);
        }
        EXPECT_EQ(seen, c.alpha) << c.times << (c.reverse ? " reversed" : "");
        EXPECT_EQ(completed, c.completes) << c.times;
    }

    // The operation screen's line: five changes 0.025 s apart, over 0.1 s.
    auto& group = object.AddComponent<CanvasGroup>();
    // At 40 frames a second one frame is exactly one period of 0.025 s, so each frame brings one
    // change.
    SetFrameRate(40);
    std::vector<float> seen;
    bool completed = false;
    UIAnimationExtension::GroupBlinkAnimation(group, 5, 0.025f, false, [&] { completed = true; });
    seen.push_back(group.Alpha());
    for (int i = 0; i < 4; ++i) {
        // Completion must come with the fifth change, on the fourth frame, and not one period
        // later.
        EXPECT_FALSE(completed);
        world.RunFrame();
        seen.push_back(group.Alpha());
    }
    EXPECT_EQ(seen, (std::vector<float>{1, 0, 1, 0, 1}));
    EXPECT_TRUE(completed);
}

TEST_F(UIAnimationExtensionTest, FadesHideOnlyWhenTheyEndAtZero) {
    for (float to : {0.0f, 0.5f}) {
        Object& object = world.CreateObject("Mark");
        auto& image = object.AddComponent<Image>();
        UIAnimationExtension::FadeAnimation(image, 0.1f, 1, to, Ease::Linear, false);
        // The start alpha is applied during the call, before a frame runs.
        EXPECT_EQ(image.color.a, 1);
        Object& groupObject = world.CreateObject("Group");
        auto& group = groupObject.AddComponent<CanvasGroup>();
        UIAnimationExtension::GroupFadeAnimation(group, 0.1f, 1, to, Ease::Linear);
        RunSeconds(0.1);
        EXPECT_FLOAT_EQ(image.color.a, to);
        // Ending at 0 switches the object off; ending at 0.5 leaves it on, since there is still
        // something to see.
        EXPECT_EQ(object.ActiveSelf(), to != 0) << to;
        EXPECT_EQ(groupObject.ActiveSelf(), to != 0) << to;
    }
}

TEST_F(UIAnimationExtensionTest, ExpBarCrossesLevelBands) {
    struct Case {
        int begin, end;
        UIAnimationExtension::LevelBands bands;
        bool isMaxLevel;
        int levelUps;
        float last;
    };
    // From 50 to 250 the bar passes 100 and 200, which makes two level-ups, and stops half way
    // through the band from 200 to 300. From 10 to 40 it stays in one band and ends at 40 / 100 =
    // 0.4.
    for (const Case& c :
         {Case{50, 250, {{0, 100}, {100, 200}, {200, 300}}, false, 2, 0.5f},
          Case{50, 100, {{0, 100}, {100, 200}}, true, 1, 1.0f},
          // Past the top level's start the bar holds full and counts that level once.
          Case{50, 180, {{0, 100}, {100, 200}}, true, 1, 1.0f}, Case{10, 40, {{0, 100}}, false, 0, 0.4f}}) {
        Object& object = world.CreateObject("Bar");
        auto& bar = object.AddComponent<RecordingBar>();
        int levelUps = 0;
        bool completed = false;
        UIAnimationExtension::ExpBarAnimation(
            bar, c.begin, c.end, 0.3f, c.bands, c.isMaxLevel, [&] { ++levelUps; }, [&] { completed = true; });
        RunSeconds(0.3);
        EXPECT_TRUE(completed);
        EXPECT_EQ(levelUps, c.levelUps) << c.begin << " to " << c.end;
        // Stops the test here if nothing was sent, because back() on an empty vector is undefined.
        ASSERT_FALSE(bar.values.empty());
        EXPECT_FLOAT_EQ(bar.values.back(), c.last) << c.begin << " to " << c.end;
    }
    Object& object = world.CreateObject("Bar");
    auto& bar = object.AddComponent<RecordingBar>();
    bool completed = false;
    // The level-up callback is empty here, which is fine because without bands there is no level
    // to gain.
    UIAnimationExtension::ExpBarAnimation(bar, 0, 10, 0.3f, {}, false, {}, [&] { completed = true; });
    EXPECT_TRUE(completed) << "no bands: done at once";
    EXPECT_TRUE(bar.values.empty());
}

// Each level gained flashes alike: half way through, the graphic shows partly faded and partly grown, the second
// time as the first, and it rests hidden at its own size and alpha between them. A flash given while one runs starts
// afresh.
TEST_F(UIAnimationExtensionTest, EveryLevelUpFlashesAlike) {
    Object& object = world.CreateObject("FrameCopy");
    auto& image = object.AddComponent<Image>();
    // The graphic rests hidden between flashes, so it starts hidden here as well.
    object.SetActive(false);
    for (int flash = 1; flash <= 2; ++flash) {
        // Adds the number of the flash to failure messages, to tell the first from the second.
        SCOPED_TRACE(flash);
        UIAnimationExtension::LevelUpEffect(image, 0.2f, 1.2f);
        RunSeconds(0.1);
        EXPECT_TRUE(object.ActiveSelf());
        // The bounds lie well inside the full ranges, alpha 0 to 1 and scale 1 to 1.2, so they
        // show the effect under way without fixing its curve.
        EXPECT_GT(image.color.a, 0.1f);
        EXPECT_LT(image.color.a, 0.9f);
        EXPECT_GT(object.transform.LocalScale().x, 1.02f);
        EXPECT_LT(object.transform.LocalScale().x, 1.18f);
        RunSeconds(0.2);
        EXPECT_FALSE(object.ActiveSelf());
        // Size and alpha are back to 1 although the object is hidden. If they stayed at their end
        // values, the next flash would start from there and look different.
        EXPECT_FLOAT_EQ(image.color.a, 1);
        EXPECT_FLOAT_EQ(object.transform.LocalScale().x, 1);
    }
    UIAnimationExtension::LevelUpEffect(image, 0.2f, 1.2f);
    RunSeconds(0.1);
    // Called half way through the first flash: the new call must drop the grown and faded state at
    // once, before a frame runs.
    UIAnimationExtension::LevelUpEffect(image, 0.2f, 1.2f);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_FLOAT_EQ(object.transform.LocalScale().x, 1);
    // Long enough for both flashes to have ended, so a leftover from the first would show in the
    // final state.
    RunSeconds(0.3);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(image.color.a, 1);
}

TEST_F(UIAnimationExtensionTest, EnergyBarTellsEveryWholeNumber) {
    Object& object = world.CreateObject("Bar");
    auto& bar = object.AddComponent<RecordingBar>();
    std::vector<int> numbers;
    // Goes from 0 to 5 on a bar that is full at 10, so it ends at 5 / 10 = 0.5. The callback gets
    // each whole number once, both ends included, however many frames fall between them.
    UIAnimationExtension::EnergyBarAnimation(bar, 5, 0, 10, 0.5f, [&](int v) { numbers.push_back(v); });
    RunSeconds(0.5);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(bar.values.back(), 0.5f);
}

TEST_F(UIAnimationExtensionTest, ImageStretchPicksTheFillAndRuns) {
    Object& object = world.CreateObject("Gauge");
    auto& image = object.AddComponent<Image>();
    object.SetActive(false);
    // The last argument chooses the way: false fills from 0 to 1, and true empties from 1 to 0, as
    // the second call does.
    UIAnimationExtension::ImageStretch(image, 0.1f, UIAnimationExtension::eImageStretch::TopToBottom, Ease::Linear,
                                       false);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(image.type, Image::Type::Filled);
    EXPECT_EQ(image.fillMethod, Image::FillMethod::Vertical);
    EXPECT_EQ(image.fillOrigin, 1);
    EXPECT_EQ(image.fillAmount, 0);
    RunSeconds(0.1);
    EXPECT_EQ(image.fillAmount, 1);
    // The image still has the vertical fill of the first call, so this also shows that the method
    // is set anew on each call.
    UIAnimationExtension::ImageStretch(image, 0.1f, UIAnimationExtension::eImageStretch::Counterclockwise, Ease::Linear,
                                       true);
    EXPECT_EQ(image.fillMethod, Image::FillMethod::Radial360);
    EXPECT_FALSE(image.fillClockwise);
    RunSeconds(0.1);
    EXPECT_EQ(image.fillAmount, 0);
}

} // namespace
} // namespace zorvan
