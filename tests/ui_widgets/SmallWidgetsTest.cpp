/*
 * Covers a set of small, separate widgets: bars, stars, a scroll area, switch rows and the debug
 * menu. Each test builds its widget directly on the shared canvas, uses it through its methods or
 * simulated taps and drags, and checks sizes, colours, active flags and callbacks. Several
 * components take what they need from their surroundings when they are added or started, so the
 * order of building the objects matters. The fixture's screenChanging flag and recorded sounds are
 * used where input goes through the gate.
 */
#include "WidgetFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"
#include "engine/render/components/Camera.h"
#include "engine/text/Label.h"
#include "ui/widgets/DebugManager.h"
#include "ui/widgets/DebugMenuButton.h"
#include "ui/widgets/FilledBarFollowObject.h"
#include "ui/widgets/FilledBarHelper.h"
#include "ui/widgets/MultiSelectSwitchButton.h"
#include "ui/widgets/RarityController.h"
#include "ui/widgets/SwitchButton.h"
#include "ui/widgets/TiledImageSlider.h"
#include "ui/widgets/ZorvanScrollRect.h"

namespace zorvan {
namespace {

using SmallWidgetsTest = testing::WidgetFixture;

TEST_F(SmallWidgetsTest, FilledBarTakesTheGradientAtItsValue) {
    Object& object = AddBox("Bar", {0, 0});
    Image& image = *object.GetComponent<Image>();
    image.type = Image::Type::Filled;
    auto& bar = object.AddComponent<FilledBarHelper>();
    // The gradient runs from red at 0 to green at 1, so at 0.25 it gives red 1 - 0.25 = 0.75 and
    // green 0.25.
    bar.gradientColor.keys = {{0, Color{1, 0, 0, 1}}, {1, Color{0, 1, 0, 1}}};
    bar.SetValue(0.25f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(image.color.r, 0.75f);
    EXPECT_FLOAT_EQ(image.color.g, 0.25f);
    bar.useGradient = false;
    bar.solidColor = Color::Hex(0xFFAF3CFF);
    // Without an argument the bar is refreshed from its current settings, which is how the switch
    // to solidColor reaches the image.
    bar.SetValue();
    EXPECT_EQ(image.color, Color::Hex(0xFFAF3CFF));
}

TEST_F(SmallWidgetsTest, RarityShowsThatManyStars) {
    Object& row = canvas->GetObject().CreateChild("Stars");
    row.AddComponent<RectTransform>();
    for (int i = 0; i < 5; ++i) {
        AddBox("Star" + std::to_string(i), {40.0f * i, 0}, {32, 32}, &row);
    }
    auto& rarity = row.AddComponent<RarityController>();
    // The test does not fill starList itself, so the controller has to collect the stars on being
    // added; that is why the boxes are created first.
    ASSERT_EQ(rarity.starList.size(), 5u);
    // Values outside the row are clamped: -1 shows none and 7 shows five. The sequence goes down
    // as well as up, for instance from 3 to 0 and from 7 to 1, so stars must also be switched off
    // again.
    const std::pair<int, int> cases[] = {{3, 3}, {0, 0}, {-1, 0}, {5, 5}, {7, 5}, {1, 1}};
    for (auto [value, shown] : cases) {
        rarity.SetRarity(value);
        int count = 0;
        for (int i = 0; i < 5; ++i) {
            bool active = rarity.starList[static_cast<size_t>(i)]->ActiveSelf();
            count += active ? 1 : 0;
            // Checking each star and not just the total makes sure the lit ones are the first in
            // the row.
            EXPECT_EQ(active, i < shown) << "rarity " << value << ", star " << i;
        }
        EXPECT_EQ(count, shown);
    }
}

TEST_F(SmallWidgetsTest, TiledSliderShortensOneSide) {
    Object& object = AddBox("Gauge", {0, 0}, {400, 40});
    auto& slider = object.AddComponent<TiledImageSlider>();
    auto& rect = *object.GetComponent<RectTransform>();
    slider.direction = TiledImageSlider::eDirection::Vertical;
    slider.SetPercentage(0.5f);
    EXPECT_EQ(rect.sizeDelta, glm::vec2(400, 20));
    slider.direction = TiledImageSlider::eDirection::Horizontal;
    // Each call starts from the full 400 by 40: the width becomes 400 * 0.25 = 100 and the height
    // returns to 40. Measured from the previous result, the height would have stayed at 20.
    slider.SetPercentage(0.25f);
    EXPECT_EQ(rect.sizeDelta, glm::vec2(100, 40)) << "measured against the full size, not the last one";
}

TEST_F(SmallWidgetsTest, BarOnACameraCanvasIsPlacedOnlyWhenItsTargetMoves) {
    Object& eye = world.CreateObject("Camera");
    eye.transform.SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    canvas->renderMode = Canvas::RenderMode::Camera;
    Object& ship = world.CreateObject("Ship");
    Object& object = AddBox("Hp", {0, 0}, {120, 16});
    auto& bar = object.AddComponent<FilledBarFollowObject>();
    bar.target = Ref<Object>(&ship);
    bar.offset = {0, 60};
    // Neither the camera nor the canvas was assigned, so StartTrace has to find both by itself;
    // they must exist before the call.
    bar.StartTrace();
    EXPECT_EQ(bar.targetCamera.Get(), &camera);
    EXPECT_EQ(bar.canvas.Get(), canvas);
    Frames();
    glm::vec3 placed = object.transform.LocalPosition();
    EXPECT_NEAR(placed.x, 0, 0.01);
    // The ship stands at the origin, which projects to the middle of the canvas, so the bar ends
    // up at its offset of (0, 60).
    EXPECT_NEAR(placed.y, 60, 0.01);
    // The bar is moved by hand to a marker position. Any new projection would overwrite it, so
    // finding it unchanged shows that an unmoved target causes no work.
    object.transform.SetLocalPosition({500, 500, 0});
    Frames(3);
    EXPECT_EQ(object.transform.LocalPosition(), glm::vec3(500, 500, 0)) << "a target that stays is not projected again";
    ship.transform.SetLocalPosition({1, 0, 0});
    Frames();
    EXPECT_GT(object.transform.LocalPosition().x, 0);
    EXPECT_NEAR(object.transform.LocalPosition().y, 60, 0.01);
}

TEST_F(SmallWidgetsTest, BarWithoutACameraSaysSo) {
    Object& object = AddBox("Hp", {0, 0});
    auto& bar = object.AddComponent<FilledBarFollowObject>();
    bar.StartTrace();
    EXPECT_EQ(Log::ErrorCount(), 1);
    // The error was expected, so the counter is put back to zero and does not look like a failure
    // to whatever reads it next.
    Log::ResetErrorCount();
}

TEST_F(SmallWidgetsTest, ScrollDragStartsOnlyThroughAnOpenGate) {
    Object& object = AddBox("Scroll", {0, 0}, {400, 400});
    Object& content = object.CreateChild("Content");
    auto& contentRect = content.AddComponent<RectTransform>();
    // The content is 2000 high in a view of 400, which leaves ample room for the distances dragged
    // below.
    contentRect.SetSizeDelta({400, 2000});
    auto& scroll = object.AddComponent<ZorvanScrollRect>();
    scroll.content = Ref<RectTransform>(&contentRect);
    scroll.horizontal = false;
    Frames();
    float start = contentRect.anchoredPosition.y;

    screenChanging = true;
    input.PointerDown(0, Screen({0, 0}));
    input.PointerMove(0, Screen({0, 60}));
    // The gate opens again in the middle of the drag, yet the rest is still ignored: the decision
    // falls when the drag begins and holds until the release.
    screenChanging = false;
    input.PointerMove(0, Screen({0, 120}));
    input.PointerUp(0, Screen({0, 120}));
    Frames();
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition.y, start) << "begun behind a closed gate: ignored to its end";

    input.PointerDown(0, Screen({0, 0}));
    input.PointerMove(0, Screen({0, 60}));
    screenChanging = true;
    input.PointerMove(0, Screen({0, 160}));
    // The drag begins with the move to 60, so just the way from 60 to 160 scrolls the content,
    // giving 100. Closing the gate in between does not stop it.
    EXPECT_NEAR(contentRect.anchoredPosition.y, start + 100, 1) << "begun open: it keeps scrolling";
    input.PointerUp(0, Screen({0, 160}));
    screenChanging = false;
}

TEST_F(SmallWidgetsTest, SwitchButtonSelectsOneAndRefusesTheSelectedOne) {
    auto on = std::make_shared<SpriteAsset>();
    auto off = std::make_shared<SpriteAsset>();
    Object& root = canvas->GetObject().CreateChild("Switch");
    root.AddComponent<RectTransform>();
    auto& row = root.AddComponent<SwitchButton>();
    row.button_on = on;
    row.button_off = off;
    for (int i = 0; i < 3; ++i) {
        // The buttons sit at x = -300, 0 and 300, so the tap at (0, 0) hits index 1, the default,
        // and the tap at (300, 0) hits index 2.
        Object& button = AddBox("B" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 96}, &root);
        row._commonButton.emplace_back(&button.AddComponent<Button>());
        row._text.emplace_back(&button.CreateChild("Label").AddComponent<Label>());
    }
    std::vector<int> called;
    row.Init([&](int index) { called.push_back(index); }, 1);
    auto sprite = [&](int i) { return row._commonButton[static_cast<size_t>(i)]->GetComponent<Image>()->sprite; };
    EXPECT_EQ(sprite(1), on);
    EXPECT_EQ(sprite(0), off);
    EXPECT_TRUE(called.empty()) << "Init does not report its default";

