/*
 * Grants items, ships, equipment and skins through WorkDataManager and checks what the state holds
 * afterwards. Grant packs entries into the repeated field of a server reply and hands back the
 * inbox messages that the grant set off. The manager spreads the entries over ship, equipment,
 * item and message data, so a test reads several of them after one call. Stamina sync goes through
 * the same manager, and so does the state of a ship, which draws on the sortie and the
 * expeditions.
 */
#include "StateFixture.h"
#include "data/model/EquipmentData.h"
#include "data/model/ShipData.h"

namespace zorvan {
namespace {

class ItemGrant : public StateFixture {
protected:
    // Loading an empty map makes item amounts start at zero, so the totals below come from a
    // test's own grants.
    void SetUp() override {
        StateFixture::SetUp();
        work->itemWorkData->OnLoadItems({});
    }

    static proto::ItemEntity Entity(GameDefine::eAwardType type, int id, int num) {
        proto::ItemEntity entity;
        entity.set_type(static_cast<int32_t>(type));
        entity.set_id(id);
        entity.set_num(num);
        return entity;
    }
    static proto::ItemEntity NewShip(int shipId) {
        proto::ItemEntity entity = Entity(GameDefine::eAwardType::Ship, shipId, 1);
        *entity.mutable_shipstatus() = Ship(shipId);
        return entity;
    }
    static proto::ItemEntity Piece(const std::string& uuid, int shipId) {
        proto::ItemEntity entity = Entity(GameDefine::eAwardType::Equipment, 900, 1);
        entity.mutable_equipmentstatus()->set_uuid(uuid);
        entity.mutable_equipmentstatus()->set_eid(900);
        entity.mutable_equipmentstatus()->set_shipid(shipId);
        entity.mutable_equipmentstatus()->set_pos(0);
        return entity;
    }
    std::vector<proto::MessageEntity> Grant(std::initializer_list<proto::ItemEntity> entries) {
        google::protobuf::RepeatedPtrField<proto::ItemEntity> items;
        for (const auto& entry : entries) {
            *items.Add() = entry;
        }
        return work->OnRecieveItemEntities(items);
    }
};

TEST_F(ItemGrant, ReplyHeadersSetTheTimeBeforeTheCounterAndTheItem) {
    google::protobuf::Map<int32_t, int32_t> owned;
    owned[GameDefine::AP_ID] = 101;
    owned[GameDefine::SP_ID] = 50;
    work->itemWorkData->OnLoadItems(owned);
    std::vector<std::pair<int32_t, int64_t>> seen;
    // The callback reads the time at the moment the value changes, so a time written after the
    // value would show up here as the old one.
    Disposable watching = work->playerWorkData->ap.Subscribe(
        [&](int32_t ap) { seen.emplace_back(ap, work->playerWorkData->lastUpdateDateTimeAP); });
    // Drops whatever was recorded while subscribing, so that the single entry left comes from the
    // sync.
    seen.clear();
    work->SyncStamina(GameDefine::AP_ID, 120, Start - 100);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(120, Start - 100)) << "the time is in place when the bar moves";
    EXPECT_EQ(work->itemWorkData->GetItemAmount(GameDefine::AP_ID), 120);
    work->SyncStamina(GameDefine::SP_ID, 48, Start);
    EXPECT_EQ(work->playerWorkData->sp.Value(), 48);
    EXPECT_EQ(work->playerWorkData->lastUpdateDateTimeSP, Start);
    EXPECT_EQ(work->itemWorkData->GetItemAmount(GameDefine::SP_ID), 48);
    work->SyncStamina(1201, 5, Start);
    EXPECT_EQ(work->playerWorkData->coin.Value(), 0) << "only AP and SP come in headers";
}

TEST_F(ItemGrant, ShipsComeFirstAndBringTheirMessages) {
    // The piece is fitted to the ship granted after it: it only finds the ship because ships go first.
    auto messages = Grant({Piece("u1", 1), Entity(GameDefine::eAwardType::Item, 1201, 100),
                           Entity(GameDefine::eAwardType::Item, 4301, 2), NewShip(1)});
    ASSERT_TRUE(work->shipWorkData->HasShip(1));
    auto ship = work->shipWorkData->GetShipData(1);
    // Slots are keyed by the address of the slot object, so the lookup has to go through the
    // ship's own slotInfo.
    EXPECT_EQ(ship->equipDict.at(ship->slotInfo[0].get()), "u1");
    EXPECT_EQ(work->equipmentWorkData->GetEquipmentData("u1")->ShipId, 1);
    EXPECT_EQ(work->itemWorkData->GetItemAmount(1201), 100);
    EXPECT_EQ(work->itemWorkData->GetItemAmount(4301), 2);
    // Ship 1's messages without love, map or period limit: 501 only.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].messageid(), 501);
    EXPECT_EQ(messages[0].senttime(), Start);
    EXPECT_FALSE(messages[0].isopen());
    EXPECT_TRUE(work->messageWorkData->messageList.contains(501));
}

TEST_F(ItemGrant, DuplicateShipsAddOnlyTheirItemAndTheGrantGoesOn) {
    Grant({NewShip(1)});
    // Two copies of an owned ship: the first names item 4201 and adds one of it, the second names
    // none and adds nothing. The item and ship 3 behind them show that the grant went on.
    proto::ItemEntity duplicate = NewShip(1);
    duplicate.set_shipitemid(4201);
    proto::ItemEntity resent = NewShip(1);
    auto messages = Grant({duplicate, resent, Entity(GameDefine::eAwardType::Item, 1201, 7), NewShip(3)});
    EXPECT_EQ(work->itemWorkData->GetItemAmount(4201), 1);
    EXPECT_EQ(work->shipWorkData->shipDic.size(), 2u);
    EXPECT_TRUE(work->shipWorkData->HasShip(3)) << "a ship already owned does not stop the grant";
    EXPECT_EQ(work->itemWorkData->GetItemAmount(1201), 7);
    EXPECT_TRUE(messages.empty()) << "ship 3's only message needs a map";
}

TEST_F(ItemGrant, SkinsUnlockOnlyForOwnedShipsThatListThem) {
    // Skin 9001 stands last, so it is unlocked only if the skins and the package before it did not
    // end the grant.
    Grant({NewShip(1), Entity(GameDefine::eAwardType::Skin, 9002, 1), Entity(GameDefine::eAwardType::Skin, 9999, 1),
           Entity(GameDefine::eAwardType::Package, 5, 1), Entity(GameDefine::eAwardType::Skin, 9001, 1)});
    EXPECT_TRUE(work->shipWorkData->GetShipData(1)->skinDict.at(9001));
    EXPECT_FALSE(work->shipWorkData->HasShip(3));
}

TEST_F(ItemGrant, ShipStateAndFleetMembership) {
    for (int id : {1, 2, 3, 4}) {
        work->shipWorkData->AddShip(Ship(id));
    }
    // A stage other than 0 makes this a running sortie, with ships 1 and 2 in it. Ship 2 is also
    // put in deck 107 below, to see which of the two wins.
    proto::MapInfoResp sortie;
    sortie.set_mapid(10);
    sortie.set_currentstage(101);
    sortie.add_shipdeck(1);
    sortie.add_shipdeck(2);
    work->mapWorkData->ParseCurrentInfoMap(sortie);
    proto::DeckInfo away;
    away.set_deckid(107);
    away.add_shipids(2);
    away.add_shipids(3);
    away.set_unlocktime(Start + 600);
    // No unlock time is set, so it stays 0 and the deck counts as idle, although it lists ship 4.
    proto::DeckInfo idle;
    idle.set_deckid(108);
    idle.add_shipids(4);
    google::protobuf::RepeatedPtrField<proto::DeckInfo> decks;
    *decks.Add() = away;
    *decks.Add() = idle;
    work->expeditionWorkData->OnLoadDecks(decks);

    using State = WorkDataManager::eShipState;
    EXPECT_EQ(work->GetShipState(0), State::Idle);
    EXPECT_EQ(work->GetShipState(1), State::Combat);
    EXPECT_EQ(work->GetShipState(2), State::Combat) << "the sortie counts before the expedition";
    EXPECT_EQ(work->GetShipState(3), State::Expedition);
    EXPECT_EQ(work->GetShipState(4), State::Idle) << "its expedition is idle";
    // An hour is well past the unlock at 600 seconds, but time alone does not bring ship 3 home.
    SetNow(Start + 3600);
    EXPECT_EQ(work->GetShipState(3), State::Expedition) << "finished but not collected";

    proto::DeckInfo fleet;
    fleet.set_deckid(1);
    fleet.add_shipids(4);
    // try_emplace would keep a deck 1 that is already there, so the test relies on the dictionary
    // having none.
    work->deckWorkData->deckDic.try_emplace(1, std::make_shared<DeckWorkData::DeckData>(fleet));
    EXPECT_TRUE(work->IsInDeck(4));
    // Ship 3 sits in expedition deck 107, which does not count as a fleet.
    EXPECT_FALSE(work->IsInDeck(3));
}

} // namespace
} // namespace zorvan
