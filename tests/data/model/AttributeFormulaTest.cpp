/*
 * Pins the arithmetic that turns master rows and server records into ship and equipment
 * attributes: growth by level, love bonus, hit points, reinforcement nodes and fitted equipment.
 * The inputs are protobuf records built by two helpers, and the master values come from the rows
 * that MasterFixture writes. Expected numbers are chosen at rounding edges and range limits, so a
 * change from floor to nearest or from float to double shows up here.
 */
#include "MasterFixture.h"
#include "core/Log.h"
#include "data/model/EquipmentData.h"
#include "data/model/ExtensionMethods.h"
#include "data/model/ShipData.h"
#include "data/model/ZorvanUtilityAttr.h"

namespace zorvan {
namespace {

using Formulas = MasterFixture;

// Hit points are sent in millionths of the maximum, so the default of 1000000 means full health.
proto::ShipStatus Status(int shipId, int lv, int love = 0, int hp = 1000000) {
    proto::ShipStatus status;
    status.set_shipid(shipId);
    status.set_lv(lv);
    status.set_loveindex(love);
    status.set_hp(hp);
    return status;
}

// A ship id of 0 leaves the piece unfitted.
proto::EquipmentStatus Piece(const std::string& uuid, int eid, int lv, int shipId = 0, int pos = 0) {
    proto::EquipmentStatus status;
    status.set_uuid(uuid);
    status.set_eid(eid);
    status.set_lv(lv);
    status.set_shipid(shipId);
    status.set_pos(pos);
    return status;
}

TEST_F(Formulas, GrowthTable) {
    Ship line1;
    line1.GrowthLine = 1;
    line1.MaxLevel = 100;
    Ship line3;
    line3.GrowthLine = 3;
    line3.MaxLevel = 120;
    struct Case {
        const Ship& ship;
        int min, max, level, expected;
    } cases[] = {
        {line1, 100, 200, 50, 133},                            // 333,333 millionths
        {line1, 100, 200, 100, 150}, {line1, 50, 49, 100, 49}, // rounds toward negative infinity
        {line1, 100, 200, 0, 100},                             // level 0 reads the level-1 row
        {line1, 100, 200, 7, 100},                             // no row: the minimum
        {line3, 0, 10, 150, 10},                               // above the maximum level: row 30120
        {line3, 0, 1000000, -4, 1}, // one millionth, rounded to the nearest step, times a million
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionMethods::GrowthInterpolation(c.ship, c.min, c.max, c.level), c.expected)
            << c.min << ".." << c.max << " at " << c.level;
    }
}

TEST_F(Formulas, EquipmentGrowthTable) {
    EquipmentWorkData::EquipmentData gun(Piece("g", 900, 3));
    EquipmentWorkData::EquipmentData falling(Piece("f", 901, 5));
    // The value runs from minimum to maximum over ten levels and is then floored, so the precision
    // of the tenth decides the result.
    EXPECT_EQ(gun.GetGrowthValue1(3), 3); // not 2: a tenth is a hair above 0.1
    EXPECT_EQ(gun.GetGrowthValue2(10), 100);
    // The same hair works downwards: 10 falling to 0 at level 5 ends just under 5 and is floored
    // to 4.
    EXPECT_EQ(falling.GetGrowthValue1(5), 4);
    EXPECT_EQ(gun.GrowthType1(), std::pair(UnitAttr::GunPower, 3));
    EXPECT_EQ(gun.AddStatusValue1(), std::pair(UnitAttr::AntiAir, 7));
}

TEST_F(Formulas, LoveBonusTable) {
    // Ship 1 at level 1 has gun power 100, ship 2 has 25.
    struct Case {
        int ship, love, expected;
    } cases[] = {{1, 0, 100}, {1, 19, 100}, {1, 20, 101}, {1, 100, 105}, {1, 140, 108}, {2, 160, 28}};
    for (const Case& c : cases) {
        ShipWorkData::ShipData ship(Status(c.ship, 1, c.love), std::nullopt);
        EXPECT_EQ(ship.GetAttr(UnitAttr::GunPower).baseValue, c.expected) << "love " << c.love;
    }
    ShipWorkData::ShipData loved(Status(1, 1, 140), std::nullopt);
    EXPECT_EQ(loved.GetAttr(UnitAttr::MaxHp).baseValue, 108);
    // Love raises the maximum but not the Hp attribute.
    EXPECT_EQ(loved.GetAttr(UnitAttr::Hp).baseValue, 100);
}

TEST_F(Formulas, HitPointsFromMillionths) {
    ShipWorkData::ShipData half(Status(2, 1, 0, 500000), std::nullopt);
    // Half of 333 is 166.5, and the fraction is dropped.
    EXPECT_EQ(half.hp, 166);
    ShipWorkData::ShipData full(Status(2, 1, 0, 1000000), std::nullopt);
    EXPECT_EQ(full.hp, ShipWorkDataExtension::Sum(full.GetAttr(UnitAttr::MaxHp)));
}

TEST_F(Formulas, ValueTexts) {
    using ZorvanUtility::GetValueString;
    // Rates are held in tenths of a percent, and a zero decimal is left out of the text. Plain
    // attributes such as MaxHp print as they are.
    EXPECT_EQ(GetValueString(UnitAttr::HitRate, 55), "5.5%");
    EXPECT_EQ(GetValueString(UnitAttr::HitRate, 50), "5%");
    EXPECT_EQ(GetValueString(UnitAttr::MaxHp, 1234), "1234");
    EXPECT_EQ(GetValueString(UnitAttr::Weight, 33), "3.3%");
}

TEST_F(Formulas, ReinforcementAndEquipment) {
    auto ships = std::make_shared<ShipWorkData>();
    auto equipment = std::make_shared<EquipmentWorkData>(ships);
    // The equipment store gets the ships in its constructor, and this gives the ships the way
    // back, which they need to look up fitted pieces.
    ships->LinkEquipment(equipment);
    proto::ShipStatus status = Status(1, 1);
    for (auto [node, level] : {std::pair{101, 3}, {102, 2}, {103, 3}, {104, 2}, {105, 0}}) {
        auto* entry = status.add_attrlevel();
        entry->set_key(node);
        entry->set_value(level);
    }
    ships->AddShip(status);
    auto ship = ships->GetShipData(1);

    // Of two gun nodes only the first counts; every weight node with a level counts.
    EXPECT_EQ(ship->GetAttr(UnitAttr::GunPower).baseValue, 100 + 30);
    EXPECT_EQ(ship->GetWeightLimit(), 30 + 50);
    // Levels spent and levels possible, over the nodes in the ship's AttrPosition: 3 + 2 + 3 = 8
    // of 5 + 5 + 3 = 13. Node 104 isn't counted there, though it did add to the weight limit.
    EXPECT_EQ(ship->GetUpgradePointSum(), (std::array<int, 2>{8, 13}));
    EXPECT_EQ(ship->GetAttr(UnitAttr::HitRate).baseValue, 0); // node 105 at level 0

    EXPECT_EQ(ship->GetAttr(UnitAttr::GunPower).additionalValue, 0);
    // The piece is added after the ship was fetched, so the attributes must be worked out from the
    // current equipment and not kept from construction.
    equipment->AddEquipment(Piece("a", 900, 3, 1, 2));
    auto gun = ship->GetAttr(UnitAttr::GunPower);
    EXPECT_EQ(gun.additionalValue, 3 + 2); // growth 1 and the fixed bonus 2
    EXPECT_EQ(ship->GetAttr(UnitAttr::AntiAir).additionalValue, 7);
    // The second growth runs from 0 to 100, so level 3 gives 30.
    EXPECT_EQ(ship->GetAttr(UnitAttr::TorpedoPower).additionalValue, 30);

    // A missing node row is skipped, and reported once.
    Log::ResetErrorCount();
    proto::ShipStatus missing = Status(2, 1);
    auto* entry = missing.add_attrlevel();
    entry->set_key(777);
    entry->set_value(4);
    ShipWorkData::ShipData withGap(missing, std::nullopt);
    EXPECT_EQ(withGap.GetAttr(UnitAttr::GunPower).baseValue, 25);
    EXPECT_EQ(withGap.GetWeightLimit(), 10);
    // Two getters have met the gap by now, yet only one error is logged.
    EXPECT_EQ(Log::ErrorCount(), 1);
    // The fixture's TearDown fails on logged errors, so the expected one is cleared.
    Log::ResetErrorCount();
}

TEST_F(Formulas, ReinforcementTargetsConvertByName) {
    using T = ShipStrength::eTargetAttr;
    struct Case {
        T target;
        UnitAttr attr;
    } cases[] = {{T::GunPower, UnitAttr::GunPower},
                 {T::MoveSpeed, UnitAttr::MoveSpeed},
                 {T::Weight, UnitAttr::Weight},
                 {T::FloodingResistRate, UnitAttr::FloodingResistRate},
                 {T::AirSupremacy, UnitAttr::AirSupremacy},
                 {static_cast<T>(13), static_cast<UnitAttr>(13)}};
    // The raw value 13 passes through with its number unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(ZorvanUtility::GetAttr(c.target), c.attr) << static_cast<int>(c.target);
    }
}

} // namespace
} // namespace zorvan
