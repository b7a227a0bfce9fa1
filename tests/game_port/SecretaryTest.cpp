/*
 * Leads the secretary through arrivals, taps and drags and reads what she says. SetUp stores the
 * lines of ship 1 and builds her; Arrive then reports a screen change through the manager, Wait
 * lets game time pass, and Said reads the line off the controller. Most tap tests first let the
 * arrival's line end, because a tap while she speaks silences her and starts nothing. The last
 * test needs no world and checks how a drag's direction is sorted.
 */
#include "PortFixture.h"
#include "data/state/title/PlayerTempData.h"
#include "game/port/ZazudavController.h"
#include "game/port/ZazudavNavigator.h"
#include "shell/ScreenEvent.h"

#include <set>

namespace zorvan {
namespace {

using Id = ScreenDefine::eScreenId;
using State = ZazudavController::eState;

class Secretary : public PortFixture {
protected:
    void SetUp() override {
        PortFixture::SetUp();
        ZazudavSerif serif;
        serif.ShipId = 1;
        // Three ordinary lines and one kept for the double tap; the screen line and the login line
        // are told from these by their contents.
        serif.common = {Common("one"), Common("two"), Common("three"),
                        Common("again", ZazudavSerif::eCommonSerifType::DoubleClick)};
        ZazudavSerif::ScreenSerif port;
        port.content = "the port";
        port.screenId = 4;
        serif.screen = {port};
        ZazudavSerif::SpecialSerif login;
        login.content = "welcome back";
        login.type = ZazudavSerif::eSpecialType::Login;
        serif.special = {login};
        // Stored before SetZazudav(1), which makes the controller ask the fixture's source for
        // them.
        lines[1] = serif;
        secretary = &Build<ZazudavController>("ZazudavLayer");
        Frame();
        secretary->SetZazudav(1);
        Frame();
        // The test has no pictures: the missing face is reported and the secretary goes on without it.
        Log::ResetErrorCount();
    }

    /// What the bubble shows, or "" while it is closed.
    std::string Said() {
        // A line still held after she stopped talking doesn't count as said.
        if (secretary->status.Value() != State::Talking || !secretary->currentSerif) {
            return "";
        }
        return secretary->currentSerif->content;
    }

    void Arrive(Id screen) {
        // Both ids are set before the report, so a listener that reads them already sees the new
        // screen.
        manager->currentScreenId = screen;
        manager->nextScreenId = screen;
        manager->Report(ScreenEvent::Kind::ScreenChanged, screen);
        Frame();
    }

    /// Runs frames until `seconds` of game time have passed.
    void Wait(double seconds) {
        double until = world->time.time + seconds - 1e-6;
        while (world->time.time < until) {
            Frame();
        }
    }

    /// Lets a line without voice run its 5 s and close.
    void LetItEnd() { Wait(6); }

    ZazudavController* secretary = nullptr;
};

TEST_F(Secretary, GreetsOnceAtLoginThenTalksOnTheHomePort) {
    Arrive(Id::Port);
    EXPECT_EQ(Said(), "welcome back");
    LetItEnd();
    EXPECT_EQ(secretary->status.Value(), State::Idel);
    // This flag in the shared temp data is what keeps the second arrival from greeting again.
    EXPECT_TRUE(temp->playerTempData->isLoginSerifPlayed);

    Arrive(Id::ShipList);
    LetItEnd();
    Arrive(Id::Port);
    std::string said = Said();
    EXPECT_NE(said, "welcome back");
    // The port's screen line only allows a line on arrival; it is never said itself.
    EXPECT_NE(said, "the port");
    EXPECT_FALSE(said.empty());
}

TEST_F(Secretary, ATapSpeaksAfterItsWindowAndADoubleTapSaysItsOwnLine) {
    Arrive(Id::Port);
    LetItEnd();
    ASSERT_EQ(Said(), "");

    secretary->OnTapZazudav();
    // A single tap waits to see if a second follows: after 0.2 s she is still silent, after 0.35 s
    // she speaks.
    Wait(0.2);
    EXPECT_EQ(Said(), "");
    Wait(0.15);
    std::string first = Said();
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, "again");

    // A tap while she speaks only silences her.
    Wait(0.5);
    secretary->OnTapZazudav();
    // The wait is longer than the tap's window, so a line started late by that tap would show.
    Wait(1);
    EXPECT_EQ(Said(), "");

