// What the secretary's panel shows of the counters and of the globe behind it.

#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "game/panel/PresentBox.h"
#include "game/panel/ZazudavButtonBarHandler.h"
#include "game/panel/ZazudavCanvas.h"
#include "game/settings/ShortCutIcon.h"
#include "ui/animation/MoveAnchoredUIAnimation.h"
#include "ui/widgets/CommonButton.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// The base bar stops at 1 and only the excess goes to the overflow bar: 110 of 100 leaves 10,
// which is divided by 99900 for this maximum. An excess beyond that range, as with 500000, is held
// at 1.
TEST(ZazudavCanvasGauges, FillTheBaseBarThenTheOverflowBar) {
    const struct {
        int32_t value, max;
        float base, extra;
    } cases[] = {
        {50, 100, 0.5f, 0},  {100, 100, 1, 0}, {110, 100, 1, 10.0f / 99900},
        {500000, 100, 1, 1}, {5, 0, 1, 0}, // a level without its row: no division by its maximum of 0
    };
    for (const auto& row : cases) {
        auto [base, extra] = ZazudavCanvas::GaugeFill(row.value, row.max);
        EXPECT_FLOAT_EQ(base, row.base) << row.value << "/" << row.max;
        EXPECT_FLOAT_EQ(extra, row.extra) << row.value << "/" << row.max;
    }
    // Only the current value is coloured; the closing tag stands before the slash, so the maximum
    // keeps the label's own colour.
    EXPECT_EQ(ZazudavCanvas::GaugeText(60, 101), "<color=#FFAF3C>60</color>/101");
}

// A point takes 240 s here. With 100 s gone, 140 s are left, shown as 02:20, and a point overdue
// by a second shows 00:00 and not a negative time. At or above the maximum nothing is being
// recovered, so dashes replace the time.
TEST(ZazudavCanvasGauges, CountDownToTheNextPoint) {
    constexpr int64_t last = 1'700'000'000;
    EXPECT_EQ(ZazudavCanvas::RemainText(60, 101, last, last + 100), "02:20");
    EXPECT_EQ(ZazudavCanvas::RemainText(60, 101, last, last), "04:00");
    // Due but not yet counted by the recovery's own tick.
    EXPECT_EQ(ZazudavCanvas::RemainText(60, 101, last, last + 241), "00:00");
    EXPECT_EQ(ZazudavCanvas::RemainText(101, 101, last, last + 100), "--:--");
    EXPECT_EQ(ZazudavCanvas::RemainText(120, 101, last, last + 100), "--:--");
}

// The widths stay at 960 and 1920 and only the heights follow the aspect, so the frame is twice
// the texture in both directions. A 1500x1000 screen has the aspect 1.5, which gives 960 / 1.5 =
// 640 and 1920 / 1.5 = 1280.
TEST(ZazudavCanvasGlobe, StillPictureKeepsTheAspectBetweenFourThirdsAndSixteenNinths) {
    const struct {
        int width, height;
        glm::ivec2 texture, frame;
    } cases[] = {
        {2520, 1080, {960, 540}, {1920, 1080}}, // 21:9 counts as 16:9
        {1920, 1080, {960, 540}, {1920, 1080}}, {1024, 768, {960, 720}, {1920, 1440}},
        {1500, 1000, {960, 640}, {1920, 1280}}, {1000, 2000, {960, 720}, {1920, 1440}}, // taller than 4:3 counts as 4:3
    };
    for (const auto& row : cases) {
        auto [texture, frame] = ZazudavCanvas::GlobeStillSize(row.width, row.height);
        EXPECT_EQ(texture, row.texture) << row.width << "x" << row.height;
        EXPECT_EQ(frame, row.frame) << row.width << "x" << row.height;
    }
}

TEST(PresentBoxReplies, OneMailLeavesThePresentsOnAnyAnswerAndAllMailsAsTheServerReceivedThem) {
    auto reply = [](std::vector<int32_t> success, std::vector<int32_t> failed) {
        proto::OpenMailResp answer;
        for (int32_t id : success) {
            answer.add_successids(id);
        }
        for (int32_t id : failed) {
            answer.add_failedids(id);
        }
        return answer;
    };
    using Ids = std::vector<int32_t>;
    // With the last argument true the asked id comes back whatever the reply lists.
    EXPECT_EQ(PresentBox::ReceivedIds(reply({7}, {}), 7, true), Ids{7});
    EXPECT_EQ(PresentBox::ReceivedIds(reply({}, {}), 7, true), Ids{7}) << "an answer that lists nothing received it";
    EXPECT_EQ(PresentBox::ReceivedIds(reply({}, {7}), 7, true), Ids{7}) << "listed as failed: a present no more";
    // With the last argument false only the success list counts: mail 2 failed, so it stays among
    // the presents while 1 and 3 leave.
    EXPECT_EQ(PresentBox::ReceivedIds(reply({1, 3}, {2}), 0, false), (Ids{1, 3}));
    EXPECT_EQ(PresentBox::ReceivedIds(reply({}, {1, 2}), 0, false), Ids{});
}

