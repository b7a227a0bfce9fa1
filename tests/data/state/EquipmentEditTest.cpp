/*
 * Checks how equipment is moved between ship slots in an edit, and the lists and choices around
 * it. Load starts the edit from the ship, PutOn, TakeOff and Replace change it, BuildRequest
 * reduces it to what the server has to move, and ApplyCommit writes it into the ship and piece
 * data. A piece removed elsewhere meanwhile is reported through RemovedFromShip, and edit and ship
 * must still agree afterwards. The other tests cover fitting and sorting lists, the items returned
 * by a breakdown, the limits of an upgrade and the choice of kinds.
 */
#include "data/state/ships/EquipmentEdit.h"

#include "StateFixture.h"
#include "data/model/EquipmentData.h"
#include "data/model/ShipData.h"
#include "data/state/ships/EquipmentDisenchant.h"
#include "data/state/ships/EquipmentKindChoice.h"
#include "data/state/ships/EquipmentLists.h"
#include "data/state/ships/EquipmentUpgradeChoice.h"

#include <map>

namespace zorvan {

namespace {

/// Ships 1 and 2; u1 sits in ship 1's first slot, u2 in ship 2's first, u3 and u4 are free.
/// Every piece weighs 10.
class EquipmentEditing : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        work->shipWorkData->AddShip(Ship(1));
        work->shipWorkData->AddShip(Ship(2));
        google::protobuf::RepeatedPtrField<proto::EquipmentStatus> pieces;
        *pieces.Add() = Status("u1", 1, 0);
        *pieces.Add() = Status("u2", 2, 0);
        *pieces.Add() = Status("u3", 0, 0);
        *pieces.Add() = Status("u4", 0, 0);
        work->equipmentWorkData->OnLoadEquipmentData(pieces);
        // One row is shared by all four pieces, so changing its fields would change every piece. A
        // test that needs different rows gives the piece a new pointer instead.
        auto row = std::make_shared<Equipment>();
        row->Id = 900;
        row->Weight = 10;
        for (const auto& piece : work->equipmentWorkData->GetList()) {
            piece->masterdata = row;
        }
        ship = work->shipWorkData->GetShipData(1);
        edit = std::make_unique<EquipmentEdit>(ship, work->equipmentWorkData);
        // Loaded last, when the pieces already have their ship, slot and weight.
        edit->Load();
    }

    // Ship id 0 marks a free piece, whose position then carries no meaning; on a ship, positions
    // count from 0.
    static proto::EquipmentStatus Status(const std::string& uuid, int shipId, int pos) {
        proto::EquipmentStatus status;
        status.set_uuid(uuid);
        status.set_eid(900);
        status.set_shipid(shipId);
        status.set_pos(pos);
        return status;
    }

    // Slots are identified by address, not by index: the first slots of ships 1 and 2 are
    // different keys, and a key is good only as long as its ship keeps that slot.
    EquipmentEdit::Slot SlotOf(int shipId, int index) {
        return work->shipWorkData->GetShipData(shipId)->slotInfo[static_cast<size_t>(index)].get();
    }

    // Builds a new request on each call, so it shows the edit as it stands now. The value is the
    // new slot index, or -1 for a piece taken off. The copy into an ordered map makes comparison
    // independent of the protobuf map's order.
    std::map<std::string, int32_t> Sent() {
        auto request = edit->BuildRequest();
        return {request.req.equipmentchange().begin(), request.req.equipmentchange().end()};
    }

    // Stands in for the question PutOn asks about a piece's ship, and answers that no ship is
    // busy.
    static bool NotBusy(int32_t) { return false; }

