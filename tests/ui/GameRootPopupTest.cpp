/*
 * Plays the game root's popups through their whole life: opening, answering, closing, and being
 * replaced or dismissed half way. The popup manager puts its contents into two shared frames, one
 * with a single button and one with two, and a later popup can take over a frame from an earlier
 * one. Handlers made by Note write into the fixture's journal, which shows which of them ran and
 * in what order. Since opening and closing take several frames, the tests settle the animations
 * between steps, except where an interruption is the point.
 */
#include "UIFixture.h"
#include "engine/text/Label.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/UIDeltaSizeTweener.h"

namespace zorvan {
namespace {

/// The game root's popups as the base UI layer's template builds them.
struct GameRootPopupTest : UIFixture {
    GameRootPopupManager* popups = nullptr;

    void SetUp() override {
        UIFixture::SetUp();
        popups = &Build<GameRootPopupManager>("BaseUI");
    }

    // A frame is made when a popup first needs it, so both getters may return null before that.
    CommonPopup* Single() { return popups->_commonPopupFrameSingle.Get(); }
    CommonPopup* Dou() { return popups->_commonPopupFrameDou.Get(); }
    // Returns at once when nothing is moving. Reaching the frame limit is no failure by itself, so
    // the checks after it have to notice a popup that is stuck.
    void Settle() {
        FramesUntil([&] { return flags.stack.empty() && !flags.animating; });
    }
    /// Taps a button of an open frame, after its opening has ended.
    void Tap(CommonPopup* frame, size_t index) {
        Settle();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(frame && frame->isOpen);
        frame->buttons[index]->Click();
    }
    // A missing label reads as "?", so it shows up as a failed comparison and not as a null
    // access.
    static std::string Text(const Ref<Label>& label) { return label ? label->text : "?"; }
    static std::string ButtonText(CommonPopup* frame, size_t index) {
        return frame->buttons[index]->GetObject().GetComponentInChildren<Label>(true)->text;
    }
};

TEST_F(GameRootPopupTest, RetryRunsOnceClosedAndRestartLeavesThePopupUp) {
    popups->OpenErrorPopup("title", "message", Note("retry"));
    ASSERT_TRUE(Dou());
    EXPECT_FALSE(flags.stack.empty()); // the opening blocks input
    Settle();
    EXPECT_EQ(Text(Dou()->_title), "title");
    EXPECT_EQ(Text(popups->_messagePopupDou->_messageRichText), "message");
    // The fixture's text source returns the key itself, so captions are compared with their keys.
    EXPECT_EQ(ButtonText(Dou(), 0), "common0007");
    EXPECT_EQ(ButtonText(Dou(), 1), "common0032");

    Tap(Dou(), 0);
    // The restart happens within the click, with no close to wait for.
    EXPECT_EQ(presenter->restarts, 1);
    EXPECT_TRUE(Dou()->isOpen);

    Tap(Dou(), 1);
    EXPECT_TRUE(journal.empty()); // only once the close has finished
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"retry"}));
    EXPECT_FALSE(Dou()->isOpen);
    EXPECT_FALSE(Dou()->_frame->GetObject().ActiveSelf()); // nothing of it is left on the screen
    EXPECT_FALSE(Dou()->mask->ActiveSelf());
    EXPECT_TRUE(flags.stack.empty());
    EXPECT_FALSE(flags.animating);
}

TEST_F(GameRootPopupTest, ClosingAPendingRetryFreesTheInputWithoutRetrying) {
    popups->OpenErrorPopup("title", "message", Note("retry"));
    Settle();
    EXPECT_TRUE(popups->ClosePopup()); // the back key
    Settle();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(flags.stack.empty());
    EXPECT_FALSE(flags.animating);

    // A second popup in the same frame drops the first one's retry as well.
    popups->OpenErrorPopup("first", "message", Note("first retry"));
    Settle();
    popups->OpenConfirmationPopup("sure?", Note("decide"), Note("cancel"), false);
    // Button 1 is the right-hand answer. The journal must then hold "cancel" alone, without the
    // retry of the popup that had the frame before.
    Tap(Dou(), 1);
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(flags.stack.empty());
}

