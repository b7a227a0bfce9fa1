/*
 * Checks the helpers that prepare data for display and for the server: short texts, icon steps,
 * reward sorting, attribute summaries, music choice, picture placement and reward plates. Most of
 * them look up rows written by MasterFixture, so expected values come from its schema. Many cases
 * feed a null ship, an id without a row or an enumeration value cast from a plain number, because
 * the helpers answer those with a default instead of failing.
 */
#include "MasterFixture.h"
#include "data/model/CommonItemData.h"
#include "data/model/CommonTempData.h"
#include "data/model/ZorvanUtility.h"

namespace zorvan {
namespace {

using DisplayUtility = MasterFixture;

proto::ItemEntity Entry(int type, int id) {
    proto::ItemEntity entry;
    entry.set_type(type);
    entry.set_id(id);
    return entry;
}

// Builds a ship at level 1 without friend equipment, so its attributes are the initial values of
// its master row.
std::shared_ptr<ShipWorkData::ShipData> Ship(int id) {
    proto::ShipStatus status;
    status.set_shipid(id);
    status.set_lv(1);
    return std::make_shared<ShipWorkData::ShipData>(status, std::nullopt);
}

TEST_F(DisplayUtility, SmallLookups) {
    using namespace ZorvanUtility;
    // One icon per 25 points, except that 100 has icon 4 to itself and anything above it gets 5.
    // Negative love counts as 0.
    for (auto [love, icon] : {std::pair{24, 0}, {25, 1}, {99, 3}, {100, 4}, {101, 5}, {-3, 0}}) {
        EXPECT_EQ(GetLoveIconIndex(love), icon) << love;
    }
    // The limit counts characters, not bytes. Four fit unchanged; a fifth is cut off and the dots
    // are added on top of the four.
    EXPECT_EQ(GetCutString("艦隊これ", 4), "艦隊これ");
    EXPECT_EQ(GetCutString("艦隊これ!", 4), "艦隊これ...");
    EXPECT_EQ(GetString(ShootRangeType::None), "-");
    EXPECT_EQ(GetString(ShootRangeType::Long), "長");
    EXPECT_EQ(GetString(static_cast<FleetType>(5)), "");
    EXPECT_EQ(GetStringShort(DamageType::LargeHE), "榴弾");
    EXPECT_EQ(GetStringEN(Build::eGachaType::Equip4), "Special");
    EXPECT_EQ(GetRank(GameDefine::eQuestType::Daily), 1);
    EXPECT_EQ(GetRank(static_cast<GameDefine::eQuestType>(0)), 6);
    // Entry 0 is a leading zero and the ten rows 4001 to 4010 follow, so the index is the level:
    // entry 7 is row 4007 with 700.
    auto exp = GetEquipExp(4);
    EXPECT_EQ(exp.size(), 11u);
    EXPECT_EQ(exp[0], 0);
    EXPECT_EQ(exp[7], 700);
}

TEST_F(DisplayUtility, RewardOrder) {
    using ZorvanUtility::SortItem;
    // A negative result puts the first entry ahead. Ship 12 has rarity 1 and equipment 900 has
    // rarity 4, so the type must be compared before the rarity.
    EXPECT_LT(SortItem(Entry(5, 12), Entry(1, 900)), 0); // a ship before equipment, whatever the rarity
    EXPECT_LT(SortItem(Entry(2, 4302), Entry(2, 4301)), 0);
    EXPECT_GT(SortItem(Entry(2, 4301), Entry(2, 4302)), 0);
    EXPECT_EQ(SortItem(Entry(2, 4301), Entry(2, 4301)), 0);
    // Packages are found by PackageId, which several rows can share. No row has 71, and it sorts
    // last.
    EXPECT_LT(SortItem(Entry(3, 70), Entry(3, 71)), 0); // the package's first row: rarity 3
}

TEST_F(DisplayUtility, SummariesSentToTheServer) {
    auto destroyer = Ship(1);
    auto carrier = Ship(2);
    proto::ShipAttribute dd = ZorvanUtility::GetShipAttribute(destroyer);
    EXPECT_EQ(dd.gunpower(), 100);
    EXPECT_EQ(dd.torpedopower(), 50);
    EXPECT_EQ(dd.airgunpower(), 0);
    EXPECT_EQ(dd.cost(), 5);
    EXPECT_EQ(dd.speed(), 1500);
    EXPECT_EQ(dd.dodgerate(), 300);
    EXPECT_EQ(dd.radar(), 20);
    proto::ShipAttribute cv = ZorvanUtility::GetShipAttribute(carrier);
    // A carrier's gun and torpedo values go into the air fields, and its plain gun power stays 0.
    EXPECT_EQ(cv.gunpower(), 0);
    EXPECT_EQ(cv.airgunpower(), 25);
    EXPECT_EQ(cv.airtorpedopower(), 10);
    EXPECT_EQ(ZorvanUtility::GetShipAttribute(nullptr).ByteSizeLong(), 0u);

    auto sum = ZorvanUtility::CalculateTeamAttrSum({carrier, nullptr, destroyer});
    // Gun and torpedo of the destroyer, the same two of the carrier, then the sums of both ships:
    // anti-air 20 + 5, scouting 20 + 50, air supremacy 10 + 40. The null member is skipped.
    EXPECT_EQ(sum, (std::array<int, 7>{100, 50, 25, 10, 25, 70, 50}));
}

TEST_F(DisplayUtility, MusicAndPictures) {
    using ZorvanUtility::GetBGMFileName;
    // The row with the highest condition not above the given number wins: 7 picks condition 5, and
    // of the two rows there the first is used. The only row of type 2 needs 3, so 2 finds nothing.
    EXPECT_EQ(GetBGMFileName(1, 7), "map5");
    EXPECT_EQ(GetBGMFileName(1, 10), "map10");
    EXPECT_EQ(GetBGMFileName(2, 2), "");

    using ZorvanUtility::eShipImagePosType;
    auto normal = ZorvanUtility::GetShipImagePos(1, eShipImagePosType::Normal, 0.0f, 100.0f);
    ASSERT_TRUE(normal && normal->position);
    // The stored y is 20, and half of the 100 passed in is taken off it: 20 - 50 = -30.
    EXPECT_EQ(*normal->position, glm::vec2(10.0f, -30.0f));
    EXPECT_EQ(normal->scale, 1.0f); // 0 means 1
    auto odd = ZorvanUtility::GetShipImagePos(1, eShipImagePosType::Normal, 1.0f, 100.0f);
    // An entry can come back without a position, so callers must test the position separately from
    // the result.
    EXPECT_FALSE(odd->position);
    EXPECT_EQ(ZorvanUtility::GetShipImagePos(1, eShipImagePosType::Gacha, 0.5f, 1.0f)->scale, 2.0f);
    // The row's scales are 0, 1.5, -1 and 2, so this 1.0 isn't stored: it replaces a scale that
    // isn't positive.
    EXPECT_EQ(ZorvanUtility::GetShipImagePos(1, eShipImagePosType::Zazudav, 0.5f, 1.0f)->scale, 1.0f);
    EXPECT_FALSE(ZorvanUtility::GetShipImagePos(1, static_cast<eShipImagePosType>(4), 0.5f, 1.0f));
    // Ship 2 has no ShipExtra row.
    EXPECT_FALSE(ZorvanUtility::GetShipImagePos(2, eShipImagePosType::Normal, 0.5f, 1.0f));
}

TEST_F(DisplayUtility, RewardEntries) {
    proto::ItemEntity duplicate = Entry(5, 1);
    duplicate.set_num(3);
    duplicate.set_shipitemid(4301);
    CommonItemData entry(duplicate);
    EXPECT_EQ(entry.type, GameDefine::eAwardType::Ship);
    EXPECT_EQ(entry.shipItemId, 4301);

    ItemPlateLook ship = GetItemPlateLook(entry);
    EXPECT_EQ(ship.iconPath, "Ship/1/Face00");
    // The plate shows the ship's own rarity; the item that comes with a duplicate has rarity 1 and
    // doesn't affect it.
    EXPECT_EQ(ship.rarity, 3);
    EXPECT_EQ(ship.showsRarity, true);
    ItemPlateLook item = GetItemPlateLook(CommonItemData(GameDefine::eAwardType::Item, 4302, 5));
    EXPECT_EQ(item.iconPath, "Item/4302");
    EXPECT_EQ(item.rarity, 4);
    EXPECT_EQ(item.showsRarity, false);
    ItemPlateLook package = GetItemPlateLook(CommonItemData(GameDefine::eAwardType::Package, 70, 1));
    // Two rows share package 70, and the icon is taken from the first.
    EXPECT_EQ(package.iconPath, "Package/5");
    ItemPlateLook missing = GetItemPlateLook(CommonItemData(GameDefine::eAwardType::Equipment, 1, 1));
    EXPECT_FALSE(missing.iconPath);
    EXPECT_EQ(missing.rarity, 0);
    EXPECT_FALSE(GetItemPlateLook(CommonItemData(static_cast<GameDefine::eAwardType>(9), 1, 1)).showsRarity);

    CommonTempData temp;
    EXPECT_EQ(temp.weather.temperature, 26);
    EXPECT_EQ(temp.selectedTable, -1);
    temp.nextScreenId = 102;
    temp.ResetNextScreenId();
    EXPECT_EQ(temp.nextScreenId, 201);
}

} // namespace
} // namespace zorvan
