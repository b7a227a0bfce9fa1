/*
 * Plays the secretary's talk with another ship, from the offer to its end. CheckConversation
 * chooses the row and shows the start button; Begin then puts three lines straight into the
 * controller, and each OnClickBlocker moves on by one line until the tap after the last closes the
 * talk. Game time passes only through Frame and Wait, so the closing is checked after a wait.
 */
#include "PortFixture.h"
#include "game/port/ZazudavController.h"
#include "shell/ScreenEvent.h"

namespace zorvan {
namespace {

using Id = ScreenDefine::eScreenId;

/// The secretary is ship 2, who has two conversations with ship 1 (70, then 72) and one with ship 3.
class Conversation : public PortFixture {
protected:
    // The lines of ship 2 must be stored before SetZazudav(2), because the fixture's source looks
    // them up by ship id and fails for an id it doesn't find.
    void SetUp() override {
        PortFixture::SetUp();
        lines[2].ShipId = 2;
        lines[2].common = {Common("hello")};
        secretary = &Build<ZazudavController>("ZazudavLayer");
        Frame();
        secretary->SetZazudav(2);
        Frame();
        Log::ResetErrorCount();
        manager->currentScreenId = Id::MaintenanceRoomMenu;
        manager->nextScreenId = Id::MaintenanceRoomMenu;
    }

    // A reference that is empty counts as not shown, so a test needn't check it first.
    bool Shown(const Ref<Object>& object) { return object && object->ActiveSelf(); }
    std::string Bubble() { return secretary->zazudavSerifText ? secretary->zazudavSerifText->text : ""; }

    void Wait(double seconds) {
        // The small margin keeps rounding in the summed frame times from costing one frame more.
        double until = world->time.time + seconds - 1e-6;
        while (world->time.time < until) {
            Frame();
        }
    }

    /// Stands in for the loaded asset: three lines of the secretary's, as the opened bubble begins them.
    void Begin() {
        auto talk = std::make_shared<ZazudavConversation>();
        for (const char* line : {"first", "second", "third"}) {
            ZazudavConversation::Serif serif;
            serif.content = line;
            talk->serif.push_back(serif);
        }
        // PlayConversationSub shows the line at the index of the stored talk, so the talk, the
        // index and the playing flag are all set before it is called.
        secretary->conversation = talk;
        secretary->conversationIndex = 0;
        secretary->isPlayingConversation = true;
        secretary->blocker->SetActive(true);
        secretary->PlayConversationSub();
    }

    ZazudavController* secretary = nullptr;
};

TEST_F(Conversation, TheFirstRowOfThePairIsOfferedAndOthersAreNot) {
    EXPECT_TRUE(secretary->CheckConversation(1));
    EXPECT_EQ(secretary->currentConversationId, 70);
    EXPECT_TRUE(Shown(secretary->ConversationStartButton));

    EXPECT_FALSE(secretary->CheckConversation(5));
    // Ship 5 has no row, so the check returns false and the id 70 from the earlier call remains.
    EXPECT_EQ(secretary->currentConversationId, 70) << "a girl without a conversation leaves the offer alone";
}

TEST_F(Conversation, ThreeLinesTakeThreeTapsAndAFourthCloses) {
    Begin();
    EXPECT_EQ(Bubble(), "first");
    secretary->OnClickBlocker();
    EXPECT_EQ(Bubble(), "second");
    // While the two talk, a tap on the secretary is refused.
    secretary->OnTapZazudav();
    EXPECT_NE(secretary->status.Value(), ZazudavController::eState::Talking);
    secretary->OnClickBlocker();
    EXPECT_EQ(Bubble(), "third");
    EXPECT_TRUE(secretary->isPlayingConversation);

    secretary->OnClickBlocker();
    // The bubble needs time to close before the flag and the blocker are read.
    Wait(1);
    EXPECT_FALSE(secretary->isPlayingConversation);
    EXPECT_FALSE(Shown(secretary->blocker));
    // Taps after the end do nothing.
    secretary->OnClickBlocker();
    EXPECT_FALSE(secretary->isPlayingConversation);
}

TEST_F(Conversation, WithoutItsLinesTheConversationDoesNotStart) {
    // The offer needs only the row, so it succeeds; the lines are asked for afterwards, and when
    // they don't come the blocker must not stay up, or it would go on catching taps.
    ASSERT_TRUE(secretary->CheckConversation(3));
    secretary->LoadAndPlayConversation();
    Wait(0.5);
    EXPECT_FALSE(secretary->isPlayingConversation);
    EXPECT_FALSE(Shown(secretary->blocker));
    EXPECT_FALSE(Shown(secretary->ConversationStartButton));
}

} // namespace
} // namespace zorvan
