#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/GridCollider.h"
#include "battle/units/TargetInfo.h"
#include "battle/units/UnitData.h"
#include "battle/units/UnitSide.h"
#include "core/CompositeDisposable.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "core/ReactiveProperty.h"
#include "data/BattleEnums.h"
#include "data/EquipSlot.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorvan {

ZORVAN_ENUM(WeaponType, int32_t, None = 0, MainGun = 1, SubGun = 2, Torpedo = 3, Bomber = 4);
ZORVAN_ENUM(WeaponTypeFlag, int32_t, None = 0, NonWeapon = 1, MainGun = 2, SubGun = 4, Torpedo = 8, Bomber = 16);

class WeaponTypeClass {
public:
    static WeaponTypeFlag ToFlag(WeaponType type) {
        return static_cast<WeaponTypeFlag>(1 << static_cast<int32_t>(type));
    }
};

/// One equipped weapon of a unit: its per-shot power factor, its cooldown after attack speed, a target chosen at
/// most once per frame, and the firing routine of its kind (a gun volley, a torpedo fan, one aircraft group).
class WeaponLogic {
public:
    /// A real weapon from the slot's equipment row.
    WeaponLogic(UnitLogic* unit, int slotIndex, const WeaponData& data);
    ~WeaponLogic();
    WeaponLogic(const WeaponLogic&) = delete;
    WeaponLogic& operator=(const WeaponLogic&) = delete;

    /// A weapon that never fires and reports a cooldown of 1.
    static std::unique_ptr<WeaponLogic> DummyWeapon(UnitLogic* unit);

    UnitLogic* const Owner;
    const int SlotIndex;
    EquipSlotFlag SlotFlag = EquipSlotFlag::None;
    std::shared_ptr<const Equipment> Master;
    WeaponType Type = WeaponType::None;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    ShootRangeType Range = ShootRangeType::None;
    FixedPoint PowerFactor;
    FixedPoint DefaultCooldown;
    FixedPoint HitRate;
    FixedPoint CritRate;
    int Count = 1;
    FixedPoint Speed;
    FixedPoint AircraftHpFactor;
    bool IsMain = false;
    bool CanAttackBase = false;
    ReactiveProperty<FixedPoint> FinalCooldown;

    bool IsSub() const { return !IsMain; }
    UnitSide Side() const;

    /// Tries to fire now; true when the weapon fired this frame.
    bool Simulate() { return simulate(); }
    bool CanAttack() const;
    FixedPoint CurrentCooldown() const;
    /// Only ever extends the next attack time, unless forced.
    void SetCooldown(std::optional<FixedPoint> cooldown = std::nullopt, bool force = false);
    /// The target of this frame, evaluated once per frame and remembered, a miss included.
    std::shared_ptr<TargetInfo> AttackTarget();
    /// The same target for callers outside the simulation's own firing (the HUD, a local AI): it reads the memo
    /// when it holds this frame's answer and never writes it, so that such a query on one device cannot change
    /// what the weapons of both devices see.
    std::shared_ptr<TargetInfo> QueryAttackTarget() const;
    /// The best enemy in range; queries like this never touch the per-frame memo.
    std::shared_ptr<TargetInfo> SearchBestTarget(std::optional<FixedVector> myPos = std::nullopt,
                                                 std::optional<ShootRangeType> rangeType = std::nullopt,
                                                 const TargetComparer& comparer = nullptr,
                                                 const std::vector<UnitLogic*>* extraTargets = nullptr) const;
    void SearchTargets(std::vector<std::shared_ptr<TargetInfo>>& list, std::optional<FixedVector> myPos = std::nullopt,
                       const TargetComparer& orderBy = nullptr) const;
    std::vector<std::shared_ptr<TargetInfo>> SearchTargets(std::optional<FixedVector> myPos = std::nullopt,
                                                           const TargetComparer& orderBy = nullptr) const;
    InRangeInfo IsInRange(const IGridCollider& collider, std::optional<FixedVector> myPos = std::nullopt,
                          std::optional<ShootRangeType> rangeType = std::nullopt) const;
    GridCollider RangeWorldCollider(std::optional<FixedVector> myPos = std::nullopt,
                                    std::optional<ShootRangeType> rangeType = std::nullopt) const;
    InRangeInfo IsLastLineInRange(std::optional<FixedVector> myPos = std::nullopt) const;
    std::shared_ptr<zorvan::AttackSnapshot> AttackSnapshot();

    void Dispose();
    /// The next attack time; for the state dump.
    FixedPoint NextAttackTime() const { return nextAttackTime; }

private:
    WeaponLogic(UnitLogic* unit);
    void SetUpCooldown();
    std::shared_ptr<TargetInfo> ComputeAttackTarget() const;
    void Cooldowns(FixedPoint gcd);
    bool FireMainGun();
    bool FireSubGun();
    bool FireTorpedo();
    bool FireBomber();

    std::function<bool()> simulate;
    FixedPoint nextAttackTime;
    FixedPoint last;
    std::optional<FixedPoint> cachedTargetTime;
    std::shared_ptr<TargetInfo> cachedTarget;
    CompositeDisposable watches;
};

} // namespace zorvan
