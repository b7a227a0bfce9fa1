#pragma once

#include "battle/units/BattleTypes.h"
#include "core/FixedPoint.h"
#include "data/BattleEnums.h"

#include <memory>
#include <optional>

namespace zorvan {

class AttackProcedure;

/// The attacker's offensive numbers frozen when an attack starts, from a unit or from one of its weapons. Later
/// changes of the unit's attributes do not reach it.
class AttackSnapshot : public std::enable_shared_from_this<AttackSnapshot> {
public:
    /// A unit snapshot: no per-slot bonuses.
    AttackSnapshot(UnitLogic* unit, DamageType damageType, std::optional<int> weaponCount = std::nullopt);
    /// A weapon snapshot: the weapon's power factor, rates and slot bonuses.
    explicit AttackSnapshot(WeaponLogic* weapon);

    WeaponLogic* Weapon = nullptr;
    UnitLogic* const Unit;
    DamageType DamageType = zorvan::DamageType::None;
    FixedPoint Power;
    FixedPoint HitRate;
    FixedPoint CritRate;
    FixedPoint CritMultiplier;
    FixedPoint BurnRate;
    FixedPoint FloodRate;
    int WeaponCount = 1;
    /// Hit points of each aircraft launched with it; bomber types only.
    FixedPoint AircraftHp;

    AttackSnapshot& SetPowerMultiplier(FixedPoint factor);
    AttackSnapshot& SetWeaponCount(int count);

    std::shared_ptr<AttackProcedure> ToProcedure() const;
    /// A torpedo bomber or dive bomber for those types; any other type logs and gives a plain group.
    std::shared_ptr<AircraftLogic> ToBomber(std::optional<bool> registerGroup = std::nullopt);
};

} // namespace zorvan