    // Index 1 is already selected, so neither this call nor the tap after it reaches the callback.
    // The difference is the sound: with false the refusal is silent, while the tap plays
    // ClickError.
    row.OnClick(1, false);
    EXPECT_TRUE(sounds.empty());
    Tap({0, 0});
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::ClickError});
    EXPECT_TRUE(called.empty());
    sounds.clear();
    Tap({300, 0});
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::ClickOK});
    EXPECT_EQ(called, std::vector<int>{2});
    EXPECT_EQ(sprite(2), on);
    EXPECT_EQ(sprite(1), off);

    row.SetName("戦艦", 0);
    // The row has three labels, so index 3 is past the end and must be tolerated.
    row.SetName("空母", 3);
    EXPECT_EQ(row._text[0]->text, "戦艦");
}

TEST_F(SmallWidgetsTest, MultiSelectSwitchKeepsChoicesInsideOneSet) {
    Object& root = canvas->GetObject().CreateChild("Sets");
    root.AddComponent<RectTransform>();
    auto& sets = root.AddComponent<MultiSelectSwitchButton>();
    sets.groups.resize(2);
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Toggle& toggle =
            AddBox("T" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 96}, &root).AddComponent<Toggle>();
        toggles.push_back(&toggle);
        // The first two toggles form set 0 and the third forms set 1. Toggles in one set can be on
        // together; switching one on in the other set clears them.
        sets.groups[i < 2 ? 0 : 1].contents.emplace_back(&toggle);
    }
    sets.Init();
    EXPECT_TRUE(toggles[0]->IsOn());
    Tap({0, 0});
    EXPECT_TRUE(toggles[0]->IsOn() && toggles[1]->IsOn()) << "A and B together";
    Tap({300, 0});
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn() || toggles[1]->IsOn()) << "C switches the other set off";
    EXPECT_EQ(sets.activeGroup, 1);
    Tap({0, 0});
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());

    // The index counts through all sets in order, so 2 is the single toggle of set 1.
    sets.SetActiveIndexs({2});
    EXPECT_EQ(sets.activeGroup, 1);
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[1]->IsOn());
    // An empty selection falls back to set 0.
    sets.SetActiveIndexs({});
    EXPECT_EQ(sets.activeGroup, 0);
}

