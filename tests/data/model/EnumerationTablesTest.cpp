/*
 * Covers the fixed tables behind the slot, ship type and attribute enumerations: masks split into
 * members, and members mapped to names, colours and traits. These tables don't come from the
 * master file, so the tests are plain ones without a fixture.
 */
#include "data/model/EquipSlotClass.h"
#include "data/model/ShipTypeClass.h"
#include "data/model/UnitAttrClass.h"
#include "data/model/ZorvanUtilityAttr.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(EnumerationTables, SplitMasks) {
    using S = EquipSlot;
    // A flag is 1 shifted by the member's number. Split lists the members in enumeration order,
    // whatever combination was asked for.
    EXPECT_EQ(EquipSlotClass::Split(EquipSlotFlag::All),
              (std::vector<S>{S::MainGun, S::SubGun, S::Torpedo, S::Bomber, S::AntiAirGun, S::Other}));
    EXPECT_EQ(EquipSlotClass::Split(EquipSlotFlag::MainWeapon), (std::vector<S>{S::MainGun, S::Bomber}));
    EXPECT_TRUE(EquipSlotClass::Split(EquipSlotFlag::None).empty());
    EXPECT_EQ(EquipSlotClass::ToFlag(S::AntiAirGun), EquipSlotFlag::AntiAirGun);
    EXPECT_EQ(EquipSlotClass::ToFlag(static_cast<S>(33)), EquipSlotFlag::MainGun); // shift modulo 32
    EXPECT_FALSE(EquipSlotClass::IsMain(S::None));
    EXPECT_FALSE(EquipSlotClass::IsSub(S::None));
    EXPECT_TRUE(EquipSlotClass::IsSub(S::Torpedo));

    EXPECT_EQ(ShipTypeClass::Split(ShipTypeFlag::All).size(), 6u);
    // Bit 0 would be the member None, so Split passes over it; in the next line only 64, bit 6,
    // counts.
    EXPECT_TRUE(ShipTypeClass::Split(static_cast<ShipTypeFlag>(1)).empty());
    EXPECT_EQ(ShipTypeClass::Split(static_cast<ShipTypeFlag>(1 | 64)), std::vector<ShipType>{ShipType::CV});
}

TEST(EnumerationTables, NamesAndColours) {
    // The second argument switches to the wording for carriers, so one attribute has two names.
    EXPECT_EQ(ZorvanUtility::GetString(UnitAttr::GunPower, true), "艦爆");
    EXPECT_EQ(ZorvanUtility::GetString(UnitAttr::GunPower, false), "砲撃");
    EXPECT_EQ(ZorvanUtility::GetString(UnitAttr::Weight, false), "");
    EXPECT_EQ(EquipSlotClass::GetStringJP(EquipSlot::Torpedo), "魚雷");
    EXPECT_EQ(EquipSlotClass::GetShortStringEN(EquipSlot::Bomber), "AIR");
    EXPECT_EQ(EquipSlotClass::GetStringEN(EquipSlot::None), "");
    EXPECT_EQ(ShipTypeClass::GetName(ShipType::BC), "巡洋戦艦");
    EXPECT_EQ(ShipTypeClass::GetName(ShipType::None), "");
    // A type without a colour of its own gets opaque grey.
    EXPECT_EQ(ShipTypeClass::ToColor(static_cast<ShipType>(9)), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(UnitAttrClass::SmallerIsBetter(UnitAttr::TakeDamageRate));
    EXPECT_FALSE(UnitAttrClass::SmallerIsBetter(UnitAttr::DodgeRate));
    EXPECT_TRUE(UnitAttrClass::IsMultipliable(UnitAttr::TakeDirectDamageRate));
    // Pins the size of the set: an attribute added to it or dropped from it has to be changed here
    // too.
    EXPECT_EQ(UnitAttrClass::IsPercentage().size(), 16u);
    EXPECT_FALSE(UnitAttrClass::IsPercentage().contains(UnitAttr::MaxHp));
}

} // namespace
} // namespace zorvan
