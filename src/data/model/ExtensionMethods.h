#pragma once

#include "data/EquipSlot.h"
#include "data/UnitAttr.h"
#include "data/master/Enemy.h"
#include "data/master/Equipment.h"
#include "data/master/Ship.h"

#include <memory>
#include <vector>

/// The formulas over master rows that the battle, the screens and the server must agree on, to the last unit.
namespace zorvan::ExtensionMethods {

/// A stat between `min` (level 1) and `max` (top of the growth curve) at `level`, clamped to 1..`MaxLevel`, by the
/// ship's growth curve in fixed point: min + floor((max - min) x round(Value / 1,000,000)). Without a `Growth` row
/// the stat is `min`.
int GrowthInterpolation(const Ship& data, int min, int max, int level);

int Hp(const Ship& data, int level);
int GunPower(const Ship& data, int level);
int TorpedoPower(const Ship& data, int level);
int AAPower(const Ship& data, int level);

/// The row's own value of `attr` at `level`: grown stats, or the row's column; 0 for attributes it has no column for.
int GetAttr(const Ship& data, UnitAttr attr, int level);

/// `EquipmentSlot1` to `EquipmentSlot5`, zero masks included.
std::vector<EquipSlotFlag> GetEquipSlots(const Ship& data);
/// `DefaultEq1` to `DefaultEq5`, zeros included.
std::vector<int> GetDefaultWeaponIds(const Ship& data);
/// The default weapons as equipment rows; an id without a row gives null unless `excludeNull`.
std::vector<std::shared_ptr<const Equipment>> GetDefaultEquipments(const Ship& data, bool excludeNull);
std::vector<int> GetActiveSkills(const Ship& data);
std::vector<int> GetPassiveSkills(const Ship& data);

/// `Weapon1` to `Weapon5`, zeros included.
std::vector<int> GetWeapons(const Enemy& data);
std::vector<std::shared_ptr<const Equipment>> GetEquipments(const Enemy& data, bool excludeNull);
/// `ActiveSkill1` to `ActiveSkill9`, zeros included.
std::vector<int> GetActiveSkills(const Enemy& data);
/// `PassiveSkill1` to `PassiveSkill9`, zeros included.
std::vector<int> GetPassiveSkills(const Enemy& data);

} // namespace zorvan::ExtensionMethods
