/*
 * Drives toggles, a slider and a button with simulated taps and with calls from code, and checks
 * what their listeners hear and in what order. The fixture puts each control on an image under one
 * canvas, and `Tap` turns a canvas point into a press and release of pointer 0. Pointer handlers
 * run inside those calls, while the group's first choice and the button's tint need `RunFrame`.
 * Listeners write into local lists, so the order of reports can be compared exactly.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

// A component placed after a toggle on its object that reads the toggle when the same click reaches it, as the
// filter rows of the list screens do.
class ReadsToggleOnClick : public Component, public PointerClickHandler {
public:
    // One entry for each click that reached this object, holding the toggle's state at that
    // moment.
    std::vector<bool> seen;
    void OnPointerClick(PointerEvent&) override { seen.push_back(GetComponent<Toggle>()->IsOn()); }
};

struct ControlTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    EventSystem input{world};
    Canvas* canvas = nullptr;

    void SetUp() override {
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize({1920, 1080});
    }

    template <typename T>
    T& Add(const std::string& name, glm::vec2 position, glm::vec2 size = {200, 100}) {
        Object& object = canvas->GetObject().CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        // The image gives the control a graphic that the pointer can hit, and it must be there
        // before the control that works with it.
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }

    // Canvas point to screen pixel (the canvas is 1920 by 1080 pixels here).
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return {960 + canvasPoint.x, 540 - canvasPoint.y}; }

    // Press and release at one spot, with no frame in between. The pointer stays there afterwards,
    // so the control under it can remain highlighted.
    void Tap(glm::vec2 canvasPoint) {
        input.PointerDown(0, Screen(canvasPoint));
        input.PointerUp(0, Screen(canvasPoint));
    }
};

TEST_F(ControlTest, ToggleFlipsBeforeLaterHandlersAndGroupKeepsOneOn) {
    Toggle& first = Add<Toggle>("First", {-300, 0});
    // Added after the toggle, which puts its click handler behind the toggle's own.
    auto& reader = first.GetObject().AddComponent<ReadsToggleOnClick>();
    Toggle& second = Add<Toggle>("Second", {300, 0});
    ToggleGroup& group = canvas->GetObject().AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    first.onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("first ") + (on ? "on" : "off")); });
    second.onValueChanged.AddListener(
        [&](bool on) { changes.push_back(std::string("second ") + (on ? "on" : "off")); });
    std::vector<std::string> taps;
    first.onTapped.AddListener([&](bool on) { taps.push_back(std::string("first ") + (on ? "on" : "off")); });
    second.onTapped.AddListener([&](bool on) { taps.push_back(std::string("second ") + (on ? "on" : "off")); });
    first.SetGroup(&group);
    second.SetGroup(&group);
    world.RunFrame(); // the group starts and switches its first toggle on
    EXPECT_TRUE(first.IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"first on"}));

    changes.clear();
    Tap({300, 0});
    EXPECT_TRUE(second.IsOn());
    EXPECT_FALSE(first.IsOn());
    // The group switches the old toggle off before the new one reports, so at "second on" no other
    // toggle is still on.
    EXPECT_EQ(changes, (std::vector<std::string>{"first off", "second on"}));
    EXPECT_EQ(taps, (std::vector<std::string>{"second on"})) << "only the tapped toggle reports a tap";

    changes.clear();
    Tap({300, 0});
    EXPECT_TRUE(second.IsOn()) << "the one toggle on stays on when the group allows none off";
    EXPECT_TRUE(changes.empty());
    // These two calls move the choice to the first toggle and back again. The values do change,
    // but only a pointer may add to `taps`.
    first.SetIsOn(true);
    second.SetIsOn(true);
    EXPECT_EQ(taps, (std::vector<std::string>{"second on"})) << "a tap that changes nothing and code report no tap";

    group.allowSwitchOff = true;
    Tap({-300, 0});
    Tap({-300, 0});
    // The first tap switches the toggle on and the second switches it off, which the group now
    // allows. A reader running ahead of the flip would have seen the opposite values.
    EXPECT_EQ(reader.seen, (std::vector<bool>{true, false})) << "the later handler sees the state after the flip";

    first.GetObject().AddComponent<CanvasGroup>().interactable = false;
    // The toggle is off at this point, so a tap that got through would have switched it on.
    Tap({-300, 0});
    EXPECT_FALSE(first.IsOn()) << "a group that switches interaction off stops the toggle";
}

TEST_F(ControlTest, SliderReportsCodeSetsReentrantlyInWholeSteps) {
    Slider& slider = Add<Slider>("Volume", {0, 0}, {1000, 40});
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<std::string> heard;
    // The first listener moves the slider on from 3, inside the report of 3 (as a mute button does).
    slider.onValueChanged.AddListener([&](float value) {
        heard.push_back("a" + std::to_string(int(value)));
        if (value == 3) {
            slider.SetValue(7);
        }
    });
    slider.onValueChanged.AddListener([&](float value) { heard.push_back("b" + std::to_string(int(value))); });

    // 2.6 is rounded to 3 before it is stored and reported.
    slider.SetValue(2.6f);
    EXPECT_EQ(slider.Value(), 7);
    // Setting 7 inside the report of 3 runs a whole nested report, a7 and b7, before the outer one
    // goes on to b3. A listener can thus hear an old value last; `Value()` holds the current one.
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "a7", "b7", "b3"}));

    heard.clear();
    // 7.2 rounds to 7, which is already the value, so nothing is reported.
    slider.SetValue(7.2f);
    slider.SetValueWithoutNotify(1);
    EXPECT_TRUE(heard.empty()) << "an equal value and a silent set report nothing";
    EXPECT_EQ(slider.Value(), 1);

    // Values outside the range are held at its ends, 0 and 10.
    slider.SetValue(-4);
    EXPECT_EQ(slider.Value(), 0);
    slider.SetValue(40);
    EXPECT_EQ(slider.Value(), 10);

    // A press on the track, 80 % of the way along, jumps there.
    heard.clear();
    // The track runs from -500 to 500, so x = 300 lies at 800 / 1000 = 0.8 of it, which is 8 on a
    // range of 0 to 10.
    input.PointerDown(0, Screen({300, 0}));
    input.PointerUp(0, Screen({300, 0}));
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_EQ(heard, (std::vector<std::string>{"a8", "b8"}));
}

TEST_F(ControlTest, ButtonClicksOnlyWhileUsableAndShowsItsState) {
    Button& button = Add<Button>("Start", {0, 0});
    Image& image = *button.GetComponent<Image>();
    image.color = Color::Hex(0xFFAF3CFF);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    world.RunFrame();

    input.PointerDown(0, Screen({0, 0}));
    // The state changes within the press itself, without waiting for a frame.
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    input.PointerUp(0, Screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // The tint is applied over frames, so a few must run before the colour is read.
    world.RunFrame();
    world.RunFrame();
    world.RunFrame();
    world.RunFrame();
    // The tint multiplies the button's own colour, channel by channel.
    Color disabled = Color::Hex(0xFFAF3CFF) * button.colors.disabledColor;
    EXPECT_NEAR(image.color.a, disabled.a, 0.01f) << "the disabled tint covers the button's own colour";
    EXPECT_NEAR(image.color.g, disabled.g, 0.01f);

    // The button's own colour may change while it is tinted; the tint goes on top of the new one.
    image.color = Color::Hex(0x00FFFFFF);
    button.SetInteractable(true);
    input.PointerMove(0, Screen({800, 400})); // the mouse leaves, so the button is no longer highlighted
    for (int i = 0; i < 5; ++i) {
        world.RunFrame();
    }
    // Compared exactly: the button has to give back the colour set while it was tinted, neither
    // the earlier one nor a product with the tint.
    EXPECT_EQ(image.color, Color::Hex(0x00FFFFFF));

    canvas->GetObject().AddComponent<CanvasGroup>().interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << "a canvas group above switches the button off";
    // The button's own flag is still on; the state also takes in the groups above it.
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
}

} // namespace
} // namespace zorvan
