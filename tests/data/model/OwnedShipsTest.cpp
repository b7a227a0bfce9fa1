/*
 * Exercises the two stores for owned ships and owned equipment, which refer to each other: a piece
 * names a ship and a slot, and the ship looks up its pieces by uuid. Records arrive as protobuf
 * messages through loads, syncs and battle results, and the tests follow how they are clamped,
 * merged, replaced or rejected. Bad records must not stop the rest. Expected errors are counted
 * and cleared, since the base fixture fails on leftovers.
 */
#include "MasterFixture.h"
#include "core/Log.h"
#include "data/model/EquipmentData.h"
#include "data/model/ShipData.h"

namespace zorvan {
namespace {

class OwnedShips : public MasterFixture {
protected:
    void SetUp() override {
        // Has to run first: it resets the manager from which the ships read their master rows.
        MasterFixture::SetUp();
        ships = std::make_shared<ShipWorkData>();
        equipment = std::make_shared<EquipmentWorkData>(ships);
        // Closes the loop between the stores. Without it, ships couldn't reach the pieces that are
        // added later.
        ships->LinkEquipment(equipment);
    }

    static proto::ShipStatus Status(int shipId, int lv) {
        proto::ShipStatus status;
        status.set_shipid(shipId);
        status.set_lv(lv);
        status.set_hp(1000000);
        return status;
    }
    // Each piece is equipment 900, which adds its level plus a fixed 2 to gun power.
    static proto::EquipmentStatus Piece(const std::string& uuid, int lv, int shipId, int pos) {
        proto::EquipmentStatus status;
        status.set_uuid(uuid);
        status.set_eid(900);
        status.set_lv(lv);
        status.set_shipid(shipId);
        status.set_pos(pos);
        return status;
    }
    // Gives the uuid fitted in a slot, counted from 0. The dictionary is keyed by the address of
    // the slot object, so the lookup must go through the same ship's slotInfo; an unknown ship or
    // slot fails the test.
    std::string Slot(int shipId, int index) {
        auto ship = ships->GetShipData(shipId);
        return ship->equipDict.at(ship->slotInfo[static_cast<size_t>(index)].get());
    }

    std::shared_ptr<ShipWorkData> ships;
    std::shared_ptr<EquipmentWorkData> equipment;
};

TEST_F(OwnedShips, BuiltFromTheServersRecord) {
    proto::ShipStatus status = Status(1, 0);
    status.set_loveindex(40);
    status.set_exp(77);
    status.set_currentskinid(0);
    status.add_ownskinids(9003);
    for (auto [node, level] : {std::pair{101, 4}, {102, 4}}) {
        auto* entry = status.add_attrlevel();
        entry->set_key(node);
        entry->set_value(level);
    }
    (*status.mutable_skilllevel())[502] = 3;
    (*status.mutable_skilllevel())[999] = 5; // not one of the ship's skills
    ships->AddShip(status);
    auto ship = ships->GetShipData(1);

    // The level sent was 0, and AddShip raises it to 1. Likewise skin 0 becomes the ship's own id.
    EXPECT_EQ(ship->level, 1);
    EXPECT_EQ(ship->exp, 77);
    EXPECT_EQ(ship->currentSkinId, 1);
    // 8 points spent: the active skill needs 8 and opens, the passive needs 9 but the server's level wins.
    EXPECT_EQ(ship->skillLevel.at(501), 0);
    EXPECT_EQ(ship->skillLevel.at(502), 3);
    EXPECT_FALSE(ship->skillLevel.contains(999));
    std::vector<std::pair<int32_t, bool>> skins(ship->skinDict.begin(), ship->skinDict.end());
    // Lists the skins whose master row names ship 1, each with whether it is owned. Skin 9002
    // belongs to ship 2 and stays out.
    EXPECT_EQ(skins, (std::vector<std::pair<int32_t, bool>>{{9001, false}, {9003, true}}));
    ASSERT_EQ(ship->slotInfo.size(), 5u);
    EXPECT_TRUE(ship->slotInfo[3]->slotList.empty()); // a zero mask still is a slot
    EXPECT_EQ(ship->slotInfo[2]->slotList, std::vector<EquipSlot>{EquipSlot::Torpedo});

    proto::ShipStatus high = Status(12, 500);
    high.set_currentskinid(4);
    ships->AddShip(high);
    // The 500 sent is cut to the ship's MaxLevel.
    EXPECT_EQ(ships->GetShipData(12)->level, 120);
    EXPECT_EQ(ships->GetShipData(12)->currentSkinId, 4);

    // Without enough points the passive stays locked.
    ShipWorkData::ShipData fresh(Status(1, 1), std::nullopt);
    // -1 means locked, while 0 above means open but not yet raised.
    EXPECT_EQ(fresh.skillLevel.at(501), -1);
    EXPECT_EQ(fresh.skillLevel.at(502), -1);

    // Expedition results are taken unclamped.
    google::protobuf::RepeatedPtrField<proto::ShipStatus> synced;
    *synced.Add() = Status(1, 0);
    *synced.Add() = Status(55, 9);
    ships->SyncShipData(synced);
    // The pointer fetched at the start sees the change, so the sync updates the held object in
    // place. Ship 55 isn't held, and its record must pass without a logged error.
    EXPECT_EQ(ship->level, 0);
}

TEST_F(OwnedShips, BadRecordsAreReportedAndTheRestGoesOn) {
    Log::ResetErrorCount();
    ships->AddShip(Status(1, 5));
    ships->AddShip(Status(1, 9));   // held already: the first stays
    ships->AddShip(Status(404, 3)); // no master row: zero values, still held
    ships->AddShip(Status(13, 5));  // lists skill 503 twice
    EXPECT_EQ(ships->GetShipData(1)->level, 5);
    // The 3 sent is lost, since there is no master row to take a maximum level from.
    EXPECT_EQ(ships->GetShipData(404)->level, 0);
    EXPECT_EQ(ships->GetShipData(404)->GetAttr(UnitAttr::MaxHp).baseValue, 0);
    EXPECT_EQ(ships->GetShipData(13)->skillLevel.size(), 1u);
    // One for each bad record: the second ship 1, the unknown 404 and the repeated skill of 13.
    EXPECT_EQ(Log::ErrorCount(), 3);
    Log::ResetErrorCount();

    std::vector<int> exclude{404};
    std::vector<int> order;
    for (const auto& ship : ships->GetShipList(&exclude)) {
        order.push_back(ship->shipId);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 13}));
    // Without the exclusion list 404 is included: a ship without a master row still counts as
    // owned.
    EXPECT_EQ(ships->GetShipList().size(), 3u);
}

