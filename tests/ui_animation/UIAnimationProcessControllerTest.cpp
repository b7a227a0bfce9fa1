/*
 * Plays lists of processes through the controller and checks when pieces start, when the
 * completion comes and how long the play blocks input. Each process has a delay and parts, and
 * each part names a piece and a length; PlayAnimation runs list, PlayReverseAnimation runs
 * reverseList, and both return a length. A blocking play keeps one entry on the fixture's stack
 * until its completion has been called. Most tests use pieces that write to the shared journal
 * when they start. The RecoverUI tests at the end record the state of rects and graphics first and
 * then check that a later restore brings it back.
 */
#include "ui/animation/UIAnimationProcessController.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "ui/animation/BlinkAnimation.h"
#include "ui/animation/FadeAnimation.h"
#include "ui/animation/RecoverUI.h"
#include "ui/animation/StretchUIAnimation.h"
#include "ui_animation/UIAnimationFixture.h"

#include <stdexcept>

namespace zorvan {
namespace {

/// A piece that notes when it starts and with what length.
class NotingPiece : public UIAnimationBase {
public:
    // Null until the fixture's Piece sets it, and Animation uses it without a check, so a piece
    // made in another way must not be played before it has a journal.
    std::vector<std::string>* journal = nullptr;
    // std::to_string writes six decimals, hence entries such as "A 0.100000" in the expected
    // lists.
    void Animation() override { journal->push_back(GetObject().name + " " + std::to_string(duration)); }
};

struct UIAnimationProcessControllerTest : UIAnimationFixture {
    // These members are built after the base fixture's world, on which they depend, and panel must
    // stay declared before controller, which is added to it.
    Object& panel = world.CreateObject("Panel");
    UIAnimationProcessController& controller = panel.AddComponent<UIAnimationProcessController>();

