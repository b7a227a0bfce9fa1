/*
 * Checks which ship ShowGirlController puts on each of four menus: the first draw, its return
 * after a restart, the redraw, and what is shown in a room. The fixture seeds five ships with one
 * line asset apiece, and Start builds and initialises the controller. The tests then compare
 * nowShowGirlList, the picks on show, with lastShowGirlList, the picks kept in persistent data.
 * Restart and SetNow stand for a later session, and the gate decides when held line assets arrive.
 */
#include "PortFixture.h"
#include "data/model/ShipWorkData.h"
#include "data/state/port/ShowGirlPersistentData.h"
#include "game/port/ShowGirlController.h"
#include "game/port/ZazudavController.h"

#include <set>

namespace zorvan {
namespace {

// These screen ids key both the shown and the stored picks. The spare sits under -1 and is left
// out here, because a pool of four ships has none.
constexpr int32_t Menus[] = {500, 600, 800, 900};

class ShowGirl : public PortFixture {
protected:
    void SetUp() override {
        PortFixture::SetUp();
        // Five ships are one for each menu plus the spare. Tests that need a pool without a spare
        // erase 96.
        for (int32_t id : {1, 2, 3, 4, 96}) {
            work->shipWorkData->AddShip(Ship(id));
            ZazudavSerif serif;
            serif.ShipId = id;
            ZazudavSerif::ShowGirlSerif line;
            line.content = "at work " + std::to_string(id);
            // The line belongs to screen 600 alone, so a girl asked to talk on 500 has none.
            // AGirlWithoutARoomLineIsAtWork depends on this.
            line.screenId = 600;
            serif.showGirl = {line};
            lines[id] = serif;
        }
    }

    ShowGirlController& Start() {
        ShowGirlController& girl = Build<ShowGirlController>("ShowGirlLayer");
        Frame();
        girl.InitShowGirl();
        Frame();
        return girl;
    }

    // Gives a snapshot that a later redraw does not change. Indexing it with a menu that has no
    // entry yields 0, which the tests read as nothing stored.
    std::map<int32_t, int32_t> Stored() {
        std::map<int32_t, int32_t> stored;
        for (const auto& [screen, ship] : persistent->showGirlPersistentData->lastShowGirlList) {
            stored[screen] = ship;
        }
        return stored;
    }

    /// The line assets arrive only when the test lets them.
    void HoldLines() {
        // Ship ids asked for here must be keys of `lines`. The asset is built at the request but
        // handed over at the next gate signal, and Take(1) then ends the stream.
        SerifAssets::SetSource([this](int32_t shipId) -> Observable<std::shared_ptr<ZazudavSerif>> {
            auto found = lines.find(shipId);
            auto asset = std::make_shared<ZazudavSerif>(found->second);
            return gate.Select([asset](const Signal&) { return asset; }).Take(1);
        });
    }