    secretary->OnTapZazudav();
    Wait(0.2);
    // The second tap comes 0.2 s after the first, still inside its window, and speaks at once
    // without a wait of its own.
    secretary->OnTapZazudav();
    Frame();
    EXPECT_EQ(Said(), "again");
    Wait(0.4);
    EXPECT_EQ(Said(), "again") << "no ordinary line follows a double tap";
}

TEST_F(Secretary, SaysThePoolThroughWithoutRepeats) {
    Arrive(Id::Port);
    LetItEnd();
    // A multiset keeps repeats, so a line said twice would fail the comparison.
    std::multiset<std::string> said;
    for (int i = 0; i < 3; ++i) {
        secretary->OnTapZazudav();
        // 0.4 s outlasts the tap's window. The line must then end before the next round, or that
        // tap would only silence it.
        Wait(0.4);
        said.insert(Said());
        LetItEnd();
    }
    EXPECT_EQ(said, (std::multiset<std::string>{"one", "two", "three"}));
}

TEST_F(Secretary, AnAssetWithoutLinesLeavesHerSilentInsteadOfAskingForEver) {
    // The asset is found but empty, which differs from a failed load: picking a line has nothing
    // to pick from and must give up, not try again.
    lines[2] = ZazudavSerif{};
    lines[2].ShipId = 2;
    secretary->SetZazudav(2);
    Frame();
    Log::ResetErrorCount();
    Arrive(Id::Port);
    secretary->DoTalk();
    secretary->OnTapZazudav();
    Wait(0.5);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(secretary->status.Value(), State::Idel);
}

TEST_F(Secretary, AShipWithoutARowBecomesShipOne) {
    secretary->SetZazudav(0);
    Frame();
    Log::ResetErrorCount();
    // Ship 0 has no row, and the id itself changes to 1.
    EXPECT_EQ(secretary->currentZazudavId, 1);
}

TEST_F(Secretary, AnInterruptedBubbleRunsItsPendingEndOnce) {
    int first = 0;
    int second = 0;
    secretary->PlayZazudavSerifAnimation(
        true, [&] { ++first; }, false);
    Frame();
    // The second bubble starts one frame after the first, before that has ended. The first one's
    // callback must still run, since its caller waits for it, and must not run again when the
    // second ends.
    secretary->PlayZazudavSerifAnimation(
        false, [&] { ++second; }, false);
    Wait(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(Secretary, SilentScreensDisableHerAndHerTapsThere) {
    Arrive(Id::Port);
    Arrive(Id::GachaResult);
    EXPECT_EQ(secretary->status.Value(), State::Disabled);
    // Waiting past the tap's window shows that the tap was dropped and not merely delayed.
    secretary->OnTapZazudav();
    Wait(0.5);
    EXPECT_EQ(Said(), "");
}

TEST_F(Secretary, ADragToAPanelThatIsNotThereLeavesHerOnHerIcon) {
    Arrive(Id::Port);
    LetItEnd();
    // Panel.xml isn't among the fixture's scene files, so there is no panel to open. The mode, her
    // icon and the back key must all be as before, or she would be gone with no way back.
    secretary->OpenZazudavCanvas();
    Wait(1);
    EXPECT_FALSE(secretary->isFullScreenMode);
    EXPECT_EQ(secretary->status.Value(), State::Idel);
    EXPECT_TRUE(secretary->zazudavRoot->GetObject().ActiveSelf()) << "she does not slide away";
    EXPECT_FALSE(manager->secretaryBackKey()) << "the back key stays the screen's";
}

TEST_F(Secretary, TheDragGuideStaysFromTheFirstDrag) {
    ZazudavNavigator* guide = secretary->GetObject().GetComponentInChildren<ZazudavNavigator>(true);
    ASSERT_TRUE(guide);
    // The guide starts inactive, so its first frame comes only once the drag has shown it.
    ASSERT_FALSE(guide->GetObject().ActiveSelf());
    // She stands on the screen, as on the port.
    secretary->zazudavRoot->GetObject().SetActive(true);
    Frame();
    // The first drag of the run is also the guide's first frame.
    guide->OnTransformStart();
    // An offset of -100 in y is upward, 90 degrees, which selects the full screen.
    guide->OnTransformed({0, -100});
    ASSERT_TRUE(guide->GetObject().ActiveInHierarchy());
    Frame();
    EXPECT_TRUE(guide->GetObject().ActiveSelf());
    EXPECT_EQ(guide->Selection(), static_cast<int>(ZazudavNavigator::eSelection::FullScreen));
    guide->Hide();
    EXPECT_FALSE(guide->GetObject().ActiveSelf());
}

TEST(ZazudavNavigator, SortsADragByItsDirectionWithYUp) {
    using Selection = ZazudavNavigator::eSelection;
    struct Case {
        float degrees;
        Selection expected;
    };
    // The pairs stand on either side of an edge: 40 and 30 around the full screen's, -140 and -120
    // around the menu's. The menu reaches across the jump from 180 to -180, so 170 and -140 both
    // belong to it.
    const Case cases[] = {
        {90, Selection::FullScreen}, {40, Selection::FullScreen}, {30, Selection::Cancel},
        {170, Selection::Menu},      {-140, Selection::Menu},     {-120, Selection::Cancel},
    };
    for (const Case& c : cases) {
        float radians = c.degrees * 3.14159265f / 180;
        // Screen rows grow downward, so an upward drag has a negative y.
        glm::vec2 offset{100 * std::cos(radians), -100 * std::sin(radians)};
        float angle = ZazudavNavigator::AngleOf(offset);
        EXPECT_NEAR(angle, c.degrees, 0.01f) << c.degrees;
        EXPECT_EQ(ZazudavNavigator::Classify(angle), c.expected) << c.degrees;
    }
    // Straight left has a y of zero, and the sign of that zero decides whether atan2 gives 180 or
    // -180; 180 is expected. That exact angle counts as Cancel, although 170 is Menu.
    EXPECT_EQ(ZazudavNavigator::AngleOf({-50, 0}), 180.0f);
    EXPECT_EQ(ZazudavNavigator::Classify(ZazudavNavigator::AngleOf({-50, 0})), Selection::Cancel);
    // A drag that hasn't moved has the angle 0 and so selects nothing.
    EXPECT_EQ(ZazudavNavigator::AngleOf({0, 0}), 0.0f);
    EXPECT_EQ(ZazudavNavigator::Classify(0), Selection::Cancel);
}

} // namespace
} // namespace zorvan
