/*
 * Drives popups through a world, frame by frame, and checks when they take input, where they put
 * their parts and what they leave behind when destroyed. UIPopupTest wires a fade popup by hand
 * and calls Init last; its tests then call Open or Close, run frames until isOpen changes, and
 * read the shared flags.animating, which is up while a popup moves. The stretch popups are built
 * inside their own tests on the plain UIFixture, with their size set before Open. One test needs
 * no world, since it checks only the arithmetic of the middle stage.
 */
#include "ui/UIPopup.h"

#include "UIFixture.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "ui/CenterStretchPopup.h"
#include "ui/HorizontalStretchPopup.h"

namespace zorvan {
namespace {

using eButtonType = UIPopup::eButtonType;

/// A fade popup made in code: a canvas group, a "Mask" child and two labelled buttons.
struct UIPopupTest : UIFixture {
    UIPopup* popup = nullptr;

    void SetUp() override {
        UIFixture::SetUp();
        popup = MakePopup();
    }

    // Init comes last, once the group, the base node and both buttons are in place. The function
    // can be called again for a second popup in the same world, as the destroy test does.
    UIPopup* MakePopup() {
        Object& root = world.CreateObject("Popup");
        root.AddComponent<RectTransform>();
        CanvasGroup& group = root.AddComponent<CanvasGroup>();
        // Nothing here hands this child to the popup, yet a test reads popup->mask: the popup
        // picks it up by itself.
        Object& mask = world.CreateObject("Mask", &root);
        mask.AddComponent<RectTransform>();
        Object& base = world.CreateObject("Base", &root);
        base.AddComponent<RectTransform>();
        // This local hides the member of the same name, so the member changes only where a caller
        // stores the returned pointer.
        UIPopup* popup = &root.AddComponent<UIPopup>();
        popup->_canvasGroup = &group;
        popup->_baseNode = &base;
        // The order fixes the indexes: button 0 is the left one and button 1 the right one, which
        // LabelOf and the click checks count on.
        for (const char* name : {"Left", "Right"}) {
            Object& button = world.CreateObject(name, &root);
            button.AddComponent<RectTransform>();
            popup->buttons.emplace_back(&button.AddComponent<Button>());
            Object& label = world.CreateObject("Label", &button);
            label.AddComponent<RectTransform>();
            label.AddComponent<Label>();
        }
        popup->Init();
        return popup;
    }

