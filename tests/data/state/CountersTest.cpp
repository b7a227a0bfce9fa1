/*
 * Checks counters that live twice, as item amounts in the item work data and as observable values
 * in the player work data, and the ship list built from the same state. A test sets the clock,
 * syncs starting amounts, triggers one change and then reads both copies, which have to agree.
 * Recovery by time depends on the last update times, and a sync can move those, so tests write
 * them after syncing. The last test fills the ship data and reads it through the filter and sort
 * parameters.
 */
#include "StateFixture.h"
#include "data/state/title/PlayerTempData.h"

namespace zorvan {
namespace {

class Counters : public StateFixture {
protected:
    PlayerWorkData& player() { return *work->playerWorkData; }
    // Loads an empty server list while the dictionary is empty, so a test may start with any item
    // call and need no setup of its own.
    ItemWorkData& items() {
        if (work->itemWorkData->itemDic.empty()) {
            work->itemWorkData->OnLoadItems({});
        }
        return *work->itemWorkData;
    }
};

TEST_F(Counters, ApRecoversOnePointPer240SecondsUpToTheMaximum) {
    struct Case {
        int64_t elapsed;
        int32_t ap;
        int64_t nextPointIn;
    };
    // Level 1: AP maximum 20.
    for (Case c : {Case{1000, 14, 200}, Case{10000, 20, 0}, Case{239, 10, 1}, Case{-50, 10, 290}}) {
        SetNow(Start);
        items().SyncItemAmount(GameDefine::AP_ID, 10);
        // Written after the sync, because a drop from the maximum sets this time itself.
        player().lastUpdateDateTimeAP = Start;
        SetNow(Start + c.elapsed);
        // After 1000 seconds four whole intervals of 240 have passed, so 10 becomes 14, and the 40
        // seconds left over leave 200 to wait. At 239 seconds nothing is gained yet. A clock 50
        // seconds behind takes nothing away, but the wait grows to 290.
        player().CheckAP();
        EXPECT_EQ(player().ap.Value(), c.ap) << c.elapsed;
        EXPECT_EQ(items().GetItemAmount(GameDefine::AP_ID), c.ap) << c.elapsed;
        if (c.ap < 20) {
            EXPECT_EQ(player().lastUpdateDateTimeAP + PlayerWorkData::RecoverySeconds - now, c.nextPointIn)
                << c.elapsed;
        } else {
            // All 41 whole intervals in 10000 seconds are used up, 41 * 240 = 9840, although ten
            // points already filled the counter.
            EXPECT_EQ(player().lastUpdateDateTimeAP, Start + 9840);
        }
    }
}

TEST_F(Counters, SpendingBelowTheMaximumKeepsTheApIntervalButAnySpDecreaseRestartsIt) {
    items().SyncItemAmount(GameDefine::AP_ID, 20);
    // The 5 is a marker: if the next sync did not restart the interval, it would still be here.
    player().lastUpdateDateTimeAP = 5;
    SetNow(Start + 100);
    items().SyncItemAmount(GameDefine::AP_ID, 15);
    EXPECT_EQ(player().lastUpdateDateTimeAP, Start + 100) << "left the maximum: the interval starts now";
    SetNow(Start + 200);
    items().SyncItemAmount(GameDefine::AP_ID, 12);
    EXPECT_EQ(player().lastUpdateDateTimeAP, Start + 100);

    items().SyncItemAmount(GameDefine::SP_ID, 8);
    player().lastUpdateDateTimeSP = 5;
    items().SyncItemAmount(GameDefine::SP_ID, 5);
    EXPECT_EQ(player().lastUpdateDateTimeSP, Start + 200);
}

TEST_F(Counters, RecoveryTimerTicksEverySecondAndStopsWhenTheWorkDataIsReplaced) {
    items().SyncItemAmount(GameDefine::SP_ID, 3);
    player().lastUpdateDateTimeSP = Start - 480;
    // Kept in its own variable, so the object can still be read once Initialize has put another in
    // its place.
    auto old = work->playerWorkData;
    old->StartUpdate();
    Frames(40);
    EXPECT_EQ(old->sp.Value(), 5);

    // Stopped and started again, the same object recovers again.
    old->StopUpdate();
    old->lastUpdateDateTimeSP = Start - 240;
    Frames(40);
    EXPECT_EQ(old->sp.Value(), 5) << "a stopped timer does not run";
    old->StartUpdate();
    Frames(40);
    EXPECT_EQ(old->sp.Value(), 6) << "a restarted timer runs again";

    work->Initialize();
    // Two intervals are due again, so a timer still running would raise the value.
    old->lastUpdateDateTimeSP = Start - 480;
    Frames(40);
    EXPECT_EQ(old->sp.Value(), 6) << "a replaced object's timer no longer runs";
    EXPECT_EQ(work->playerWorkData->sp.Value(), 0);
}

TEST_F(Counters, MissingLevelRowGivesNoMaximum) {
    player().level.Set(77);
    EXPECT_EQ(player().MaxAP(), 0);
    EXPECT_EQ(player().MaxSP(), 0);
    items().SyncItemAmount(GameDefine::AP_ID, 0);
    // An update time of 0 makes a great many intervals due, yet a maximum of 0 lets none of them
    // count.
    player().lastUpdateDateTimeAP = 0;
    player().CheckAP();
    EXPECT_EQ(player().ap.Value(), 0);
}

TEST_F(Counters, DiamondSpendsTakeTheFreeOnesFirst) {
    struct Case {
        int32_t paid, free;
        int32_t itemId, change;
        int32_t paidAfter, freeAfter;
    };
    // Spending 6 from 3 paid and 5 free takes all 5 free and 1 paid, whichever of the two ids is
    // named. Gains are not shared out: each goes to the id it names.
    for (Case c :
         {Case{3, 5, 1001, -6, 2, 0}, Case{50, 10, 1001, -30, 30, 0}, Case{50, 10, 1003, -30, 30, 0},
          Case{50, 30, 1003, -30, 50, 0}, Case{50, 30, 1003, 100, 50, 130}, Case{50, 30, 1001, 100, 150, 30}}) {
        items().SyncItemAmount(GameDefine::PAID_DIAMOND_ID, c.paid);
        items().SyncItemAmount(GameDefine::FREE_DIAMOND_ID, c.free);
        items().ChangeItemAmount(c.itemId, c.change);
        EXPECT_EQ(items().GetItemAmount(GameDefine::PAID_DIAMOND_ID), c.paidAfter) << c.itemId << " " << c.change;
        // Read from the row itself, since the amount lookup for the free id returns the sum of
        // both kinds.
        EXPECT_EQ(items().GetItemData(GameDefine::FREE_DIAMOND_ID)->amount, c.freeAfter);
        EXPECT_EQ(player().paidDiamond.Value(), c.paidAfter);
        EXPECT_EQ(player().freeDiamond.Value(), c.freeAfter);
        EXPECT_EQ(items().GetItemAmount(GameDefine::FREE_DIAMOND_ID), c.paidAfter + c.freeAfter) << "1003 asks for all";
        EXPECT_EQ(items().GetDiamondAmount(), c.paidAfter + c.freeAfter);
    }
}

TEST_F(Counters, OtherItemsChangeByTheirAmountAndMirrorTheirCounters) {
    items().SyncItemAmount(GameDefine::AP_ID, 55);
    EXPECT_EQ(player().ap.Value(), 55);
    items().ChangeItemAmount(GameDefine::AP_ID, -10);
    items().ChangeItemAmount(GameDefine::SP_ID, -10);
    EXPECT_EQ(items().GetItemAmount(GameDefine::AP_ID), 55) << "AP and SP change only by server values";
    EXPECT_EQ(player().ap.Value(), 55);

    items().SyncItemAmount(GameDefine::GOLD_ID, 300);
    items().ChangeItemAmount(GameDefine::GOLD_ID, -500);
    EXPECT_EQ(items().GetItemAmount(GameDefine::GOLD_ID), -200) << "never clamped";
    EXPECT_EQ(player().coin.Value(), -200);

    items().ChangeItemAmount(77777, 5);
    EXPECT_EQ(items().GetItemAmount(77777), 0);
    EXPECT_EQ(items().GetItemData(77777), nullptr);

    // An observer of a counter reads the item counts already changed.
    int32_t seen = -1;
    // The item amount has to be written before the counter notifies: -200 + 1000 gives 800, while
    // the opposite order would show the observer -200.
    auto watch = player().coin.Subscribe([&](const int32_t&) { seen = items().GetItemAmount(GameDefine::GOLD_ID); });
    items().ChangeItemAmount(GameDefine::GOLD_ID, 1000);
    EXPECT_EQ(seen, 800);
    watch.Dispose();
}

TEST_F(Counters, ShipListFiltersAndOrders) {
    for (auto [id, lv] : {std::pair{1, 30}, {2, 10}, {3, 30}, {4, 50}}) {
        work->shipWorkData->AddShip(Ship(id, lv));
    }
    auto ids = [](const std::vector<std::shared_ptr<ShipWorkData::ShipData>>& ships) {
        std::vector<int> out;
        for (const auto& ship : ships) {
            out.push_back(ship->shipId);
        }
        return out;
    };
    PlayerTempData& lists = *temp->playerTempData;
    PlayerTempData::FilterParam param(PlayerTempData::eSort::Level);
    // Levels 50, 30, 30, 10; ships 1 and 3 share level 30 and both rarity 3, so the id decides.
    EXPECT_EQ(ids(lists.GetShipList(param)), (std::vector<int>{4, 1, 3, 2}));
    // Turning the order reverses the levels but not the tie: ship 1 still comes before ship 3.
    param.SetOrder();
    EXPECT_EQ(ids(lists.GetShipList(param)), (std::vector<int>{2, 1, 3, 4}));

    param.SetShipFilter(PlayerTempData::eSort::Rarity, ShipTypeFlag::DD, FleetTypeFlag::All);
    param.SetOrder();
    EXPECT_EQ(ids(lists.GetShipList(param)), (std::vector<int>{1, 4}));
    param.SetShipFilter(PlayerTempData::eSort::Rarity, ShipTypeFlag::None, FleetTypeFlag::NoFleet);
    EXPECT_EQ(ids(lists.GetShipList(param)), (std::vector<int>{3}));
    // None in both filters restricts nothing, so the three ships that are not excluded all remain.
    param.SetShipFilter(PlayerTempData::eSort::Cost, ShipTypeFlag::None, FleetTypeFlag::None);
    std::vector<int> exclude{2};
    EXPECT_EQ(ids(lists.GetShipList(param, &exclude)), (std::vector<int>{3, 1, 4}));
}

} // namespace
} // namespace zorvan