    /// What the detail popup does on the server's answer (the piece's own ship loses it), then the edit is told.
    void RemoveAndCheck(const std::string& uuid) {
        // The piece's ship id still names the ship that held it before the edit, because moves
        // reach the piece only at commit. For a borrowed piece that is the other ship, not the one
        // being edited.
        auto piece = work->equipmentWorkData->GetEquipmentData(uuid);
        for (auto& [slot, held] : work->shipWorkData->GetShipData(piece->ShipId)->equipDict) {
            if (held == uuid) {
                // The uuid is emptied but the slot's entry stays, since an empty string is how the
                // dictionary shows a free slot.
                held.clear();
                break;
            }
        }
        // Cleared after the search above, which finds the ship through this id.
        piece->ShipId = 0;
        edit->RemovedFromShip(uuid);

        EXPECT_FALSE(edit->Holds(uuid));
        EXPECT_EQ(edit->slotTempData.size(), ship->equipDict.size()) << "no slot of another ship enters the edit";
        EXPECT_TRUE(Sent().empty()) << "the server already has the piece off";
        // Committing an edit with nothing to send must not bring the removed piece back, neither
        // on the piece nor in the ship's slots.
        edit->ApplyCommit(*work->shipWorkData);
        EXPECT_EQ(piece->ShipId, 0);
        for (const auto& [slot, held] : ship->equipDict) {
            EXPECT_NE(held, uuid);
        }
    }

    std::shared_ptr<ShipWorkData::ShipData> ship;
    // Destroyed before the ship above and the work data in the base class, because members go in
    // reverse order and before their base.
    std::unique_ptr<EquipmentEdit> edit;
};

TEST_F(EquipmentEditing, RequestCarriesOnlyWhatMovesOnTheServer) {
    // A free piece put on and taken off again: kept in the edit, left out of the request.
    ASSERT_EQ(edit->PutOn(SlotOf(1, 1), "u3", NotBusy), EquipmentEdit::PutOnResult::Done);
    edit->TakeOff(SlotOf(1, 1));
    // Having changes and having something to send are separate questions: u3 had no ship before
    // and has none now, so the server has nothing to move.
    EXPECT_TRUE(edit->HasChanges());
    EXPECT_TRUE(Sent().empty());

    // This ship's piece moved to the other slot goes once, with its new place.
    edit->TakeOff(SlotOf(1, 0));
    ASSERT_EQ(edit->PutOn(SlotOf(1, 1), "u1", NotBusy), EquipmentEdit::PutOnResult::Done);
    // Entries are keyed by piece, so leaving slot 0 and entering slot 1 merge into one entry with
    // the final place. A separate -1 for the old slot would contradict it.
    EXPECT_EQ(Sent(), (std::map<std::string, int32_t>{{"u1", 1}}));
    EXPECT_FALSE(edit->BuildRequest().takesFromOtherShip);

    // An occupied slot asks first; the swap sends the old piece off and the new one in.
    EXPECT_EQ(edit->PutOn(SlotOf(1, 1), "u4", NotBusy), EquipmentEdit::PutOnResult::AskToReplace);
    // PutOn has only reported that slot 1 is taken; the swap itself is made here, once the player
    // has agreed.
    edit->Replace(SlotOf(1, 1), "u4");
    EXPECT_EQ(Sent(), (std::map<std::string, int32_t>{{"u1", -1}, {"u4", 1}}));

    // A piece already in a slot of the edit, or of a busy ship, is not put on.
    EXPECT_EQ(edit->PutOn(SlotOf(1, 0), "u4", NotBusy), EquipmentEdit::PutOnResult::Ignored);
    // Slot 0 is empty by now, so both refusals come from the piece: u4 already sits in slot 1, and
    // the ship that holds u2 is reported busy.
    EXPECT_EQ(edit->PutOn(SlotOf(1, 0), "u2", [](int32_t id) { return id == 2; }), EquipmentEdit::PutOnResult::Ignored);
}

