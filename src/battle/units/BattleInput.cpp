/*
 * Converts ships from the sortie, from master data or from enemy rows into the UnitData and
 * GameData that a battle starts from. Each ToUnitData creates a unit if none is passed and hands
 * it to the matching Fill. ToGameData builds the whole deck that way and then adds the stage's
 * modifiers.
 */
#include "battle/units/BattleInput.h"

#include "battle/units/Define.h"
#include "data/model/EquipmentData.h"
#include "data/model/ExtensionMethods.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

namespace {

/// The weapons a ship of `master`'s class carries when nobody fitted any.
void UseDefaultWeapons(const Ship& master, UnitData& unit) {
    // Replaces whatever was fitted, empty slots included.
    unit.Weapons.clear();
    for (int id : ExtensionMethods::GetDefaultWeaponIds(master)) {
        auto weapon = std::make_shared<WeaponData>();
        weapon->EquipId = id;
        unit.Weapons.push_back(std::move(weapon));
    }
}

} // namespace

std::shared_ptr<GameData> BattleInput::ToGameData(const SortieSource& map, int stageId, std::shared_ptr<GameData> game,
                                                  bool multiPlayer) {
    if (!game) {
        game = std::make_shared<GameData>();
    }
    game->ConfigName = fmt::format("{}", stageId);
    // Loading comes first, so the indices and the deck set below stand whatever it leaves in them.
    game->Load(true);
    game->FriendIndex = -1;
    game->LeaderIndex = -1;
    game->PlayerDeck.clear();
    for (int slot = 1; slot <= StartingMemberCnt; ++slot) {
        int shipId = map.Member(slot);
        auto ship = shipId == FriendKey ? map.SupportShip() : map.BattleShip(shipId);
        if (!ship) {
            continue;
        }
        auto unit = std::make_shared<UnitData>();
        // With two players, slots 1 to 3 belong to the host and the later ones do not; alone,
        // every ship is the host's.
        unit->IsHost = slot < 4 || !multiPlayer;
        Fill(*ship, *unit);
        // The room sends a ship without its equipment: a two-player ship fights with its class's default weapons
        // rather than with none.
        const bool unarmed = std::none_of(unit->Weapons.begin(), unit->Weapons.end(),
                                          [](const std::shared_ptr<WeaponData>& weapon) { return weapon != nullptr; });
        if (multiPlayer && unarmed && ship->masterData) {
            UseDefaultWeapons(*ship->masterData, *unit);
        }
        // Indices are deck positions, not slots, because empty slots are skipped: with slots 1 and
        // 3 filled, slot 3 gets index 1. LeaderIndex stays -1 when slot 1 is empty.
        int index = static_cast<int>(game->PlayerDeck.size());
        if (shipId == FriendKey) {
            game->FriendIndex = index;
        }
        if (slot == 1) {
            game->LeaderIndex = index;
        }
        game->PlayerDeck.push_back(std::move(unit));
    }
    auto stage = map.Stage(stageId);
    // Without a stage row the deck is still returned, and the three stage modifiers keep the
    // values they had.
    if (!stage) {
        return game;
    }
    game->SurpriseAttack = stage->buffBonus;
    game->PlayerHitRateUp = FixedPoint(stage->hitIncrease) / Define::H;
    // A value of 50 is neutral: 70 gives a rate of 20 / Define::H, and 30 gives the same amount
    // below zero.
    game->AirSupremacyRate = FixedPoint(stage->airSupreMacy - 50) / Define::H;
    return game;
}

// A unit passed in is refilled in place and returned, so its holders see the new values.
std::shared_ptr<UnitData> BattleInput::ToUnitData(const ShipWorkData::ShipData& ship, std::shared_ptr<UnitData> unit) {
    if (!unit) {
        unit = std::make_shared<UnitData>();
    }
    Fill(ship, *unit);
    return unit;
}

std::shared_ptr<UnitData> BattleInput::ToUnitData(const std::shared_ptr<const Ship>& master, int level,
                                                  std::shared_ptr<UnitData> unit, bool defaultWeapons) {
    if (!unit) {
        unit = std::make_shared<UnitData>();
    }
    Fill(master, level, *unit, defaultWeapons);
    return unit;
}

std::shared_ptr<UnitData> BattleInput::ToUnitData(const std::shared_ptr<const Enemy>& master, FixedPoint hpFactor,
                                                  FixedPoint powerFactor, std::shared_ptr<UnitData> unit) {
    if (!unit) {
        unit = std::make_shared<UnitData>();
    }
    Fill(master, hpFactor, powerFactor, *unit);
    return unit;
}