    // Puts each piece in its own child of the panel, where the controller's collecting can find
    // it. The rect is added before Reset so that the piece gets its target.
    NotingPiece& Piece(const std::string& name) {
        Object& object = panel.CreateChild(name);
        object.AddComponent<RectTransform>();
        auto& piece = object.AddComponent<NotingPiece>();
        piece.Reset();
        piece.journal = &journal;
        return piece;
    }
    // A null piece is allowed and gives a part with an empty reference, as one test needs. Parts
    // are marked active, and a test that wants one hidden changes the flag afterwards.
    static UIAnimationProcessController::ProcessParam Process(float delay,
                                                              std::vector<std::pair<UIAnimationBase*, float>> parts) {
        UIAnimationProcessController::ProcessParam process;
        process.delay = delay;
        for (auto [piece, duration] : parts) {
            UIAnimationProcessController::PartParam part;
            part.part = Ref<UIAnimationBase>(piece);
            part.duration = duration;
            part.isActive = true;
            process.parts.push_back(part);
        }
        return process;
    }
};

// The length comes from the processes that start last; the completion comes one frame after it, and the block
// ends right after the completion.
TEST_F(UIAnimationProcessControllerTest, CompletesAfterTheLastProcessAndOneFrame) {
    auto& a = Piece("A");
    auto& b = Piece("B");
    auto& c = Piece("C");
    struct Case {
        std::vector<UIAnimationProcessController::ProcessParam> list;
        float length;
    };
    // In the first case A would last until 1.0 s, but B's process starts last, so the length is
    // 0.3 + 0.2 = 0.5. In the second, two processes share the latest delay and the longest part of
    // them counts: 0.3 + 0.2. In the third there are no parts and the delay alone remains, 0.2.
    for (const Case& cs : {Case{{Process(0, {{&a, 1.0f}}), Process(0.3f, {{&b, 0.2f}})}, 0.5f},
                           Case{{Process(0.3f, {{&a, 0.1f}}), Process(0.3f, {{&b, 0.2f}, {&c, 0.1f}})}, 0.5f},
                           Case{{Process(0.2f, {})}, 0.2f}}) {
        controller.list = cs.list;
        // 99 is a size the stack does not reach here, so a callback that was never called cannot
        // pass for one that saw an entry.
        size_t stackInCallback = 99;
        bool done = false;
        EXPECT_FLOAT_EQ(controller.PlayAnimation([&] {
            stackInCallback = stack.size();
            done = true;
        }),
                        cs.length);
        EXPECT_EQ(stack.size(), 1u);
        int frames = FramesUntil([&] { return done; });
        // For a length of 0.5 this is 15 + 1 = 16 frames, and for 0.2 it is 6 + 1 = 7.
        EXPECT_EQ(frames, Frames(cs.length) + 1);
        EXPECT_EQ(stackInCallback, 1u) << "the pop follows the callback";
        EXPECT_TRUE(stack.empty());
    }
}

TEST_F(UIAnimationProcessControllerTest, OwnLengthsReplaceTheConfiguredOnes) {
    Object& object = panel.CreateChild("Blink");
    object.AddComponent<RectTransform>();
    object.AddComponent<Image>();
    auto& blink = object.AddComponent<BlinkAnimation>();
    blink.Reset();
    blink.times = 3;
    blink.durationEachTime = 0.1f;
    // The configured 5 s gives way to the blink's own length: three changes have two gaps of 0.1
    // s, so 0.2 s. The play also writes that value back into the part, as the check on the list
    // shows.
    controller.list = {Process(0, {{&blink, 5.0f}})};
    EXPECT_FLOAT_EQ(controller.PlayAnimation(), 0.2f);
    EXPECT_FLOAT_EQ(controller.list[0].parts[0].duration, 0.2f);
    blink.times = 1;
    EXPECT_FLOAT_EQ(controller.PlayAnimation(), 0) << "a blink of one lasts nothing";
}

TEST_F(UIAnimationProcessControllerTest, ExtraDelayShiftsPiecesButNotTheLength) {
    auto& a = Piece("A");
    auto& b = Piece("B");
    controller.list = {Process(0, {{&a, 0.1f}}), Process(0.2f, {{&b, 0.1f}})};
    bool done = false;
    // The length is 0.2 + 0.1 = 0.3, without the extra 0.5. The completion is therefore due after
    // 10 frames, while A starts at 0.5 s and B at 0.5 + 0.2 = 0.7 s.
    EXPECT_FLOAT_EQ(controller.PlayAnimation([&] { done = true; }, 0.5f, false, false, false), 0.3f);
    EXPECT_TRUE(stack.empty()) << "no block without isSetAnimating";
    // 12 frames: past the completion, yet short of the first piece.
    RunSeconds(0.4);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(done) << "the completion does not wait for the extra delay";
    RunSeconds(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A 0.100000"}));
    RunSeconds(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A 0.100000", "B 0.100000"}));
}

TEST_F(UIAnimationProcessControllerTest, ForwardPlaySetsActiveStatesAndReverseLeavesThem) {
    auto& shown = Piece("Shown");
    auto& hidden = Piece("Hidden");
    auto& out = Piece("Out");
    // The process waits 0.5 s, but the active flags are applied by the call itself, so the checks
    // below run no frame in between.
    controller.list = {Process(0.5f, {{&shown, 0.1f}, {&hidden, 0.1f}})};
    controller.list[0].parts[1].isActive = false;
    controller.reverseList = {Process(0.5f, {{&out, 0.1f}})};
    // The reverse play ignores this flag: the piece stays active although its part says otherwise.
    controller.reverseList[0].parts[0].isActive = false;
    shown.GetObject().SetActive(false);
    controller.PlayAnimation();
    EXPECT_TRUE(shown.GetObject().ActiveSelf());
    EXPECT_FALSE(hidden.GetObject().ActiveSelf());
    controller.PlayReverseAnimation();
    EXPECT_TRUE(out.GetObject().ActiveSelf());
    EXPECT_EQ(stack.size(), 2u) << "overlapping plays block each";
    // Each play lasts 0.6 s and one frame, 19 frames in all. The 21 run here let both give their
    // entry back.
    RunSeconds(0.7);
    EXPECT_TRUE(stack.empty());
}

// An empty list, a part without its piece, a piece that fails to start and a completion that throws all still
// complete and give the block back, also when the element has gone.
TEST_F(UIAnimationProcessControllerTest, BrokenPlaysStillEndTheirBlock) {
    auto& a = Piece("A");
    controller.list = {};
    controller.PlayAnimation();
    // The first part has no piece and is skipped over, so the play goes on with A. The completion
    // below throws, and its block still has to end.
    controller.reverseList = {Process(0, {{nullptr, 0.3f}, {&a, 0.1f}})};
    controller.PlayReverseAnimation([] { throw std::runtime_error("boom"); });
    EXPECT_EQ(stack.size(), 2u);
    // The panel goes while both plays are pending, and with it the controller and the piece. From
    // here on the test may read only the stack and the log.
    world.Destroy(panel);
    RunSeconds(0.5);
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(Log::ErrorCount(), 1) << "the throwing completion is logged";
    // The one logged error was expected. Without this reset TearDown would fail the test, as it
    // demands a count of 0.
    Log::ResetErrorCount();
}

TEST_F(UIAnimationProcessControllerTest, AuthoringCollectsPiecesAndSortsByDelay) {
    auto& in = Piece("In");
    auto& out = Piece("Out");
    // Set before Reset, which sorts the pieces by this flag: forward ones into list, reverse ones
    // into reverseList.
    out.isReverse = true;
    controller.Reset();
    ASSERT_EQ(controller.list.size(), 1u);
    EXPECT_EQ(controller.list[0].parts.size(), 1u);
    EXPECT_EQ(controller.list[0].parts[0].part.Get(), &in);
    EXPECT_EQ(controller.reverseList[0].parts[0].part.Get(), &out);
    EXPECT_NE(controller.recover.Get(), nullptr);

    auto& late = Piece("Late");
    // AddNew takes just the pieces that neither list holds yet. Late is a forward piece, so list
    // gains a second process and reverseList gets no empty one.
    controller.AddNew();
    ASSERT_EQ(controller.list.size(), 2u);
    EXPECT_EQ(controller.list[1].parts[0].part.Get(), &late);
    EXPECT_EQ(controller.reverseList.size(), 1u);

    controller.list[0].delay = 0.4f;
    controller.list[1].delay = 0.1f;
    // The delays are now 0.4 and 0.1, so the process with Late moves to the front.
    controller.ResetOrder();
    EXPECT_EQ(controller.list[0].parts[0].part.Get(), &late);
}

// Reuses the panel, the controller and the helpers under a test suite name of its own.
struct RecoverUITest : UIAnimationProcessControllerTest {};

// An out animation that shrinks and fades a rect is undone by the restore before the next in animation.
TEST_F(RecoverUITest, RestoresWhatTheOutAnimationChanged) {
    Object& plate = panel.CreateChild("Plate");
    auto& rect = plate.AddComponent<RectTransform>();
    rect.SetSizeDelta({300, 80});
    rect.SetAnchoredPosition({5, 6});
    auto& image = plate.AddComponent<Image>();
    image.color = Color{0.2f, 0.4f, 0.6f, 0.9f};
    auto& group = plate.AddComponent<CanvasGroup>();
    // The group's 0.7 differs from the image's 0.9 so that the checks can tell which of the two
    // alphas was restored.
    group.SetAlpha(0.7f);
    auto& fade = plate.AddComponent<FadeAnimation>();
    fade.Reset();
    fade.isReverse = true;
    fade.alphaOrigin = 1;
    fade.alphaTarget = 0;
    fade.isActiveWhenFadeOut = true;
    controller.reverseList = {Process(0, {{&fade, 0.1f}})};
    auto& recover = panel.AddComponent<RecoverUI>();
    controller.recover = Ref<RecoverUI>(&recover);
    // Records the present state of what the reverse list animates. It needs the list and the
    // recover reference to be set already, and has to come before the out animation changes
    // anything.
    controller.CollectUI();

    controller.PlayReverseAnimation();
    RunSeconds(0.2);
    // The fade does not touch the rect, so the test spoils size and position by hand to give the
    // restore something to undo.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({100, 100});
    ASSERT_EQ(image.color.a, 0);
    // The third argument asks for the restore, which happens inside the call: the checks follow
    // without a frame. No forward process has been set up, so the values come from the restore and
    // not from a piece.
    controller.PlayAnimation({}, 0, true, false, false);
    EXPECT_EQ(rect.sizeDelta, glm::vec2(300, 80));
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(5, 6));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.7f) << "the group's alpha is the one recorded";
    // The colour channels come back as recorded, but the alpha is the group's 0.7 and not the
    // image's former 0.9.
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 0.7f})) << "and the graphic gets it too";
}

