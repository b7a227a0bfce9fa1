/*
 * Checks how a drop-down list opens, reports a choice and closes, and how a tab toggle changes
 * size and colour. The fixture wires by hand the references the list works with and supplies
 * factories for its entries and its blocker. Init reports the default choice at once but builds
 * the entries a frame later, and opening or closing takes a few frames of animation, so the tests
 * run frames before they look at the result. Sounds and the number of input blocks are compared
 * along the way.
 */
#include "ui/widgets/DropList.h"

#include "WidgetFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/text/Label.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/MultiSizeToggle.h"

namespace zorvan {
namespace {

struct DropListTest : testing::WidgetFixture {
    DropList* list = nullptr;
    Label* title = nullptr;
    Image* panel = nullptr;
    std::vector<int> chosen;

    void SetUp() override {
        WidgetFixture::SetUp();
        Object& root = AddBox("Drop", {0, 300}, {400, 96});
        title = &root.CreateChild("Title").AddComponent<Label>();
        title->raycastTarget = false;
        Object& panelObject = AddBox("Panel", {0, 0}, {400, 10}, &root);
        panel = panelObject.GetComponent<Image>();
        panel->type = Image::Type::Filled;
        auto& layout = panelObject.AddComponent<VerticalLayoutGroup>();
        // The spacing and padding set here return as 8, 12 and 16 in the panel height expected by
        // the first test; change them together.
        layout.spacing = 8;
        layout.padding.top = 12;
        layout.padding.bottom = 16;
        list = &root.AddComponent<DropList>();
        list->titleLabel = Ref<Label>(title);
        list->root = Ref<Image>(panel);
        list->layoutGroup = Ref<VerticalLayoutGroup>(&layout);
        list->frameGroup = Ref<CanvasGroup>(&panelObject.AddComponent<CanvasGroup>());
        list->frameAnimation =
            Ref<UIAnimationProcessController>(&panelObject.AddComponent<UIAnimationProcessController>());
        // Each entry carries a CommonButton, which the first test fetches to make a choice. The
        // label lets pointer hits pass to the entry's own image.
        list->ItemTemplate.factory = [](Object& parent) {
            Object& item = parent.CreateChild("Item");
            item.AddComponent<RectTransform>().SetSizeDelta({400, 96});
            item.AddComponent<Image>();
            item.AddComponent<Kerzo::CommonButton>();
            item.CreateChild("Label").AddComponent<Label>().raycastTarget = false;
            return &item;
        };
        list->blockerTemplate.factory = [](Object& parent) {
            // The blocker covers the 1920 by 1080 area with a fully transparent image: nothing is
            // seen, but a tap beside the list still lands on its button, and that closes the list.
            Object& blocker = parent.CreateChild("Blocker");
            blocker.AddComponent<RectTransform>().SetSizeDelta({1920, 1080});
            blocker.AddComponent<Image>().color = Color{0, 0, 0, 0};
            blocker.AddComponent<Button>();
            return &blocker;
        };
        // Subscribing has to come before Init, because Init reports the default index straight
        // away and a later subscriber would miss it.
        list->onItemClicked.Subscribe([this](int index) { chosen.push_back(index); });
        Frames();
    }
    // Four frames are the time the tests allow for the opening or closing to finish;
    // isShowingItems and the blocker are checked after this wait.
    void WaitAnimation() { Frames(4); }
};

TEST_F(DropListTest, OpensChoosesAndClosesWithItsSounds) {
    list->Init({"レア度順", "レベル順", "入手順"}, 1);
    EXPECT_EQ(title->text, "レベル順");
    EXPECT_EQ(chosen, std::vector<int>{1}) << "the default is reported at once";
    EXPECT_TRUE(list->itemList.empty());
    Frames();
    ASSERT_EQ(list->itemList.size(), 3u) << "the entries come one frame later";
    // Three entries of 96, two gaps of 8 and the padding make 288 + 16 + 28 = 332. The panel was
    // created 10 high, so the list has to have resized it.
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->sizeDelta.y, 3 * 96 + 2 * 8 + 12 + 16);
    EXPECT_FALSE(list->blocker->ActiveSelf());

    list->OnClickTitle();
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::UIOpen});
    EXPECT_EQ(Blocks(), 1) << "the opening holds input";
    WaitAnimation();
    EXPECT_TRUE(list->isShowingItems);
    EXPECT_TRUE(list->blocker->ActiveSelf());
    EXPECT_TRUE(list->frameGroup->interactable);

    sounds.clear();
    // The list is 400 wide around x = 0 near the top, so this point at the lower left is well
    // outside it and hits the blocker.
    Tap({-800, -400});
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::UIClose}) << "a tap outside closes the list";
    WaitAnimation();
    EXPECT_FALSE(list->isShowingItems);
    EXPECT_FALSE(list->blocker->ActiveSelf());

    list->OnClickTitle();
    WaitAnimation();
    sounds.clear();
    // The entry's button is clicked directly, so the test does not depend on where the layout put
    // the third entry. The 1 in the expected list is the default reported by Init.
    list->itemList[2]->GetComponent<Kerzo::CommonButton>()->CallClick();
    EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
    EXPECT_EQ(title->text, "入手順");
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::ClickOK}) << "only the entry's own click, no closing sound";
    WaitAnimation();
    EXPECT_FALSE(list->isShowingItems);
    // Opening and closing each hold input for a while; a count of zero at the end shows that every
    // hold was given back.
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(DropListTest, OneEntryNeverOpens) {
    list->Init({"すべて"}, 0);
    // The frame matters: entries are built one frame after Init, so without it an empty list would
    // prove nothing.
    Frames();
    EXPECT_TRUE(list->itemList.empty());
    // With a single entry there is nothing to choose, so the title answers with the error sound
    // and the list stays shut.
    list->OnClickTitle();
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::ClickError});
    WaitAnimation();
    EXPECT_FALSE(list->isShowingItems);
}

TEST_F(DropListTest, GrowingTabGreysWhenSwitchedOff) {
    Object& object = AddBox("Tab", {0, -300}, {200, 96});
    Label& caption = object.CreateChild("Label").AddComponent<Label>();
    auto& tab = object.AddComponent<Kerzo::MultiSizeToggle>();
    tab.target = Ref<Image>(object.GetComponent<Image>());
    tab.children = {Ref<Graphic>(&caption)};
    tab.defaultSize = {200, 96};
    tab.highlightSize = {260, 112};
    tab.defaultFontColor = Color::Hex(0x9FC3D9FF);
    tab.isOn.Set(true);
    // The size is compared right after Set with no frame in between, so the toggle must resize
    // itself as part of the value change.
    EXPECT_EQ(object.GetComponent<RectTransform>()->sizeDelta, glm::vec2(260, 112));
    tab.isOn.Set(false);
    EXPECT_EQ(object.GetComponent<RectTransform>()->sizeDelta, glm::vec2(200, 96));
    tab.SetUnEnable();
    EXPECT_FALSE(tab.isEnable);
    EXPECT_EQ(caption.color, (Color{0.5f, 0.5f, 0.5f, 1}));
    Tap({0, -300});
    // Enabling again must undo the grey on both graphics: the target goes back to white and the
    // caption to defaultFontColor, not to the colour the label was created with.
    tab.SetEnable();
    EXPECT_EQ(tab.target->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(caption.color, Color::Hex(0x9FC3D9FF));
}

} // namespace
} // namespace zorvan