TEST_F(EquipmentEditing, TakingAnotherShipsPieceEmptiesItsSlotThere) {
    ASSERT_EQ(edit->PutOn(SlotOf(1, 1), "u2", NotBusy), EquipmentEdit::PutOnResult::Done);
    auto request = edit->BuildRequest();
    EXPECT_TRUE(request.takesFromOtherShip);
    EXPECT_EQ(request.req.targetship(), 1);
    EXPECT_EQ(Sent(), (std::map<std::string, int32_t>{{"u2", 1}}));

    // The commit needs the data of all ships, not just the edited one, because the lender's slot
    // has to be emptied as well.
    edit->ApplyCommit(*work->shipWorkData);
    EXPECT_EQ(work->equipmentWorkData->GetEquipmentData("u2")->ShipId, 1);
    EXPECT_EQ(work->equipmentWorkData->GetEquipmentData("u2")->SlotIndex, 1);
    // Reading with at also shows that the lender keeps its slot entry, now with an empty uuid.
    EXPECT_EQ(work->shipWorkData->GetShipData(2)->equipDict.at(SlotOf(2, 0)), "");
    EXPECT_EQ(ship->equipDict.at(SlotOf(1, 0)), "u1");
    EXPECT_EQ(ship->equipDict.at(SlotOf(1, 1)), "u2");
}

TEST_F(EquipmentEditing, AnotherShipsPieceIsAskedAboutOnce) {
    // Into an empty slot nothing has asked yet: leaving asks.
    ASSERT_EQ(edit->PutOn(SlotOf(1, 1), "u2", NotBusy), EquipmentEdit::PutOnResult::Done);
    EXPECT_TRUE(edit->BuildRequest().takesFromOtherShip);
    // In place of a piece the swap question has shown it and its ship, and the player agreed: leaving does not ask.
    edit->TakeOff(SlotOf(1, 1));
    ASSERT_EQ(edit->PutOn(SlotOf(1, 0), "u2", NotBusy), EquipmentEdit::PutOnResult::AskToReplace);
    edit->Replace(SlotOf(1, 0), "u2");
    auto request = edit->BuildRequest();
    // The flag tells whether leaving still has to ask, not whether a piece is borrowed: u2 is in
    // the request below all the same.
    EXPECT_FALSE(request.takesFromOtherShip);
    EXPECT_EQ(Sent(), (std::map<std::string, int32_t>{{"u1", -1}, {"u2", 0}}));
    // A new visit asks again.
    edit->Load();
    // Load has dropped the earlier agreement along with the unsent swap, so the same piece counts
    // as not asked about.
    ASSERT_EQ(edit->PutOn(SlotOf(1, 1), "u2", NotBusy), EquipmentEdit::PutOnResult::Done);
    EXPECT_TRUE(edit->BuildRequest().takesFromOtherShip);
}

// The edit has u1 in slot 1 while the ship still lists it in slot 0. The removal has to clear
// both, or the next request would move a piece that the server has already taken off.
TEST_F(EquipmentEditing, RemovalOfAPieceMovedDuringTheEditKeepsClientAndServerAgreeing) {
    edit->TakeOff(SlotOf(1, 0));
    edit->PutOn(SlotOf(1, 1), "u1", NotBusy);
    RemoveAndCheck("u1");
}

// Ship 2 loses u2 here while the edit belongs to ship 1. Following the piece to its old slot would
// add a foreign slot to the edit.
TEST_F(EquipmentEditing, RemovalOfABorrowedPieceTouchesNoOtherSlot) {
    edit->PutOn(SlotOf(1, 1), "u2", NotBusy);
    RemoveAndCheck("u2");
    EXPECT_EQ(ship->equipDict.at(SlotOf(1, 0)), "u1");
}

TEST_F(EquipmentEditing, WeightUpToTheLimitPasses) {
    // The limit is read from the ship, so the test holds for any value of it. A sum equal to the
    // limit is not over weight, and pieces put on count before the commit.
    int limit = ship->GetWeightLimit();
    EXPECT_EQ(edit->WeightSum(), 10);
    EXPECT_EQ(edit->IsOverWeight(), 10 > limit);
    edit->PutOn(SlotOf(1, 1), "u3", NotBusy);
    EXPECT_EQ(edit->WeightSum(), 20);
    EXPECT_EQ(edit->IsOverWeight(), 20 > limit);
}