TEST_F(GameRootPopupTest, ABackKeyDuringTheOpeningClosesForGood) {
    popups->OpenErrorPopup("title", "message", Note("retry"));
    // A frame counts as open from the call on, not from the end of its animation, which is why the
    // back key can already close it.
    ASSERT_TRUE(Dou() && Dou()->isOpen);
    EXPECT_EQ(Dou()->currentKey, GameRootPopupManager::MessageKey); // known while it opens
    EXPECT_TRUE(popups->ClosePopup());
    Settle();
    EXPECT_FALSE(Dou()->isOpen); // the opening's end came after the close and is ignored
    EXPECT_FALSE(Dou()->_frame->GetObject().ActiveSelf());
    EXPECT_FALSE(popups->ClosePopup());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(flags.stack.empty());
    EXPECT_FALSE(flags.animating);
}

TEST_F(GameRootPopupTest, AQuestionWhoseScreenGoesLeavesAtOnceWithNoAnswerAndAnErrorStays) {
    // Open, and still opening, with a one-button message over it that a plain close would take first.
    for (bool settled : {true, false}) {
        // The fourth argument being false asks for both buttons, so the question takes the
        // two-button frame and the message below the other one. Both are open together.
        popups->OpenConfirmationPopup("sure?", Note("left"), Note("right"), false);
        popups->OpenErrorPopup("one", "message");
        if (settled) {
            Settle();
        }
        // No frame is run between this call and the checks after it, so the question has to vanish
        // without a closing animation.
        popups->DismissQuestion();
        EXPECT_FALSE(Dou()->isOpen);
        EXPECT_FALSE(Dou()->_frame->GetObject().ActiveSelf()) << "gone in the same frame";
        EXPECT_FALSE(Dou()->mask->ActiveSelf());
        EXPECT_TRUE(Single()->isOpen);
        Settle();
        EXPECT_FALSE(Dou()->isOpen) << "an opening cut short does not bring it back";
        EXPECT_TRUE(journal.empty());
        // The message survived the dismissal. It is closed here so that the next round starts with
        // both frames shut.
        EXPECT_TRUE(popups->ClosePopup());
        Settle();
    }
    // An answer given before the screen went still runs, once.
    popups->OpenConfirmationPopup("sure?", Note("left"), Note("right"), false);
    Settle();
    // The click only starts the close, and the answer is still waiting when the dismissal comes.
    // Dismissing must neither drop it nor run it twice.
    Dou()->buttons[0]->Click();
    popups->DismissQuestion();
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"left"}));
    // A retry waits for its answer whatever the screen does.
    popups->OpenErrorPopup("title", "message", Note("retry"));
    Settle();
    // The retry sits in the same two-button frame as a question would, so the frame alone does not
    // decide what gets dismissed.
    popups->DismissQuestion();
    EXPECT_TRUE(Dou()->isOpen);
    EXPECT_TRUE(flags.stack.empty());
    EXPECT_FALSE(flags.animating);
}

TEST_F(GameRootPopupTest, ActionRunsAfterClosingUnlessAnotherPopupTakesTheFrame) {
    popups->OpenErrorPopupWithAction("title", "message", Note("action"));
    Tap(Single(), 0);
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"action"}));

    popups->OpenErrorPopupWithAction("title", "message", Note("dropped"));
    // Takes the one-button frame while the first popup still has it, which drops that popup's
    // action.
    popups->OpenErrorPopup("title", "plain");
    Tap(Single(), 0);
    Settle();
    // The one entry is left from the first half of the test; the second half has added nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"action"}));
}

TEST_F(GameRootPopupTest, ConfirmationWithoutRightButtonUsesTheOneButtonFrame) {
    // With the last argument true the right handler has no button to run it, and the left one
    // moves to the single button.
    popups->OpenConfirmationPopup("sure?", Note("left"), Note("right"), true);
    ASSERT_TRUE(Single());
    EXPECT_FALSE(Dou());
    Settle();
    EXPECT_EQ(Text(Single()->_title), "common0033");
    EXPECT_EQ(ButtonText(Single(), 0), "common0005");
    Tap(Single(), 0);
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"left"}));
}