TEST(ZazudavButtonBar, ParamsFillTheFirstButtonsAndTheSlidesFollowTheFrameAFrameLater) {
    ManualClock clock;
    World world{clock};
    Object& root = world.CreateObject("Bar");
    auto& bar = root.AddComponent<ZazudavButtonBarHandler>();
    std::vector<Kerzo::CommonButton*> buttons;
    // Each button carries its text in a child object, and label() has to find it there once Init
    // has written the caption.
    for (int i = 0; i < 3; ++i) {
        Object& object = root.CreateChild("Button");
        object.AddComponent<RectTransform>();
        object.CreateChild("Label").AddComponent<Label>();
        buttons.push_back(&object.AddComponent<Kerzo::CommonButton>());
        bar.buttonList.emplace_back(buttons.back());
    }
    auto slide = [&root] {
        return Ref<MoveAnchoredUIAnimation>(&root.CreateChild("Slide").AddComponent<MoveAnchoredUIAnimation>());
    };
    bar.move = slide();
    bar.reverseMove = slide();
    bar.leftMove = slide();
    bar.leftReverseMove = slide();
    auto& frame = root.CreateChild("Frame").AddComponent<RectTransform>();
    // The width of 300 is the distance the slides are later expected to cover.
    frame.sizeDelta = {300, 80};
    bar.frame = Ref<RectTransform>(&frame);
    world.RunFrame();

    int stale = 0, first = 0, second = 0;
    // The buttons start hidden, refusing taps and with an old listener, the opposite of what Init
    // should leave, so that each check below proves a change.
    for (Kerzo::CommonButton* button : buttons) {
        button->onClick.AddListener([&stale] { ++stale; });
        button->SetInteractable(false);
        button->GetObject().SetActive(false);
    }
    // Two entries for three buttons: the third has to stay hidden.
    bar.Init({{"出撃", [&first] { ++first; }}, {"編成", [&second] { ++second; }}});
    EXPECT_TRUE(buttons[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(buttons[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(buttons[2]->GetObject().ActiveSelf());
    EXPECT_EQ(buttons[1]->label()->text, "編成");
    buttons[0]->onClick.Invoke();
    buttons[1]->onClick.Invoke();
    // The old listener stays at 0 because Init replaces the listeners of a button it fills; were
    // it to add to them, one tap would run two actions.
    EXPECT_EQ((std::array{stale, first, second}), (std::array{0, 1, 1}));
    EXPECT_TRUE(buttons[2]->Interactable()) << "every button takes taps again, shown or not";
    EXPECT_EQ(bar.move->to, glm::vec2(0)) << "the slides wait for the next frame";

    world.RunFrame();
    // The slides take their distance from the frame's width of 300, and the left pair goes 10
    // further. A reverse slide starts where its forward slide ends, so the bar doesn't jump
    // between them.
    EXPECT_EQ(bar.move->to, glm::vec2(-300, 0));
    EXPECT_EQ(bar.reverseMove->from, glm::vec2(-300, 0));
    EXPECT_EQ(bar.leftMove->to, glm::vec2(-310, 0));
    EXPECT_EQ(bar.leftReverseMove->from, glm::vec2(-310, 0));
    bar.SetInteractable(1, false);
    // Index 7 lies beyond the three buttons and has to be ignored.
    bar.SetInteractable(7, false);
    EXPECT_FALSE(buttons[1]->Interactable());
}

TEST(ShortCuts, AScreenIsNumberedByItsFirstSlot) {
    using S = ScreenDefine::eScreenId;
    // ShipList sits in slots 0 and 3, and the lower one is its number. A screen in no slot gives
    // an empty result, not a number that could be taken for a slot.
    ShortCutIcon::Slots slots{{0, S::ShipList}, {1, S::Title}, {2, S::Port}, {3, S::ShipList}};
    EXPECT_EQ(ShortCutIcon::SlotOf(slots, S::ShipList), 0);
    EXPECT_EQ(ShortCutIcon::SlotOf(slots, S::Port), 2);
    EXPECT_EQ(ShortCutIcon::SlotOf(slots, S::Formation), std::nullopt);
}

} // namespace
} // namespace zorvan