TEST(EquipmentDisenchant, ReturnsTheRarityItemAndHalfTheExperience) {
    struct Case {
        int rarity;
        int exp;
        std::vector<int32_t> counts; // 4301 to 4305
    };
    // Each piece returns one item for its rarity, then half its experience in items, largest
    // first. For rarity 2 and 930 that is 4302, then 465 = 400 + 50 with 15 lost, so one 4304 and
    // one 4301. Experience 99 halves to 49, one short of the smallest item, while 100 just buys
    // it.
    const Case cases[] = {
        {2, 930, {1, 1, 0, 1, 0}}, {1, 0, {1, 0, 0, 0, 0}},    {1, 99, {1, 0, 0, 0, 0}},
        {1, 100, {2, 0, 0, 0, 0}}, {5, 3100, {1, 1, 1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rarity " << c.rarity << " exp " << c.exp);
        std::vector<int32_t> ids;
        std::vector<int32_t> counts;
        for (const auto& [id, count] : EquipmentDisenchant::ReturnedItems(c.rarity, c.exp)) {
            ids.push_back(id);
            counts.push_back(count);
        }
        // All five ids are returned in rising order, those with a count of 0 included.
        EXPECT_EQ(ids, (std::vector<int32_t>{4301, 4302, 4303, 4304, 4305}));
        EXPECT_EQ(counts, c.counts);
    }
    // A first value of 3 is enough by itself; with 2, the second value has to reach 5.
    EXPECT_FALSE(EquipmentDisenchant::IsPrecious(2, 4));
    EXPECT_TRUE(EquipmentDisenchant::IsPrecious(2, 5));
    EXPECT_TRUE(EquipmentDisenchant::IsPrecious(3, 0));
}

// Maps each level to the total experience it needs, not to the step from the level before: level 9
// starts at 8100 and level 10 at 10000.
std::map<int, int> Table() {
    std::map<int, int> table{{0, 0}};
    for (int level = 1; level <= 10; ++level) {
        table[level] = 100 * level * level;
    }
    return table;
}

TEST(EquipmentUpgradeChoice, CoinsAndHoldingsLimitEachAddition) {
    // TryAdd takes the item id, the coins held and the number owned. A refused addition leaves
    // cost and experience as they were, which the sums further down rely on.
    EquipmentUpgradeChoice choice;
    choice.Reset(0, 0, Table());
    EXPECT_TRUE(choice.TryAdd(4302, 150, 5));
    EXPECT_TRUE(choice.TryAdd(4301, 150, 5)) << "125 coins of 150";
    EXPECT_FALSE(choice.TryAdd(4301, 150, 5)) << "175 coins of 150";
    EXPECT_TRUE(choice.TryAdd(4303, 10000, 1));
    EXPECT_FALSE(choice.TryAdd(4303, 10000, 1)) << "only one owned";
    EXPECT_EQ(choice.Cost(), 75 + 50 + 100);
    EXPECT_EQ(choice.PreviewExp(), 100 + 50 + 200);
    std::vector<int32_t> ids;
    for (const auto& [id, count] : choice.useItemNum) {
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{4301, 4302, 4303, 4304, 4305}));
}

TEST(EquipmentUpgradeChoice, TheHighestLevelStopsAdditionsUntilCleared) {
    EquipmentUpgradeChoice choice;
    // The additions bring 9000 to 9800, 9900 and 10000. The level is checked before an item is
    // added, so the one that reaches level 10 is still accepted and the next is refused. Clear
    // goes back to 9000.
    choice.Reset(9000, 9, Table());
    EXPECT_TRUE(choice.TryAdd(4305, 100000, 10));
    EXPECT_TRUE(choice.TryAdd(4302, 100000, 10)) << "9900 is still level 9";
    EXPECT_TRUE(choice.TryAdd(4302, 100000, 10));
    EXPECT_FALSE(choice.TryAdd(4301, 100000, 10)) << "10000 reached level 10";
    choice.Clear();
    EXPECT_TRUE(choice.TryAdd(4301, 100000, 10));

    choice.Reset(10000, 10, Table());
    EXPECT_FALSE(choice.TryAdd(4301, 100000, 10));

    struct Case {
        int exp;
        int level;
    };
    // 8099 is one short of level 9, and experience beyond the last row stays at the highest level.
    for (Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{8099, 8}, Case{10000, 10}, Case{99999, 10}}) {
        EXPECT_EQ(EquipmentUpgradeChoice::LevelOf(Table(), c.exp), c.level) << c.exp;
    }
}

} // namespace

} // namespace zorvan