TEST_F(GameRootPopupTest, ClosePopupTakesTheOneButtonFrameFirst) {
    popups->OpenErrorPopup("one", "message");
    // Passing a retry, even a null one, selects the two-button frame. Leaving it out, as above,
    // selects the one-button frame.
    popups->OpenErrorPopup("two", "message", nullptr);
    Settle();
    EXPECT_TRUE(popups->ClosePopup());
    // One call closes one frame, so the second popup needs a call of its own.
    EXPECT_TRUE(Dou()->isOpen);
    Settle();
    EXPECT_FALSE(Single()->isOpen);
    EXPECT_TRUE(popups->ClosePopup());
    Settle();
    EXPECT_FALSE(popups->ClosePopup());
}

TEST_F(GameRootPopupTest, TheMessagePanelShowsOnlyOnceTheFrameHasOpened) {
    popups->OpenErrorPopup("title", "message");
    // The panel already exists under its key while the frame opens; it is just not active yet.
    Object* panel = Single()->GetChild(GameRootPopupManager::MessageKey);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->ActiveSelf());
    Settle();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Single()->currentKey, GameRootPopupManager::MessageKey);
    Single()->Close();
    EXPECT_FALSE(panel->ActiveSelf()); // hidden at once, before the closing tweens
    EXPECT_EQ(Single()->currentKey, 0);
    Settle();
}

/// An award list that records what it was given.
struct RecordingAwardList : AwardItemPopupBase {
    bool initialized = false;
    // Gets one entry for each SetData call, so the order of filling and emptying can be read from
    // it.
    std::vector<size_t> sizes;
    bool Initialized() const override { return initialized; }
    void Init() override { initialized = true; }
    void SetData(const std::vector<proto::ItemEntity>& itemList) override { sizes.push_back(itemList.size()); }
    static void Reflect(TypeBuilder<RecordingAwardList>&) {}
};

TEST_F(GameRootPopupTest, TheAwardListFillsOnceOpenAndEmptiesOnClose) {
    // The factory supplies the award panel in place of the real one, and the manager finds the
    // recording list on it.
    popups->awardItemPopupTemplate.factory = [](Object& parent) {
        Object& panel = parent.GetWorld().CreateObject("Awards", &parent);
        panel.AddComponent<RectTransform>();
        panel.AddComponent<RecordingAwardList>();
        return &panel;
    };
    popups->OpenAwardItemPopup({proto::ItemEntity(), proto::ItemEntity()}, Note("closed"));
    auto* list = dynamic_cast<RecordingAwardList*>(popups->awardItemPopup.Get());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->initialized);
    EXPECT_TRUE(list->sizes.empty()); // not before the frame has opened
    Settle();
    EXPECT_EQ(list->sizes, (std::vector<size_t>{2}));
    EXPECT_EQ(Text(Single()->_title), "common0034");
    Tap(Single(), 0);
    // The 0 is the list being emptied as soon as the button is tapped, before the close has run.
    // The callback comes only after it.
    EXPECT_EQ(list->sizes, (std::vector<size_t>{2, 0}));
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
}

TEST_F(GameRootPopupTest, FrameSizeCollapsesAlongTheStretch) {
    popups->OpenErrorPopup("title", "message");
    CommonPopup* frame = Single();
    Settle();
    for (auto direction : {UIDeltaSizeTweener::eDirection::Horizontal, UIDeltaSizeTweener::eDirection::Vertical}) {
        frame->_stretchUIAnimation->direction = direction;
        frame->SetFrameSize({600, 400});
        // The side along the stretch shrinks to nothing and the other keeps its length: 600 by 400
        // becomes 0 by 400 or 600 by 0.
        const glm::vec2 collapsed =
            direction == UIDeltaSizeTweener::eDirection::Horizontal ? glm::vec2(0, 400) : glm::vec2(600, 0);
        EXPECT_EQ(frame->_stretchUIAnimation->originSize, collapsed);
        EXPECT_EQ(frame->_stretchUIAnimation->targetSize, glm::vec2(600, 400));
        // The narrowing tweener runs the same way backwards. Its direction is never set here, so
        // its collapsed size follows the stretching one's.
        EXPECT_EQ(frame->_narrowUIAnimation->originSize, glm::vec2(600, 400));
        EXPECT_EQ(frame->_narrowUIAnimation->targetSize, collapsed);
    }
}

} // namespace
} // namespace zorvan