    Subject<Signal> gate;
};

TEST_F(ShowGirl, AFirstStartDrawsDifferentGirlsAndStoresThemOnceTheyAreShown) {
    // The held source must be in place before Start, because InitShowGirl begins the draw that
    // asks for the lines.
    HoldLines();
    ShowGirlController& girl = Start();
    // The draw is under way: nothing is stored before its picks are the ones shown.
    for (int32_t menu : Menus) {
        EXPECT_EQ(Stored()[menu], 0) << menu;
    }
    gate.OnNext(Signal{});
    Frame();
    std::set<int32_t> seen;
    for (int32_t menu : Menus) {
        int32_t pick = girl.nowShowGirlList.at(menu);
        EXPECT_NE(pick, 0) << menu;
        seen.insert(pick);
        EXPECT_EQ(Stored()[menu], pick) << menu;
    }
    EXPECT_EQ(seen.size(), 4u) << "no two menus share a girl";
}

TEST_F(ShowGirl, TheSameGirlsComeBackAfterARestartWithinTheHour) {
    ShowGirlController& first = Start();
    std::map<int32_t, int32_t> before;
    for (int32_t menu : Menus) {
        before[menu] = first.nowShowGirlList.at(menu);
    }
    world->Destroy(first.GetObject());
    Frame();
    Restart();
    SetNow(now + 1800);
    ShowGirlController& second = Start();
    for (int32_t menu : Menus) {
        EXPECT_EQ(second.nowShowGirlList.at(menu), before[menu]) << menu;
    }
}

TEST_F(ShowGirl, WithFewerShipsThanPicksTheStoredGirlsStillComeBack) {
    // Four ships fill the four menus and leave the spare empty; that empty place calls for no new draw.
    work->shipWorkData->shipDic.erase(96);
    ShowGirlController& first = Start();
    // The list is copied because its controller is destroyed before the comparison.
    OrderedMap<int32_t, int32_t> before = first.nowShowGirlList;
    ASSERT_FALSE(before.contains(-1));
    world->Destroy(first.GetObject());
    Frame();
    Restart();
    SetNow(now + 1800);
    ShowGirlController& second = Start();
    for (int32_t menu : Menus) {
        EXPECT_EQ(second.nowShowGirlList.at(menu), before.at(menu)) << menu;
    }
}

TEST_F(ShowGirl, ARedrawAtAStartCountsItsHourFromWhenItIsStored) {
    // Four ships leave the spare empty; a fifth that comes later is left out, so a start two hours on draws again.
    work->shipWorkData->shipDic.erase(96);
    ShowGirlController& first = Start();
    world->Destroy(first.GetObject());
    Frame();
    Restart();
    work->shipWorkData->AddShip(Ship(96));
    SetNow(now + 7200);
    // Counts line requests: one draw over five ships asks five times, so a second draw would push
    // the count past 5.
    std::vector<int32_t> asked;
    SerifAssets::SetSource([this, &asked](int32_t shipId) -> Observable<std::shared_ptr<ZazudavSerif>> {
        asked.push_back(shipId);
        auto asset = std::make_shared<ZazudavSerif>(lines.at(shipId));
        return gate.Select([asset](const Signal&) { return asset; }).Take(1);
    });
    ShowGirlController& second = Start();
    Frames(10);
    gate.OnNext(Signal{});
    Frames(10);
    // One draw, stored and shown: the hourly one is an hour away, not due at once by the old draw's time.
    EXPECT_EQ(asked.size(), 5u);
    for (int32_t menu : Menus) {
        EXPECT_EQ(second.nowShowGirlList.at(menu), Stored()[menu]) << menu;
    }
}

TEST_F(ShowGirl, ARedrawNeverGivesAMenuItsStoredGirl) {
    ShowGirlController& girl = Start();
    // A single redraw could miss the stored girls by chance, so twenty run in a row, each compared
    // with the picks stored just before it.
    for (int round = 0; round < 20; ++round) {
        std::map<int32_t, int32_t> stored = Stored();
        girl.PickUp(true);
        Frame();
        for (int32_t menu : Menus) {
            EXPECT_NE(girl.nowShowGirlList.at(menu), stored[menu]) << "round " << round << " menu " << menu;
        }
    }
}

TEST_F(ShowGirl, TheSecretaryNeverStandsAsAShowGirl) {
    ShowGirlController& girl = Start();
    ZazudavController& secretary = Build<ZazudavController>("ZazudavLayer");
    Frame();
    // Makes the secretary the same ship as menu 600's pick, to force the clash. If that pick is 3
    // and the spare is 96, the room must show 96.
    secretary.currentZazudavId = girl.nowShowGirlList.at(600);
    int32_t spare = girl.nowShowGirlList.contains(-1) ? girl.nowShowGirlList.at(-1) : 0;
    manager->currentScreenId = ScreenDefine::eScreenId::MaintenanceRoomMenu;
    girl.OnScreenChanged(600);
    Frame();
    EXPECT_EQ(girl.currentShowGirlId, spare);
    EXPECT_NE(girl.currentShowGirlId, secretary.currentZazudavId);
}

TEST_F(ShowGirl, AGirlWithoutARoomLineIsAtWork) {
    ShowGirlController& girl = Start();
    manager->currentScreenId = ScreenDefine::eScreenId::ResearchCenterMenu;
    girl.OnScreenChanged(500);
    Frame();
    girl.DoTalk(500);
    ASSERT_TRUE(girl.currentSerif);
    EXPECT_EQ(girl.currentSerif->content, "(仕事中…)");
}

} // namespace
} // namespace zorvan
