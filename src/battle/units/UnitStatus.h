#pragma once

#include "battle/units/AnimData.h"
#include "battle/units/Modifier.h"
#include "battle/units/UnitData.h"
#include "core/ReactiveProperty.h"
#include "data/BattleEnums.h"
#include "data/EquipSlot.h"
#include "data/ShipType.h"
#include "data/UnitAttr.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zorvan {

/// The attribute set of one battle unit, built once from a player ship's battle input or an enemy row with its
/// factors. Hit points change through damage and heals, the attributes only through their modifiers.
class UnitStatus : public Modifier<UnitAttr> {
public:
    /// A player ship.
    UnitStatus(std::shared_ptr<const UnitData> data, std::shared_ptr<const Ship> row, int suppressLevel);
    /// An enemy: hit points times `hpFactor`, powers times `powerFactor`.
    UnitStatus(std::shared_ptr<const Enemy> row, FixedPoint hpFactor, FixedPoint powerFactor);

    int ShipId = 0;
    int Level = 0;
    /// Between -0.2 and 0: 0.02 for each level below the stage's, up to ten.
    FixedPoint GlobalCorrection;
    zorvan::ShipType ShipType{};
    zorvan::ArmorType ArmorType{};
    zorvan::ShipSize ShipSize{};
    std::pair<int, int> BodySize{1, 1};
    zorvan::AntiAirRange AntiAirRange{};
    FixedPoint AntiAirHitRate;
    std::vector<int> ActiveSkills;
    std::vector<int> PassiveSkills;
    std::vector<EquipSlotFlag> EquipSlots;
    std::map<int, int> SkillLevel;
    std::shared_ptr<const Ship> ShipMaster;
    FleetType Fleet = FleetType::NoFleet;
    std::shared_ptr<const Enemy> EnemyMaster;
    FixedPoint HpFactor;
    FixedPoint PowerFactor;
    zorvan::EnemyType EnemyType = zorvan::EnemyType::NotApplicable;
    ReactiveProperty<FixedPoint> MaxHp;
    ReactiveProperty<FixedPoint> Hp;
    FixedPoint AttackDelay;
    FixedPoint ThrowDelay;
    std::shared_ptr<const zorvan::AnimData> AnimData = AnimData::Empty();

    Item* MoveSpeed = nullptr;
    Item* GunPower = nullptr;
    Item* TorpedoPower = nullptr;
    Item* AntiAir = nullptr;
    Item* AttackSpeed = nullptr;
    Item* AttackSpeedMain = nullptr;
    Item* AttackSpeedSub = nullptr;
    Item* HitRate = nullptr;
    Item* HitRateMain = nullptr;
    Item* HitRateSub = nullptr;
    Item* DodgeRate = nullptr;
    Item* CritRate = nullptr;
    Item* CritRateMain = nullptr;
    Item* CritRateSub = nullptr;
    Item* CritMultiplier = nullptr;
    Item* CritResistRate = nullptr;
    Item* BurningResistRate = nullptr;
    Item* FloodingResistRate = nullptr;
    Item* BurningRate = nullptr;
    Item* FloodingRate = nullptr;
    Item* TakeDamageRate = nullptr;
    Item* TakeDirectDamageRate = nullptr;

    /// One entry per equipment slot, read-only.
    const std::vector<std::shared_ptr<WeaponData>>& Weapons() const { return data->Weapons; }
    /// `Hp` / `MaxHp`; 0 for a maximum of 0.
    FixedPoint HpRatio() const;
    void SetHpRatio(FixedPoint ratio);
    /// `TorpedoPower` for the torpedo types, else `GunPower`.
    Item& GetPower(DamageType damageType) const;
    /// Takes the attack and throw delays from the motions' event times, where they have one.
    void SetAnimData(std::shared_ptr<const zorvan::AnimData> animData);

    void Dispose() override;

    /// Five slot masks of every kind, for enemies.
    static const std::vector<EquipSlotFlag>& EnemyEquipSlots();

private:
    void Common(std::shared_ptr<const UnitData> input);

    std::shared_ptr<const UnitData> data;
};

} // namespace zorvan