// Takes the ship as it stands, with current hit points apart from the maximum. Totals are used
// whole, while speeds and rates are divided by Define::K.
void BattleInput::Fill(const ShipWorkData::ShipData& ship, UnitData& unit) {
    unit.ShipMaster = ship.masterData;
    unit.ShipId = ship.shipId;
    unit.Level = ship.level;
    auto total = [&](UnitAttr attr) { return FixedPoint(ShipWorkDataExtension::Sum(ship.GetAttr(attr))); };
    auto rate = [&](UnitAttr attr) { return total(attr) / Define::K; };
    unit.MaxHp = total(UnitAttr::MaxHp);
    unit.Hp = FixedPoint(ship.hp);
    unit.MoveSpeed = rate(UnitAttr::MoveSpeed);
    unit.GunPower = total(UnitAttr::GunPower);
    unit.TorpedoPower = total(UnitAttr::TorpedoPower);
    unit.AntiAir = total(UnitAttr::AntiAir);
    unit.AttackSpeed = rate(UnitAttr::AttackSpeed);
    unit.AttackSpeedMain = rate(UnitAttr::AttackSpeedMain);
    unit.AttackSpeedSub = rate(UnitAttr::AttackSpeedSub);
    unit.HitRate = rate(UnitAttr::HitRate);
    unit.HitRateMain = rate(UnitAttr::HitRateMain);
    unit.HitRateSub = rate(UnitAttr::HitRateSub);
    unit.DodgeRate = rate(UnitAttr::DodgeRate);
    unit.CritRate = rate(UnitAttr::CritRate);
    unit.CritRateMain = rate(UnitAttr::CritRateMain);
    unit.CritRateSub = rate(UnitAttr::CritRateSub);
    unit.CritResistRate = rate(UnitAttr::CritResistRate);
    unit.BurningRate = rate(UnitAttr::BurningRate);
    unit.FloodingRate = rate(UnitAttr::FloodingRate);
    unit.BurningResistRate = rate(UnitAttr::BurningResistRate);
    unit.FloodingResistRate = rate(UnitAttr::FloodingResistRate);

    unit.Weapons.clear();
    std::vector<std::pair<int, std::string>> slots;
    for (const auto& [slot, uuid] : ship.equipDict) {
        slots.emplace_back(slot->index, uuid);
    }
    // Weapons are matched by position, so they are put in slot order first rather than in the
    // dictionary's order.
    std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, uuid] : slots) {
        auto equipment = uuid.empty() ? nullptr : ship.GetEquipmentData(uuid);
        if (!equipment) {
            // An empty slot keeps its place as null, so later weapons do not shift: slots filled,
            // empty, filled give weapon, null, weapon.
            unit.Weapons.push_back(nullptr);
            continue;
        }
        auto weapon = std::make_shared<WeaponData>();
        weapon->EquipId = equipment->Eid;
        weapon->Level = equipment->Lv;
        unit.Weapons.push_back(std::move(weapon));
    }

    unit.SkillLevels.clear();
    if (ship.masterData) {
        // Levels are stored by position, active skills first and then passive ones, so this order
        // must match the reader's. A skill without a level gets -1: one active skill unknown and
        // one passive at 3 give -1, 3.
        std::vector<int> ids = ExtensionMethods::GetActiveSkills(*ship.masterData);
        for (int id : ExtensionMethods::GetPassiveSkills(*ship.masterData)) {
            ids.push_back(id);
        }
        for (int id : ids) {
            auto found = ship.skillLevel.find(id);
            unit.SkillLevels.push_back(found == ship.skillLevel.end() ? -1 : found->second);
        }
    }
}

// Builds a ship at full health from its class and level; master must not be null. Fields not set
// here, such as Level and the hit and critical rates, keep the unit's earlier values, and so do
// the weapons unless defaults are asked for.
void BattleInput::Fill(const std::shared_ptr<const Ship>& master, int level, UnitData& unit, bool defaultWeapons) {
    unit.ShipMaster = master;
    unit.ShipId = master->Id;
    unit.Hp = FixedPoint(ExtensionMethods::Hp(*master, level));
    unit.MaxHp = unit.Hp;
    unit.GunPower = FixedPoint(ExtensionMethods::GunPower(*master, level));
    unit.TorpedoPower = FixedPoint(ExtensionMethods::TorpedoPower(*master, level));
    unit.AntiAir = FixedPoint(ExtensionMethods::AAPower(*master, level));
    unit.MoveSpeed = FixedPoint(master->MoveSpeed) / Define::K;
    unit.DodgeRate = FixedPoint(master->DodgeRate) / Define::K;
    unit.CritResistRate = FixedPoint(master->CriticalResistance) / Define::K;
    if (defaultWeapons) {
        UseDefaultWeapons(*master, unit);
    }
}

// The factors scale only hit points and the three power values: 2000 hit points with a factor of
// 1.5 give 3000. Speed and rates come straight from the row, divided by Define::K.
void BattleInput::Fill(const std::shared_ptr<const Enemy>& master, FixedPoint hpFactor, FixedPoint powerFactor,
                       UnitData& unit) {
    unit.EnemyMaster = master;
    unit.HpFactor = hpFactor;
    unit.PowerFactor = powerFactor;
    unit.ShipId = master->ShipId;
    unit.MaxHp = FixedPoint(master->Hp) * hpFactor;
    unit.Hp = unit.MaxHp;
    unit.MoveSpeed = FixedPoint(master->MoveSpeed) / Define::K;
    unit.GunPower = FixedPoint(master->GunPower) * powerFactor;
    unit.TorpedoPower = FixedPoint(master->TorpedoPower) * powerFactor;
    unit.AntiAir = FixedPoint(master->AntiAirPower) * powerFactor;
    unit.HitRate = FixedPoint(master->HitRate) / Define::K;
    unit.DodgeRate = FixedPoint(master->DodgeRate) / Define::K;
    unit.CritRate = FixedPoint(master->CritRate) / Define::K;
    unit.CritResistRate = FixedPoint(master->CritResistRate) / Define::K;
    unit.BurningRate = FixedPoint(master->BurningRate) / Define::K;
    unit.FloodingRate = FixedPoint(master->FloodingRate) / Define::K;
    unit.BurningResistRate = FixedPoint(master->BurningResistRate) / Define::K;
    unit.FloodingResistRate = FixedPoint(master->FloodingResistRate) / Define::K;
    // Cleared first, so that refilling a reused unit does not add a second set of weapons.
    unit.Weapons.clear();
    for (int id : ExtensionMethods::GetWeapons(*master)) {
        auto weapon = std::make_shared<WeaponData>();
        weapon->EquipId = id;
        unit.Weapons.push_back(std::move(weapon));
    }
}

} // namespace zorvan