namespace zorvan {
namespace {

/// The pieces of the edit fixture (u1 on ship 1, u2 on ship 2, u3 and u4 free) with rows the test writes.
class EquipmentListing : public EquipmentEditing {
protected:
    // A row has two pairs of slot type and ship types, and a piece fits when either pair matches
    // as a whole.
    std::shared_ptr<Equipment> Row(int id, int rarity, EquipSlot slot1, ShipTypeFlag ships1, EquipSlot slot2,
                                   ShipTypeFlag ships2) {
        auto row = std::make_shared<Equipment>();
        row->Id = id;
        row->Rarity = rarity;
        row->SlotType1 = slot1;
        row->ShipType1 = ships1;
        row->SlotType2 = slot2;
        row->ShipType2 = ships2;
        return row;
    }
    // Keeps the order and any repeats, so the comparisons check sorting and double entries too.
    std::vector<std::string> Uuids(const std::vector<EquipmentLists::Piece>& pieces) {
        std::vector<std::string> uuids;
        for (const auto& piece : pieces) {
            uuids.push_back(piece->Uuid);
        }
        return uuids;
    }
};

TEST_F(EquipmentListing, ASlotListsWhatFitsByEitherPairOnce) {
    auto all = ShipTypeFlag::All;
    auto none = static_cast<ShipTypeFlag>(0);
    auto& pieces = *work->equipmentWorkData;
    // Both pairs of u1 match and it must still be listed once; u2 and u3 match by the second pair
    // alone.
    pieces.GetEquipmentData("u1")->masterdata = Row(1, 1, EquipSlot::MainGun, all, EquipSlot::MainGun, all);
    pieces.GetEquipmentData("u2")->masterdata = Row(2, 2, EquipSlot::Torpedo, all, EquipSlot::MainGun, all);
    pieces.GetEquipmentData("u3")->masterdata = Row(3, 3, EquipSlot::None, none, EquipSlot::MainGun, all);
    // A main gun that no destroyer carries.
    pieces.GetEquipmentData("u4")->masterdata = Row(4, 4, EquipSlot::MainGun, none, EquipSlot::None, none);
    EquipTempData::EquipSortOrderData order;
    const auto& slot = *ship->slotInfo[0];
    // The lists below mean something only if this slot takes main guns, so the test stops here
    // otherwise.
    ASSERT_EQ(slot.slotFlag, EquipSlotFlag::MainGun);
    EXPECT_EQ(Uuids(EquipmentLists::Fitting(pieces.GetList(), slot, *ship, order)),
              (std::vector<std::string>{"u3", "u2", "u1"}));
    order.inUse = EquipTempData::eEquipInUse::NotInUse;
    EXPECT_EQ(Uuids(EquipmentLists::Fitting(pieces.GetList(), slot, *ship, order)), (std::vector<std::string>{"u3"}));

    // The breakdown page never lists fitted or locked pieces, whatever the in-use choice.
    pieces.GetEquipmentData("u4")->isLocked = true;
    order.inUse = EquipTempData::eEquipInUse::InUse;
    EXPECT_EQ(Uuids(EquipmentLists::ListPage(pieces.GetList(), true, order)), (std::vector<std::string>{"u3"}));
}

TEST_F(EquipmentListing, EachSortKeyBreaksItsTiesByRarityLevelAndIdTheOrderTurningEveryStep) {
    auto all = ShipTypeFlag::All;
    auto& pieces = *work->equipmentWorkData;
    // uuid, master id, rarity, level, weight, gained (seconds and a part of one).
    struct Piece {
        const char* uuid;
        int id, rarity, level, weight;
        std::int64_t gained;
        std::int64_t fraction;
    };
    const Piece made[] = {{"u1", 11, 3, 2, 5, 1000, 0},
                          {"u2", 12, 3, 2, 3, 1000, TimeSpan::TicksPerSecond / 2},
                          {"u3", 13, 3, 4, 3, 900, 0},
                          {"u4", 14, 5, 0, 8, 1100, 0}};
    for (const Piece& piece : made) {
        auto& data = *pieces.GetEquipmentData(piece.uuid);
        auto row = Row(piece.id, piece.rarity, EquipSlot::MainGun, all, EquipSlot::None, all);
        row->Weight = piece.weight;
        data.masterdata = row;
        data.Lv = piece.level;
        data.gainTime = DateTime::FromTicks(DateTime::FromUnixSeconds(piece.gained).Ticks() + piece.fraction);
    }
    using Key = EquipTempData::eFirstType;
    using Way = GameDefine::eOrderType;
    struct Case {
        Key key;
        Way way;
        std::vector<std::string> listed;
    };
    // Ascending is the exact mirror of descending, ties included. By cost, u3 and u2 both weigh 3
    // and share rarity 3, so level 4 against 2 decides, and turning the order swaps them as well.
    const Case cases[] = {
        {Key::Rarity, Way::Desc, {"u4", "u3", "u2", "u1"}}, // rarity, then level, then the larger id
        {Key::Rarity, Way::Asc, {"u1", "u2", "u3", "u4"}},
        {Key::Upgrade, Way::Desc, {"u3", "u2", "u1", "u4"}}, // level, then rarity, then id
        {Key::GainTime, Way::Asc, {"u3", "u1", "u2", "u4"}}, // u1 and u2 in one second: by id
        {Key::GainTime, Way::Desc, {"u4", "u2", "u1", "u3"}},
        {Key::Cost, Way::Desc, {"u4", "u1", "u3", "u2"}}, // weight, then rarity and level
        {Key::Cost, Way::Asc, {"u2", "u3", "u1", "u4"}},
    };
    for (const Case& c : cases) {
        EquipTempData::EquipSortOrderData order;
        order.firstType = c.key;
        order.order = c.way;
        // A fresh copy for each case, so no result depends on the order the case before it left
        // behind.
        std::vector<EquipmentLists::Piece> list = pieces.GetList();
        EquipmentLists::Sort(list, order);
        EXPECT_EQ(Uuids(list), c.listed) << "key " << static_cast<int>(c.key) << ", order " << static_cast<int>(c.way);
    }
}

TEST(EquipmentKindChoice, EveryKindStandsAloneAndAllFiveBecomeEveryKind) {
    using Kind = GameDefine::eEquipType;
    EXPECT_EQ(EquipmentKindChoice::Shown({}), (std::vector<int>{0}));
    // Kinds are shown in the order they were chosen, not by number; with none chosen, 0 stands for
    // every kind.
    EXPECT_EQ(EquipmentKindChoice::Shown({Kind::Torpedo, Kind::Gun}), (std::vector<int>{2, 1}));
    struct Case {
        std::vector<int> tapped;
        std::vector<int> shown;
        std::vector<Kind> kept;
    };
    const Case cases[] = {
        {{1, 3}, {1, 3}, {Kind::Gun, Kind::AirCraft}},
        // Every kind chosen after others clears them.
        {{1, 3, 0}, {0}, {}},
        {{1, 2, 3, 4, 5}, {0}, {}},
        {{5, 4, 3, 2}, {5, 4, 3, 2}, {Kind::Module, Kind::AAGun, Kind::AirCraft, Kind::Torpedo}},
    };
    for (const Case& c : cases) {
        std::vector<int> shown = EquipmentKindChoice::AfterTap(c.tapped);
        EXPECT_EQ(shown, c.shown);
        // Every kind is kept as an empty list, not as a 0, and Shown turns that empty list back
        // into 0.
        EXPECT_EQ(EquipmentKindChoice::Kept(shown), c.kept);
    }
}

} // namespace
} // namespace zorvan
