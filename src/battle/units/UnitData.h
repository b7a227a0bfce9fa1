#pragma once

#include "core/FixedPoint.h"
#include "data/UnitAttr.h"
#include "data/master/Enemy.h"
#include "data/master/Equipment.h"
#include "data/master/Ship.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// One equipped piece: its equipment row id and level. An id of 0, or one without a row, is no weapon.
class WeaponData : public CloneableData<WeaponData> {
public:
    int EquipId = 0;
    int Level = 0;

    /// The `Equipment` row, looked up again whenever `EquipId` has changed since the last read; null without one.
    std::shared_ptr<const Equipment> Master() const;
    /// "[type] name", or none without a row.
    std::optional<std::string> Info() const;

    static void Reflect(TypeBuilder<WeaponData>& type);

private:
    mutable std::optional<int> m_MasterId;
    mutable std::shared_ptr<const Equipment> m_Master;
};

/// One ship's battle input: identity, level, hit points and attributes already in battle units, its weapons (one
/// entry per equipment slot) and its skill levels. Every setter returns the record.
class UnitData : public CloneableData<UnitData> {
public:
    int ShipId = 0;
    bool IsHost = true;
    int Level = 0;
    int PosX = 0;
    int PosZ = 0;
    FixedPoint Hp;
    FixedPoint MaxHp;
    FixedPoint MoveSpeed;
    FixedPoint GunPower;
    FixedPoint TorpedoPower;
    FixedPoint AntiAir;
    FixedPoint AttackSpeed;
    FixedPoint AttackSpeedMain;
    FixedPoint AttackSpeedSub;
    FixedPoint HitRate;
    FixedPoint HitRateMain;
    FixedPoint HitRateSub;
    FixedPoint DodgeRate;
    FixedPoint CritRate;
    FixedPoint CritRateMain;
    FixedPoint CritRateSub;
    FixedPoint CritResistRate;
    FixedPoint BurningRate;
    FixedPoint FloodingRate;
    FixedPoint BurningResistRate;
    FixedPoint FloodingResistRate;
    /// Slot order; a null entry is an empty slot, so that a weapon's index is its slot.
    std::vector<std::shared_ptr<WeaponData>> Weapons;
    /// Active skill, then passive skills; -1 is a skill not yet unlocked, a missing entry counts as 0.
    std::vector<int> SkillLevels;
    std::shared_ptr<const Ship> ShipMaster;
    std::shared_ptr<const Enemy> EnemyMaster;
    FixedPoint HpFactor;
    FixedPoint PowerFactor;
    std::string ShipName;
    std::optional<int> LastShipId;

    UnitData& SetPos(int x, int z);
    UnitData& SetWeapons(std::vector<std::shared_ptr<WeaponData>> weapons);
    UnitData& ClearWeapon();
    UnitData& AddWeapon(int equipId, int level);
    /// The field of that attribute; zero for attributes without a field.
    FixedPoint GetAttr(UnitAttr attr) const;
    /// Refills the record from its `Ship` row with the default weapons; nothing without a row.
    UnitData& FromMaster();
    std::string Info() const;

    static void Reflect(TypeBuilder<UnitData>& type);
};

} // namespace zorvan
