/*
 * Drives tab groups, a multi-select group and a lone toggle through real pointer taps on a manual
 * clock, then checks states, reported indexes, sprites, caption colours and sounds. The group
 * tests build a Strip, subscribe a local vector to the group's event, and run a frame so that the
 * widgets start before the first tap. Where the choice has to precede the start, SetOn is called
 * ahead of that frame. Taps go through the fixture's event system, so they also depend on its gate
 * flags, while calls such as SetOn act on the group directly.
 */
#include "WidgetFixture.h"
#include "engine/text/Label.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/KerzoMultiSelectToggleGroup.h"
#include "ui/widgets/KerzoToggle.h"
#include "ui/widgets/KerzoToggleGroup.h"
#include "ui/widgets/SingleToggle.h"

namespace zorvan {
namespace {

using namespace Kerzo;

/// A strip of four tabs under a group of type G, each with a caption, registered as a template would do it.
template <typename G>
struct Strip {
    // Plain pointers to components that live on objects of the fixture's world; the strip owns
    // none of them.
    G* group = nullptr;
    std::vector<KerzoToggle*> tabs;
    // Two separate assets with nothing loaded are enough, because the tests only ask which of the
    // two an image holds.
    std::shared_ptr<SpriteAsset> off = std::make_shared<SpriteAsset>();
    std::shared_ptr<SpriteAsset> on = std::make_shared<SpriteAsset>();

