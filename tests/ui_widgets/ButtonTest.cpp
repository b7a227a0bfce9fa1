/*
 * Drives a tap button and a press-and-hold component with simulated pointer input, then compares
 * the clicks, sounds and log lines that come out. Each fixture builds its widget on the shared
 * WidgetFixture and counts callbacks through listeners that capture the fixture. The tests set the
 * inherited screenChanging flag, which closes the input gate, or the widget's own switches before
 * they press. Time is advanced with Frames and Hold, so the order of pointer calls and frames is
 * part of what each case means.
 */
#include "WidgetFixture.h"
#include "engine/text/Label.h"
#include "ui/widgets/ClickEventWithLongPress.h"
#include "ui/widgets/CommonButton.h"

namespace zorvan {
namespace {

using Kerzo::ClickEventWithLongPress;
using Kerzo::CommonButton;

struct ButtonTest : testing::WidgetFixture {
    CommonButton* button = nullptr;
    Label* caption = nullptr;
    int clicks = 0;

    void SetUp() override {
        WidgetFixture::SetUp();
        Object& object = AddBox("Button", {0, 0});
        Object& text = object.CreateChild("Label");
        text.AddComponent<RectTransform>();
        caption = &text.AddComponent<Label>();
        // The colour is set before the button component is added and before the first frame,
        // because the grey-out test expects exactly this colour back once the button is
        // interactable again.
        caption->color = Color::Hex(0x06182BFF);
        button = &object.AddComponent<CommonButton>();
        button->onClick.AddListener([this] { ++clicks; });
        Frames();
    }
};

TEST_F(ButtonTest, TheGateComesFirstThenTheSwitchThenTheSound) {
    struct Case {
        const char* name;
        bool screenChanging;
        bool ignoreInteractable;
        bool isEnabled;
        eSE seId;
        std::vector<eSE> heard;
        int clicks;
        bool blockedLine;
    };
    // The rows fix the order of the checks. A closed gate gives no sound and one blocked line,
    // even when the button is also switched off, so the gate is asked before isEnabled. With the
    // gate open, a switched-off button plays ClickError and raises no click. The silent row
    // expects eSE::None in the list, so the sound request is still made with that value.
    const Case cases[] = {
        {"open gate", false, false, true, eSE::ClickOK, {eSE::ClickOK}, 1, false},
        {"screen change under way", true, false, true, eSE::ClickOK, {}, 0, true},
        {"relaxed gate during a screen change", true, true, true, eSE::ClickOK, {eSE::ClickOK}, 1, false},
        {"switched off", false, false, false, eSE::ClickOK, {eSE::ClickError}, 0, false},
        {"switched off behind a closed gate", true, false, false, eSE::ClickOK, {}, 0, true},
        {"silent button", false, false, true, eSE::None, {eSE::None}, 1, false},
        {"own sound", false, false, true, eSE::UIOpen, {eSE::UIOpen}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One button serves every row, so the recordings are emptied and all four settings written
        // again each time; otherwise a sound or blocked line from an earlier row would be counted
        // here.
        sounds.clear();
        infoLines.clear();
        clicks = 0;
        screenChanging = c.screenChanging;
        button->ignoreInteractable = c.ignoreInteractable;
        button->isEnabled = c.isEnabled;
        button->seId = c.seId;
        Tap({0, 0});
        EXPECT_EQ(sounds, c.heard);
        EXPECT_EQ(clicks, c.clicks);
        // Comparing the count with 1 or 0, not just testing for presence, also catches a line
        // logged twice.
        EXPECT_EQ(Count("multiple click, blocked"), c.blockedLine ? 1 : 0);
    }
}

TEST_F(ButtonTest, CallClickAlwaysUsesTheStrictGate) {
    // With these same two flags a tap gets through, as the "relaxed gate" row above shows;
    // CallClick is blocked all the same, because it does not honour ignoreInteractable.
    button->ignoreInteractable = true;
    screenChanging = true;
    button->CallClick();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Count("multiple click, blocked"), 1);
    screenChanging = false;
    button->CallClick();
    EXPECT_EQ(clicks, 1);
    // Two calls leave one sound: the blocked call adds nothing to the list.
    EXPECT_EQ(sounds, (std::vector<eSE>{eSE::ClickOK}));
}

TEST_F(ButtonTest, CaptionGreysWithTheInteractableFlagOnly) {
    const Color own = Color::Hex(0x06182BFF);
    EXPECT_EQ(caption->color, own);
    button->SetInteractable(false);
    Frames();
    // The colour is compared after a frame has run, since the caption is allowed one frame to
    // follow the flag.
    EXPECT_EQ(caption->color, button->colors.disabledColor) << "greyed within a frame";
    sounds.clear();
    Tap({0, 0});
    // A tap on a non-interactable button is answered like one on a button with isEnabled off:
    // error sound, no click. The two differ in the caption, which greys here but keeps its colour
    // in the isEnabled case below.
    EXPECT_EQ(sounds, (std::vector<eSE>{eSE::ClickError}));
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Frames();
    EXPECT_EQ(caption->color, own) << "back to the colour it had when it was made";
    button->isEnabled = false;
    Frames();
    EXPECT_EQ(caption->color, own) << "a button switched off by isEnabled looks as usual";
    EXPECT_EQ(button->label(), caption);
}

struct LongPressTest : testing::WidgetFixture {
    ClickEventWithLongPress* press = nullptr;
    Object* indicator = nullptr;
    Image* fill = nullptr;
    int clicks = 0;
    int longClicks = 0;