TEST_F(OwnedShips, BattleResultsAskForMessages) {
    ships->AddShip(Status(1, 5));
    auto result = std::make_shared<ShipWorkData::ShipData>(Status(1, 7), std::nullopt);
    // The held ship starts with love 0, so the battle result brings a new value.
    result->loveIndex = 60;
    auto stranger = std::make_shared<ShipWorkData::ShipData>(Status(2, 3), std::nullopt);
    std::vector<std::pair<int, int>> asked;
    auto messages = ships->UpdateShip({result, stranger}, [&](int id, int love) {
        asked.emplace_back(id, love);
        proto::MessageEntity message;
        message.set_messageid(id * 10);
        return std::vector<proto::MessageEntity>{message};
    });
    EXPECT_EQ(ships->GetShipData(1)->level, 7);
    EXPECT_EQ(ships->GetShipData(1)->loveIndex, 60);
    // Ship 2 isn't owned, so no messages are asked for it. For ship 1 the callback gets the love
    // value after the update.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 60}}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].messageid(), 10);
}

TEST_F(OwnedShips, EquipmentGoesIntoItsShipsSlot) {
    ships->AddShip(Status(12, 5));
    google::protobuf::RepeatedPtrField<proto::EquipmentStatus> load;
    *load.Add() = Piece("u1", 2, 12, 2);
    *load.Add() = Piece("u1", 9, 0, 0); // same uuid: the first stays
    *load.Add() = Piece("u2", 1, 0, 0);
    *load.Add() = Piece("u3", 1, 99, 1); // a ship not owned: held unfitted
    *load.Add() = Piece("u4", 1, 12, 7); // a slot the ship lacks
    equipment->OnLoadEquipmentData(load);

    // The position in the record is the slot's index, counted from 0.
    EXPECT_EQ(Slot(12, 2), "u1");
    EXPECT_EQ(equipment->GetEquipmentData("u1")->Lv, 2);
    // A ship id of 0 marks a piece as unfitted. A piece that can't be placed is kept with its ship
    // id cleared.
    EXPECT_EQ(equipment->GetEquipmentData("u3")->ShipId, 0);
    EXPECT_EQ(equipment->GetEquipmentData("u4")->ShipId, 0);

    // Holding the old piece keeps its address in use, so the comparison below can't be fooled by a
    // new object in the same place.
    auto before = equipment->GetEquipmentData("u1");
    equipment->UpdateEquipData(Piece("u1", 6, 12, 2));
    EXPECT_NE(equipment->GetEquipmentData("u1"), before);
    EXPECT_EQ(equipment->GetEquipmentData("u1")->Lv, 6);
    // Slots store uuids, so the ship finds the replacement without being refitted.
    EXPECT_EQ(Slot(12, 2), "u1");
    EXPECT_EQ(ships->GetShipData(12)->GetAttr(UnitAttr::GunPower).additionalValue, 6 + 2);

    equipment->DelEquipment("u2");
    std::vector<std::string> left;
    for (const auto& piece : equipment->GetList()) {
        left.push_back(piece->Uuid);
    }
    // The updated piece has moved from the front to the end: an update takes the old object out
    // and appends the new one.
    EXPECT_EQ(left, (std::vector<std::string>{"u3", "u4", "u1"}));
}

TEST_F(OwnedShips, FriendsShipUsesTheFriendsEquipment) {
    ShipWorkData::ShipData::FriendEquipment friendPieces;
    friendPieces.insert_or_assign("f1", std::make_shared<EquipmentWorkData::EquipmentData>(Piece("f1", 10, 1, 1)));
    friendPieces.insert_or_assign("f2", std::make_shared<EquipmentWorkData::EquipmentData>(Piece("f2", 10, 1, 9)));
    // Has level 0, so if it were used by mistake the gun power would be 2 instead of 12.
    equipment->AddEquipment(Piece("f1", 0, 0, 0)); // the player's own piece of the same uuid is not used
    ShipWorkData::ShipData friendShip(Status(1, 1), friendPieces, equipment);
    // Only f1 is fitted: the ship has five slots, and position 9 of f2 is outside them.
    EXPECT_EQ(friendShip.equipDict.at(friendShip.slotInfo[1].get()), "f1");
    EXPECT_EQ(friendShip.GetAttr(UnitAttr::GunPower).additionalValue, 10 + 2);
    EXPECT_EQ(friendShip.GetEquipmentData("zz"), nullptr);

    // Built from an id alone, without a server record: the master row is found, and the skin
    // defaults to the ship's id.
    ShipWorkData::ShipData book(2);
    EXPECT_EQ(book.currentSkinId, 2);
    ASSERT_NE(book.masterData, nullptr);
    EXPECT_EQ(book.masterData->ShipName, "Two");
}

} // namespace
} // namespace zorvan