    // The label sits on a child of the button, so the search goes down from the button's object.
    // The index must be 0 or 1, in the order MakePopup added the buttons.
    std::string LabelOf(size_t index) const {
        return popup->buttons[index]->GetObject().GetComponentInChildren<Label>(true)->text;
    }
};

TEST_F(UIPopupTest, FadeBlocksInputUntilOpenAndIgnoresAnEarlyClose) {
    popup->Open();
    // No frame has run yet, so the flag has to rise inside Open itself.
    EXPECT_TRUE(flags.animating);
    EXPECT_TRUE(popup->mask->ActiveSelf());
    popup->Close(); // not open yet: ignored
    EXPECT_EQ(popup->AnimateState(), UIPopup::eAnimateState::Open);
    // The frame count is a ceiling: a shorter fade passes too, a longer one fails.
    EXPECT_LE(FramesUntil([&] { return popup->isOpen; }), 4);
    EXPECT_FALSE(flags.animating);
    EXPECT_TRUE(popup->_canvasGroup->interactable);
    EXPECT_FLOAT_EQ(popup->_canvasGroup->Alpha(), 1);

    popup->Close();
    EXPECT_TRUE(flags.animating);
    // The mask goes off as soon as Close is called, while the popup itself is still fading and
    // isOpen is still true.
    EXPECT_FALSE(popup->mask->ActiveSelf());
    EXPECT_LE(FramesUntil([&] { return !popup->isOpen; }), 4);
    EXPECT_FALSE(flags.animating);
    EXPECT_FALSE(popup->_canvasGroup->blocksRaycasts);
}

TEST_F(UIPopupTest, APopupDestroyedWhileItFadesFreesTheInput) {
    for (bool closing : {false, true}) {
        popup = MakePopup();
        popup->Open();
        // Close is ignored until the popup is open, so the closing pass has to wait for isOpen
        // first; otherwise it would test the opening fade twice.
        if (closing) {
            FramesUntil([&] { return popup->isOpen; });
            popup->Close();
        }
        // Without this check, a flag that had not risen at all would let the final expectation
        // pass.
        ASSERT_TRUE(flags.animating);
        world.Destroy(popup->GetObject());
        world.RunFrame();
        EXPECT_FALSE(flags.animating) << (closing ? "closing" : "opening");
    }
}

TEST_F(UIPopupTest, SetButtonPlacesEntriesAndReplacesListeners) {
    popup->SetButton({{eButtonType::Right, "one", Note("first")}});
    EXPECT_EQ(LabelOf(0), "one"); // a single entry goes to button 0 whatever its side
    EXPECT_EQ(popup->ButtonCount(), 1);

    // Given right first, left second, so that only the side, and not the position in the list, can
    // bring each text to its button.
    popup->SetButton({{eButtonType::Right, "right", Note("right")}, {eButtonType::Left, "left", Note("left")}});
    EXPECT_EQ(LabelOf(0), "left");
    EXPECT_EQ(LabelOf(1), "right");
    popup->Open(); // the popup takes taps once it is open
    FramesUntil([&] { return popup->isOpen; });
    popup->buttons[0]->Click();
    popup->buttons[1]->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"left", "right"})); // "first" went with the earlier entries

    popup->SetButtonEnable(eButtonType::Right, false);
    popup->buttons[1]->Click();
    // The journal still holds the two earlier clicks: the disabled button added nothing.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(UIPopupTest, ChildrenByKey) {
    Object& panel = world.CreateObject("Panel");
    RectTransform& rect = panel.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With anchors at opposite corners, sizeDelta is the difference from the parent's size: -40
    // makes the panel 40 smaller on each axis, and 0 makes it fill the parent.
    rect.SetSizeDelta({-40, -40});
    popup->AddChild(1, panel);
    EXPECT_EQ(panel.Parent(), popup->_baseNode.Get());
    EXPECT_EQ(rect.sizeDelta, glm::vec2(0, 0)); // a panel that fills its parent fills the base node
    EXPECT_EQ(popup->GetChild(1), &panel);
    // Key 1 is taken by the panel, so a second child under it is refused with an exception and not
    // swapped in.
    EXPECT_THROW(popup->AddChild(1, world.CreateObject("Again")), std::exception);
    popup->SetActiveChild(2, false); // no such key: nothing
    EXPECT_EQ(popup->GetChild(2), nullptr);
}

TEST_F(UIFixture, CenterStretchGrowsToItsSizeAndFreesInputWhenDestroyedHalfWay) {
    auto make = [&] {
        Object& root = world.CreateObject("Stretch");
        root.AddComponent<RectTransform>();
        CanvasGroup& group = root.AddComponent<CanvasGroup>();
        Object& frame = world.CreateObject("Frame", &root);
        frame.AddComponent<RectTransform>();
        CenterStretchPopup& popup = root.AddComponent<CenterStretchPopup>();
        popup._frame = &frame.AddComponent<Image>();
        popup._canvasGroup = &group;
        popup.SetPopupParams({800, 500});
        popup.Init();
        return &popup;
    };
    CenterStretchPopup* popup = make();
    popup->Open();
    EXPECT_TRUE(flags.animating);
    EXPECT_LE(FramesUntil([&] { return popup->isOpen; }), 11); // 0.3 s
    EXPECT_EQ(popup->_frame->GetObject().GetComponent<RectTransform>()->sizeDelta, glm::vec2(800, 500));
    EXPECT_FALSE(flags.animating);

    CenterStretchPopup* other = make();
    other->Open();
    // A third of the 0.3 s growth, so the popup is destroyed while it still holds the input. The
    // first popup had already let go of the flag, so only this one can be keeping it up.
    RunSeconds(0.1);
    world.Destroy(other->GetObject());
    world.RunFrame();
    EXPECT_FALSE(flags.animating);
}

