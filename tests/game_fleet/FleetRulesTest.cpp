#include "game/fleet/FleetRules.h"

#include "FleetFixture.h"
#include "data/state/map/MapTempData.h"
#include "data/state/title/FriendWorkData.h"
#include "game/fleet/DeckPopupManager.h"
#include "game/fleet/DeckScreen.h"
#include "game/fleet/ExpeditionConditionPopup.h"

namespace zorvan {
namespace {

using Rules = FleetFixture;

DeckMembers Layout(std::vector<int32_t> values) {
    DeckMembers members;
    for (size_t i = 0; i < values.size(); ++i) {
        members.insert_or_assign(static_cast<int32_t>(i) + 1, values[i]);
    }
    return members;
}

TEST_F(Rules, AddingFillsTheFirstFreeSlotButNeverTheSupportSlot) {
    struct Case {
        std::vector<int32_t> before;
        int32_t ship;
        FleetRules::eAddResult result;
        int32_t slot;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, -1, 0, 0, 0}, 3, FleetRules::eAddResult::Added, 1},
        {{1, 0, 0, 0, -1, 0, 0, 0}, 2, FleetRules::eAddResult::Added, 2},
        // Already a member, also when only in a sub slot.
        {{1, 0, 0, 0, -1, 0, 0, 4}, 4, FleetRules::eAddResult::AlreadyMember, 0},
        // A ship id that is no longer owned shows no ship: its slot is free again.
        {{1, 77, 0, 0, -1, 0, 0, 0}, 2, FleetRules::eAddResult::Added, 2},
        // Seven of the player's own and the support slot: no room for an eighth.
        {{1, 2, 3, 4, -1, 1, 2, 3}, 96, FleetRules::eAddResult::Full, 0},
    };
    for (const Case& c : cases) {
        DeckMembers members = Layout(c.before);
        int32_t slot = 0;
        EXPECT_EQ(FleetRules::AddToDeck(members, c.ship, slot), c.result) << c.ship;
        EXPECT_EQ(slot, c.slot) << c.ship;
        if (c.result == FleetRules::eAddResult::Added) {
            EXPECT_EQ(DeckDefine::MemberAt(members, c.slot), c.ship);
        }
    }
}

TEST_F(Rules, CostIsOverOnlyAboveTheMaximumAndTheSupportShipCostsNothing) {
    // Ships 1 to 4 cost 5, 9, 7 and 3.
    DeckMembers members = Layout({1, 2, 3, 4, -1, 0, 0, 0});
    EXPECT_EQ(FleetRules::GetCost(members), 24);
    EXPECT_FALSE(FleetRules::IsCostOver(members, 24));
    EXPECT_TRUE(FleetRules::IsCostOver(members, 23));
}

