/*
 * Checks three lookups of the gacha screens as plain static calls, with no scene built: table
 * number to shop and tab, rarity to clip tier, and weapon values to the text a plate prints.
 * Inputs outside the known ranges are covered too, so the fallbacks are as fixed as the normal
 * results.
 */
#include "game/gacha/EquipmentGachaExhibitPlate.h"
#include "game/gacha/GachaScreenBase.h"
#include "game/gacha/ShipGachaPerformanceScreen.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using eShopType = GameDefine::eShopType;

TEST(GachaShop, ATableNumberNamesAShopAndItsTab) {
    struct Case {
        int tableType;
        eShopType shop;
        int32_t tab;
    };
    // The rows fit a tab counted from the first table of its shop: 3 - 1 = 2, 5 - 4 = 1, 9 - 7 =
    // 2. Other counts from 10, so 12 gives 2 and 0 gives -10, unclamped.
    for (Case c : {Case{1, eShopType::Crystal, 0}, Case{3, eShopType::Crystal, 2}, Case{5, eShopType::Supply, 1},
                   Case{9, eShopType::Event, 2}, Case{12, eShopType::Other, 2}, Case{0, eShopType::Other, -10}}) {
        auto [shop, tab] = GachaScreenBase::ShopOf(c.tableType);
        EXPECT_EQ(shop, c.shop) << c.tableType;
        EXPECT_EQ(tab, c.tab) << c.tableType;
    }
}

TEST(GachaPerformance, RaritiesPickTheTierClips) {
    using eTier = ShipGachaPerformanceScreen::eTier;
    EXPECT_EQ(ShipGachaPerformanceScreen::TierOf(1), eTier::Blue);
    EXPECT_EQ(ShipGachaPerformanceScreen::TierOf(3), eTier::Blue);
    EXPECT_EQ(ShipGachaPerformanceScreen::TierOf(4), eTier::Purple);
    EXPECT_EQ(ShipGachaPerformanceScreen::TierOf(5), eTier::Gold);
    EXPECT_FALSE(ShipGachaPerformanceScreen::TierOf(0));
    EXPECT_FALSE(ShipGachaPerformanceScreen::TierOf(6));
}

TEST(GachaExhibit, WeaponPropertiesPrintInTheShortestDecimalForm) {
    Equipment gun;
    // Rates are stored in thousandths, so 125 prints as 12.5%; the cooldown is divided by 1000
    // without a percent sign.
    gun.WeaponPowerFactor = 125;
    gun.WeaponCooldown = 2500;
    gun.WeaponHitRate = 800;
    gun.WeaponCritRate = 50;
    auto lines = EquipmentGachaExhibitPlate::Properties(gun);
    EXPECT_EQ(lines[0].second, "12.5%");
    EXPECT_EQ(lines[1].second, "2.5");
    EXPECT_EQ(lines[2].second, "80%");
    EXPECT_EQ(lines[3].second, "5%");
    gun.WeaponCooldown = 3000;
    EXPECT_EQ(EquipmentGachaExhibitPlate::Properties(gun)[1].second, "3");
    EXPECT_FALSE(EquipmentGachaExhibitPlate::WeaponTypeText(DamageType::Special));
    EXPECT_TRUE(EquipmentGachaExhibitPlate::WeaponTypeText(DamageType::TorpedoBomber));
}

} // namespace
} // namespace zorvan