    void Build(testing::WidgetFixture& fixture, int count = 4) {
        Object& root = fixture.canvas->GetObject().CreateChild("Strip");
        root.AddComponent<RectTransform>().SetSizeDelta({1920, 200});
        group = &root.AddComponent<G>();
        for (int i = 0; i < count; ++i) {
            Object& object = fixture.AddBox("Tab" + std::to_string(i), Point(i), {200, 96}, &root);
            Label& caption = object.CreateChild("Label").AddComponent<Label>();
            // The caption lies over the tab, so it is taken out of pointer hits and a tap lands on
            // the tab's own image.
            caption.raycastTarget = false;
            auto& tab = object.AddComponent<KerzoToggle>();
            tab.target = Ref<Image>(object.GetComponent<Image>());
            tab.children = {Ref<Graphic>(&caption)};
            tab.defaultSprite = off;
            tab.highLightSprite = on;
            tab.defaultFontColor = Color::Hex(0x9FC3D9FF);
            tab.highLightFontColor = Color::Hex(0x003C64FF);
            tab.toggleGroup = Ref<KerzoToggleGroup>(group);
            // Tabs are registered and listed in the order of i, so the index a group reports
            // matches both the position in `tabs` and the argument of Point.
            group->RegisterToggle(tab);
            group->contents.emplace_back(&tab);
            tabs.push_back(&tab);
        }
    }
    // Centres lie 300 apart and a tab is 200 wide, which leaves 100 clear between neighbours. Four
    // tabs stand at -450, -150, 150 and 450, so a tap on a centre hits one tab.
    static glm::vec2 Point(int i) { return {-450.0f + 300 * static_cast<float>(i), 0}; }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (KerzoToggle* tab : tabs) {
            states.push_back(tab->isOn.Value());
        }
        return states;
    }
};

using ToggleTest = testing::WidgetFixture;

TEST_F(ToggleTest, TabsKeepOneOnAndReportOnlyAChange) {
    Strip<KerzoToggleGroup> strip;
    strip.Build(*this);
    std::vector<int> changes;
    strip.group->onValueChanged.Subscribe([&](int index) { changes.push_back(index); });
    Frames();
    EXPECT_EQ(strip.States(), (std::vector<bool>{true, false, false, false})) << "the first tab starts on";
    Image* background = strip.tabs[0]->target.Get();
    EXPECT_EQ(background->sprite, strip.on);
    EXPECT_EQ(strip.tabs[0]->children[0]->color, Color::Hex(0x003C64FF));

    // The empty list also covers the frame before: turning the first tab on at the start was not
    // reported either.
    Tap(strip.Point(0));
    EXPECT_TRUE(changes.empty()) << "the active tab reports nothing";
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::ClickOK}) << "but still clicks";
    Tap(strip.Point(2));
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(strip.States(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(background->sprite, strip.off);
    EXPECT_EQ(strip.tabs[0]->children[0]->color, Color::Hex(0x9FC3D9FF));

    // The two causes are tried one at a time: first a disabled tab with the gate open, then an
    // enabled tab with the gate shut. Sounds are cleared because the earlier taps have already
    // recorded clicks.
    strip.tabs[3]->isEnable = false;
    screenChanging = false;
    sounds.clear();
    Tap(strip.Point(3));
    screenChanging = true;
    Tap(strip.Point(1));
    EXPECT_EQ(changes, std::vector<int>{2}) << "a switched-off tab and a closed gate drop the tap silently";
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ToggleTest, ATabChosenByCodeBeforeTheStartStays) {
    Strip<KerzoToggleGroup> strip;
    strip.Build(*this, 3);
    std::vector<int> changes;
    strip.group->onValueChanged.Subscribe([&](int index) { changes.push_back(index); });
    // Runs before the first frame, so the group's start finds tab 2 chosen and must not fall back
    // to the first tab.
    strip.group->SetOn(2);
    Frames();
    EXPECT_EQ(strip.States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(strip.group->currentActiveIndex, 2);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(sounds.empty());
    // Three tabs have indexes 0 to 2, so 5 matches none of them and the tab that was on goes off.
    strip.group->SetOn(5);
    EXPECT_EQ(strip.States(), (std::vector<bool>{false, false, false})) << "an index outside leaves every tab off";
}

TEST_F(ToggleTest, TheStripAnimationBlocksInputUntilItEnds) {
    Strip<KerzoToggleGroup> strip;
    strip.Build(*this, 2);
    // The sequence gets no tweens here, so two frames are enough for it to finish.
    auto& sequence = strip.group->GetObject().AddComponent<UITweenSequence>();
    strip.group->uiTweener = Ref<UITweenSequence>(&sequence);
    Frames();
    strip.group->PlayAnimation();
    EXPECT_FALSE(strip.group->isPlayedAnimation);
    // Playing puts one entry on the input block stack, and the end of the sequence has to take it
    // off again. An entry left behind would show as a count of 1 after the frames.
    EXPECT_EQ(Blocks(), 1);
    Frames(2);
    EXPECT_TRUE(strip.group->isPlayedAnimation);
    EXPECT_EQ(Blocks(), 0);
    strip.group->PlayReverseAnimation();
    Frames(2);
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(ToggleTest, MultiSelectMemberZeroStandsForAll) {
    Strip<KerzoMultiSelectToggleGroup> strip;
    strip.Build(*this);
    std::vector<std::vector<int>> reports;
    strip.group->onValuesChanged.Subscribe([&](const std::vector<int>& list) { reports.push_back(list); });
    strip.group->SetOn(std::vector<int>{0});
    Frames();
    EXPECT_EQ(strip.States(), (std::vector<bool>{true, false, false, false})) << "the start leaves the choice";

    // Choosing another member drops member 0, so the report is {3} and not {0, 3}.
    Tap(strip.Point(3));
    EXPECT_EQ(reports.back(), std::vector<int>{3});
    EXPECT_FALSE(strip.tabs[0]->isOn.Value());
    Tap(strip.Point(1));
    EXPECT_EQ(reports.back(), (std::vector<int>{3, 1})) << "in the order chosen";
    // Taking 3 out of {3, 1} leaves {1}; taking 1 out leaves nothing, and the group puts member 0
    // back by itself.
    Tap(strip.Point(3));
    Tap(strip.Point(1));
    EXPECT_EQ(reports.back(), std::vector<int>{0}) << "nothing left chosen: member 0 again";
    EXPECT_TRUE(strip.tabs[0]->isOn.Value());
    Tap(strip.Point(0));
    EXPECT_EQ(reports.back(), std::vector<int>{0}) << "member 0 alone cannot be switched off";
    EXPECT_TRUE(strip.tabs[0]->isOn.Value());
    Tap(strip.Point(2));
    // Member 0 is appended after 2 and does not clear it, so a listener can receive both and has
    // to settle what that means.
    Tap(strip.Point(0));
    EXPECT_EQ(reports.back(), (std::vector<int>{2, 0})) << "member 0 beside others: the owner decides";
    EXPECT_TRUE(sounds.empty()) << "the multi-select group plays no sound";
}

TEST_F(ToggleTest, SingleToggleFlipsItselfSilently) {
    Object& object = AddBox("Mute", {0, 0});
    auto& toggle = object.AddComponent<KerzoToggle>();
    // Sits on the same object as the toggle and works without any group; the image that AddBox
    // adds is what receives the taps.
    auto& single = object.AddComponent<SingleToggle>();
    std::vector<bool> heard;
    single.onValueChanged.Subscribe([&](bool on) { heard.push_back(on); });
    Frames();
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The two taps left the toggle off, so this write is a real change of state and still adds
    // nothing to `heard`.
    single.isOn(true);
    EXPECT_TRUE(toggle.isOn.Value());
    EXPECT_EQ(heard.size(), 2u) << "a write from code is not reported";
    EXPECT_TRUE(sounds.empty());
}

} // namespace
} // namespace zorvan