TEST_F(SmallWidgetsTest, DebugMenuStaysHiddenAndItsPanelsSwitch) {
    // Both static calls are made while no manager exists, so they have to cope without an
    // instance.
    DebugManager::LogScreen("PersistentData Loaded");
    DebugManager::Log("before the manager exists");
    Object& root = canvas->GetObject().CreateChild("Debug");
    root.AddComponent<RectTransform>();
    std::vector<Object*> panels;
    for (int i = 0; i < 5; ++i) {
        panels.push_back(&AddBox("Panel" + std::to_string(i), {0, 0}, {100, 100}, &root));
    }
    DebugManager* manager = nullptr;
    {
        auto& made = root.AddComponent<DebugManager>();
        for (Object* panel : panels) {
            made.rootList.emplace_back(panel);
        }
        manager = DebugManager::instance();
        ASSERT_EQ(manager, &made);
    }
    manager->SwitchRoot(DebugManager::eRoot::Menu);
    manager->OnClickChooseServer();
    // Switching shows one panel and hides the rest; after choosing the server, that is the last of
    // the five.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(panels[static_cast<size_t>(i)]->ActiveSelf(), i == 4);
    }
    // The value 7 matches none of the five panels, so all of them end up hidden and no index
    // beyond the list may be used.
    manager->SwitchRoot(static_cast<DebugManager::eRoot>(7));
    for (Object* panel : panels) {
        EXPECT_FALSE(panel->ActiveSelf());
    }
    // The manager is reached through a static accessor, so its object is destroyed and a frame run
    // inside the test instead of being left over.
    world.Destroy(root);
    Frames();
}

TEST_F(SmallWidgetsTest, DebugButtonKeepsItsGrabOffsetAndADragIsNoTap) {
    Object& holder = AddBox("Overlay", {0, 0}, {1920, 1080});
    // The overlay fills the whole area, so its own image is taken out of hit testing and the
    // button is what receives the pointer.
    holder.GetComponent<Image>()->raycastTarget = false;
    Object& object = AddBox("Button", {0, 0}, {120, 120}, &holder);
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    object.AddComponent<DebugMenuButton>();
    EXPECT_FALSE(holder.ActiveSelf()) << "the overlay hides itself";
    // Adding the component hid the overlay, so it must be shown again before the button can be
    // pressed.
    holder.SetActive(true);
    Frames();

    input.PointerDown(0, Screen({50, 50}));
    input.PointerMove(0, Screen({70, 50}));
    input.PointerMove(0, Screen({350, 250}));
    // The offset is taken where the drag begins, at (70, 50), not where the finger went down. At
    // (350, 250) this puts the button at 350 - 70 = 280 and 250 - 50 = 200.
    EXPECT_NEAR(object.transform.LocalPosition().x, 280, 0.5) << "the grabbed corner stays under the finger";
    EXPECT_NEAR(object.transform.LocalPosition().y, 200, 0.5);
    input.PointerUp(0, Screen({350, 250}));
    EXPECT_EQ(clicks, 0);
    // The button is not interactable while it is dragged and still not right after the release,
    // which keeps the release from counting as a click. Two frames later it accepts taps again.
    EXPECT_FALSE(button.Interactable());
    Frames(2);
    EXPECT_TRUE(button.Interactable()) << "it takes taps again once the drag is over";
}

} // namespace
} // namespace zorvan