    void SetUp() override {
        WidgetFixture::SetUp();
        Object& object = AddBox("Plate", {0, 0});
        indicator = &AddBox("Indicator", {0, 0}, {80, 80}, &object);
        fill = indicator->GetComponent<Image>();
        // The indicator lies over the middle of the plate, where the tests press, so its image is
        // kept out of hit testing and the pointer reaches the plate.
        fill->raycastTarget = false;
        indicator->SetActive(false);
        press = &object.AddComponent<ClickEventWithLongPress>();
        press->longPressObject = Ref<Object>(indicator);
        press->longPressFillImage = Ref<Image>(fill);
        press->onClick.AddListener([this] { ++clicks; });
        press->onLongClick.AddListener([this] { ++longClicks; });
        Frames();
    }
};

TEST_F(LongPressTest, TapsLongPressesAndMovesByTheirThresholds) {
    struct Case {
        const char* name;
        double held;
        float moved;
        int clicks;
        int longClicks;
    };
    // Held time picks the outcome: 0.1 s is a click, 0.7 s a long click, and 0.4 s falls between
    // the two limits and raises neither. Movement cancels both kinds, and the limit is inclusive:
    // 10 pixels still clicks, 11 does not.
    const Case cases[] = {
        {"tap", 0.1, 0, 1, 0},
        {"between the thresholds", 0.4, 0, 0, 0},
        {"long press", 0.7, 0, 0, 1},
        {"moved 11 pixels", 0.1, 11, 0, 0},
        {"moved 11 pixels and held", 0.7, 11, 0, 0},
        {"moved exactly 10 pixels", 0.1, 10, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = longClicks = 0;
        input.PointerDown(0, Screen({0, 0}));
        Frames(1, 0.01);
        input.PointerMove(0, Screen({c.moved, 0}));
        // The frame before the move already used 0.01 s, so the rest is subtracted here: the tap
        // row runs 0.01 + 0.09 = 0.1 s in total.
        Hold(c.held - 0.01);
        input.PointerUp(0, Screen({c.moved, 0}));
        // A 1 ms frame lets the release be handled while adding almost nothing to the held time.
        Frames(1, 0.001);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(longClicks, c.longClicks);
        EXPECT_FALSE(indicator->ActiveSelf()) << "the indicator is hidden once the press is over";
        Frames(3);
    }
}

TEST_F(LongPressTest, LongPressFiresOnceAtTheThresholdAndTheIndicatorFillsLinearly) {
    input.PointerDown(0, Screen({0, 0}));
    Hold(0.2);
    EXPECT_FALSE(indicator->ActiveSelf()) << "nothing shows during a tap's time";
    Hold(0.1);
    EXPECT_TRUE(indicator->ActiveSelf());
    // The fill runs from 0.2 s to 0.6 s, so at 0.3 s it is (0.3 - 0.2) / 0.4 = 0.25, at 0.5 s it
    // is 0.75 and at 0.59 s it is 0.975. The tolerance of 0.03 covers that last value against 1.0
    // and the rounding to whole frames.
    EXPECT_NEAR(fill->fillAmount, 0.25f, 0.03f);
    Hold(0.2);
    EXPECT_NEAR(fill->fillAmount, 0.75f, 0.03f);
    Hold(0.09);
    EXPECT_NEAR(fill->fillAmount, 1.0f, 0.03f);
    EXPECT_EQ(longClicks, 0);
    Hold(0.02);
    EXPECT_EQ(longClicks, 1) << "raised at 0.6 s, before the release";
    EXPECT_FALSE(indicator->ActiveSelf());
    // Holding on well past the threshold and then releasing shows that the long click does not
    // repeat and that the release is not taken for a tap as well.
    Hold(0.5);
    input.PointerUp(0, Screen({0, 0}));
    Frames(2);
    EXPECT_EQ(longClicks, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(LongPressTest, AClosedGateRaisesNeither) {
    // The gate stays closed for the whole test, so the short press and the 0.7 s press are both
    // refused; with an open gate they would raise one click and one long click.
    screenChanging = true;
    Tap({0, 0});
    Frames(1, 0.01);
    input.PointerDown(0, Screen({0, 0}));
    Hold(0.7);
    input.PointerUp(0, Screen({0, 0}));
    Frames();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(longClicks, 0);
}

} // namespace
} // namespace zorvan