TEST(HorizontalStretchPopup, StageOneSizeAndMiddlePoint) {
    struct Case {
        glm::vec2 originSize;
        float fromX;
        glm::vec2 size;
        glm::vec2 point;
    };
    // The final place is (100, 50), the final size (800, 400).
    const Case cases[] = {
        {{200, 100}, 500, {800, 400}, {100, 50}},   // as wide as the final size: the middle point is the final place
        {{100, 100}, 500, {400, 400}, {300, 50}},   // 200 beyond it, towards the control on the right
        {{100, 100}, -500, {400, 400}, {-100, 50}}, // or on the left
    };
    // The expected sizes keep the origin's shape at the final height: 100 by 100 grows 4 times to
    // 400 by 400. That is 400 narrower than the final 800, and half of it, 200, moves the middle
    // point from x 100 to 300 or to -100, depending on the side of the control.
    for (const Case& c : cases) {
        HorizontalStretchPopup popup;
        popup.originSize = c.originSize;
        popup.finalSize = {800, 400};
        popup.centerPos = {100, 50, 0};
        popup.from = {c.fromX, 0, 0};
        EXPECT_EQ(popup.MiddleSize(), c.size) << c.originSize.x;
        EXPECT_EQ(popup.MiddlePoint(), c.point) << c.originSize.x << " " << c.fromX;
    }
}

TEST_F(UIFixture, HorizontalStretchGrowsOutOfAControlElsewhereInTheTreeToItsPlace) {
    // The control sits on a board of its own; the frame moves under the popup beside it.
    Object& screen = world.CreateObject("Screen");
    screen.AddComponent<RectTransform>();
    Object& board = world.CreateObject("Board", &screen);
    board.AddComponent<RectTransform>().SetAnchoredPosition({500, -300});
    Object& button = world.CreateObject("Button", &board);
    RectTransform& control = button.AddComponent<RectTransform>();
    control.SetSizeDelta({248, 160});
    // The pivot on the top edge puts the button's middle 80 below its position, half of its 160
    // height. Seen from the frame's parent that is -300 - 80 = -380, with x at the board's 500.
    control.SetPivot({0.5f, 1});
    Object& root = world.CreateObject("Stretch", &screen);
    root.AddComponent<RectTransform>();
    Object& frame = world.CreateObject("Frame", &root);
    frame.AddComponent<RectTransform>();
    Object& base = world.CreateObject("Base", &frame);
    base.AddComponent<RectTransform>();
    CanvasGroup& group = base.AddComponent<CanvasGroup>();
    HorizontalStretchPopup& popup = root.AddComponent<HorizontalStretchPopup>();
    popup._frame = &frame.AddComponent<Image>();
    popup._baseNode = &base;
    popup._canvasGroup = &group;
    popup.Init();
    world.RunFrame();

    EXPECT_EQ(popup.defultSize, glm::vec2(1640, 750));
    popup.SetPopupParams(control, popup.defultSize, {-100, -50});
    EXPECT_EQ(popup.originSize, glm::vec2(248, 160));
    EXPECT_EQ(popup.from, glm::vec3(500, -380, 0)) << "the middle of the button, where the frame's parent sees it";
    EXPECT_EQ(popup.centerPos, glm::vec3(-100, -50, 0));

    popup.Open();
    // Read before a frame runs: Open itself moves the frame onto the button, and the growth starts
    // from there.
    EXPECT_EQ(frame.GetComponent<RectTransform>()->anchoredPosition, glm::vec2(500, -380));
    EXPECT_EQ(base.GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0, -50));
    EXPECT_LE(FramesUntil([&] { return popup.isOpen; }), 11); // 0.2 s and 0.1 s
    EXPECT_EQ(frame.GetComponent<RectTransform>()->anchoredPosition, glm::vec2(-100, -50));
    EXPECT_EQ(frame.GetComponent<RectTransform>()->sizeDelta, glm::vec2(1640, 750));
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_FALSE(flags.animating);
}

} // namespace
} // namespace zorvan