TEST_F(RecoverUITest, PiecesUnderANestedControllerAreLeftToIt) {
    Object& inner = panel.CreateChild("Inner");
    inner.AddComponent<UIAnimationProcessController>();
    Object& nestedPiece = inner.CreateChild("Piece");
    nestedPiece.AddComponent<RectTransform>().SetSizeDelta({50, 50});
    auto& nested = nestedPiece.AddComponent<NotingPiece>();
    nested.Reset();
    nested.isReverse = true;
    auto& own = Piece("Own");
    own.isReverse = true;
    auto& recover = panel.AddComponent<RecoverUI>();
    // Both pieces are handed over and both are reverse pieces, so the only reason to drop the
    // nested one is the controller on Inner, between it and the panel.
    recover.Collect({Ref<UIAnimationBase>(&nested), Ref<UIAnimationBase>(&own)});
    ASSERT_EQ(recover.list.size(), 1u);
    EXPECT_EQ(recover.list[0].Get(), &own);
    EXPECT_EQ(recover.objDic.size(), 1u);

    // A later collect records the state the rects are in now.
    own.target->SetSizeDelta({7, 7});
    // Collecting again replaces the earlier record instead of keeping the first one, so Recover
    // returns to 7 by 7 and not to the size the rect was created with.
    recover.Collect({Ref<UIAnimationBase>(&own)});
    own.target->SetSizeDelta({1, 1});
    recover.Recover();
    EXPECT_EQ(own.target->sizeDelta, glm::vec2(7, 7));
}

} // namespace
} // namespace zorvan