TEST_F(Rules, OnlyTheSupportShipStartingIsNoStartingMember) {
    EXPECT_FALSE(FleetRules::HasStartingMember(Layout({0, 0, 0, 0, -1, 1, 2, 3})));
    EXPECT_FALSE(FleetRules::HasStartingMember(Layout({-1, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_TRUE(FleetRules::HasStartingMember(Layout({0, 0, 3, 0, -1, 0, 0, 0})));
}

TEST_F(Rules, TheSupportSlotShowsTheBorrowedShipOnlyWhileAMapIsStarted) {
    auto friendShip = std::make_shared<FriendWorkData::FriendShip>();
    friendShip->shipData =
        std::make_shared<ShipWorkData::ShipData>(Ship(2, 10), ShipWorkData::ShipData::FriendEquipment{});
    temp->mapTempData->supportData = friendShip;

    Deck().formationScreenMode = DeckTempData::eFormationScreenMode::Deck;
    EXPECT_EQ(FleetRules::GetShipData(-1), nullptr);
    Deck().formationScreenMode = DeckTempData::eFormationScreenMode::StartPoint;
    EXPECT_EQ(FleetRules::GetShipData(-1), friendShip->shipData);
    EXPECT_EQ(FleetRules::GetShipData(0), nullptr);
    EXPECT_EQ(FleetRules::GetShipData(3), work->shipWorkData->GetShipData(3));
}

TEST_F(Rules, TheFormationKeepsItsEditsOnlyOnAReturnFromWhereItLed) {
    using Id = ScreenDefine::eScreenId;
    DeckTempData& deck = Deck();
    const auto keeps = [&deck](Id prev) { return FormationScreen::KeepsBuffer(prev, deck); };
    // The ship list, a ship's details and the shortcut ring: the formation led nowhere and no buffer exists.
    EXPECT_FALSE(keeps(Id::ShipDetail));

    deck.CloneToTempFromWorkData();
    screen->LeadTo(Id::Deck);
    EXPECT_TRUE(keeps(Id::Deck));
    EXPECT_FALSE(keeps(Id::EquipmentEdit));
    screen->LeadTo(Id::SupportShipDetail);
    EXPECT_TRUE(keeps(Id::SupportShipDetail));

    // Meanwhile the map or an expedition put its own fleet into the buffer: that one is never kept.
    deck.CloneToTemp(DeckTempData::EmptyLayout());
    EXPECT_FALSE(keeps(Id::SupportShipDetail));
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

TEST_F(FleetFixture, EveryFleetTemplateBuilds) {
    const char* names[] = {"Screens/MaintenanceRoom/Formation",
                           "Screens/MaintenanceRoom/Deck",
                           "ZorvanPrefabs/Deck/ShipDeckPlate",
                           "Fleet/FormationPlate",
                           "Fleet/DeckListPlate",
                           "Fleet/BattleFormationPlate",
                           "Fleet/FilterFrame",
                           "Fleet/ShipFilter",
                           "Fleet/ConditionFrame",
                           "Fleet/ExpeditionCondition"};
    for (const char* name : names) {
        for (const Diagnostic& diagnostic : templates.Check(*world, name)) {
            ADD_FAILURE() << name << ": line " << diagnostic.line << ": " << diagnostic.message;
        }
    }
}

// An expedition fleet's condition button opens the conditions out of it: an absent condition is a masked empty
// line, and the back key closes that frame before anything else.
TEST_F(FleetFixture, TheExpeditionConditionsShowOnePerLineAndTheBackKeyClosesThem) {
    Object* deck = templates.Instantiate(*world, "Screens/MaintenanceRoom/Deck", &world->CreateObject("DeckRoot"));
    ASSERT_TRUE(deck);
    DeckScreen* screen = deck->GetComponent<DeckScreen>();
    ASSERT_TRUE(screen && screen->_popupManager && screen->_conditionButton);
    DeckPopupManager& popups = *screen->_popupManager;
    popups.OpenExpeditionConditionPopup({"旗艦がLv10以上"}, *screen->_conditionButton);
    Frames(30);
    ASSERT_TRUE(popups.singlePopupFrame && popups.singlePopupFrame->isOpen);
    ExpeditionConditionPopup* content = popups._expeditionConditionScript.Get();
    ASSERT_TRUE(content);
    ASSERT_EQ(content->_conditionTexts.size(), 3u);
    EXPECT_EQ(content->_conditionTexts[0]->text, "旗艦がLv10以上");
    EXPECT_FALSE(content->_conditionMask[0]->ActiveSelf());
    for (size_t line : {1u, 2u}) {
        EXPECT_EQ(content->_conditionTexts[line]->text, "");
        EXPECT_TRUE(content->_conditionMask[line]->ActiveSelf());
    }
    EXPECT_TRUE(popups.ClosePopup());
    Frames(30);
    EXPECT_FALSE(popups.singlePopupFrame->isOpen);
    EXPECT_FALSE(popups.ClosePopup());
}

} // namespace
} // namespace zorvan
