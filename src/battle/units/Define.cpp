/*
 * Holds the battle's balance tables and the rules for building resource paths. Weapon factors go
 * through Lookup, which reads a table that is built on first use and fills in gaps as they are
 * met, so these tables change while the program runs. The ship scores come from a constant matrix
 * where a missing pair counts as 0. The path methods only put strings together, except for the one
 * by skill id, which first reads the master data.
 */
#include "battle/units/Define.h"

#include "battle/units/BattleMaster.h"
#include "battle/units/DamageType.h"
#include "battle/units/UnitLogic.h"
#include "core/Log.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>

namespace zorvan {

namespace {

using Factors = std::map<int32_t, FixedPoint>;
using FactorTable = std::map<DamageType, std::shared_ptr<Factors>>;

FixedPoint Percent(int n) {
    return FixedPoint(n) / Define::H;
}

/// One row under every damage type it names, as one shared map.
void AddRow(FactorTable& table, std::initializer_list<DamageType> types, Factors row) {
    // The types in the list point to the same map, so an entry that Lookup later adds for SmallAP
    // is there for SmallHE too.
    auto shared = std::make_shared<Factors>(std::move(row));
    for (DamageType type : types) {
        // Assignment replaces, so a type named in two rows would keep the later one.
        table[type] = shared;
    }
}

// The rows are sparse on purpose of the lookup: a ship type left out, such as DD for the Medium
// guns, gets the caller's default. The table is returned by non-const reference because Lookup
// adds to it.
FactorTable& WeaponOnShip() {
    static FactorTable table = [] {
        FactorTable built;
        auto s = [](ShipType type) { return static_cast<int32_t>(type); };
        AddRow(built, {DamageType::SmallAP, DamageType::SmallHE},
               {{s(ShipType::DD), Percent(120)},
                {s(ShipType::CL), Percent(80)},
                {s(ShipType::CA), Percent(40)},
                {s(ShipType::BC), Percent(10)},
                {s(ShipType::BB), Percent(8)}});
        AddRow(built, {DamageType::MediumAP, DamageType::MediumHE},
               {{s(ShipType::CL), Percent(120)}, {s(ShipType::BC), Percent(10)}, {s(ShipType::BB), Percent(10)}});
        AddRow(built, {DamageType::LargeAP, DamageType::LargeHE}, {{s(ShipType::CA), Percent(100)}});
        AddRow(built, {DamageType::ExLargeAP, DamageType::ExLargeHE},
               {{s(ShipType::BC), Percent(100)}, {s(ShipType::BB), Percent(100)}});
        AddRow(built, {DamageType::TorpedoBomber, DamageType::DiveBomber},
               {{s(ShipType::BB), Percent(15)}, {s(ShipType::CV), Percent(25)}});
        AddRow(built, {DamageType::Torpedo},
               {{s(ShipType::DD), Percent(20)},
                {s(ShipType::CL), Percent(25)},
                {s(ShipType::CA), Percent(20)},
                {s(ShipType::BC), Percent(20)},
                {s(ShipType::BB), Percent(20)}});
        return built;
    }();
    return table;
}

FactorTable& WeaponToArmor() {
    static FactorTable table = [] {
        FactorTable built;
        auto a = [](ArmorType type) { return static_cast<int32_t>(type); };
        // Takes the three factors in the order light, medium, heavy, so each row below can be read
        // as one line of a table.
        auto row = [&](int light, int medium, int heavy) {
            return Factors{{a(ArmorType::Light), Percent(light)},
                           {a(ArmorType::Medium), Percent(medium)},
                           {a(ArmorType::Heavy), Percent(heavy)}};
        };
        AddRow(built, {DamageType::SmallAP, DamageType::SmallHE}, row(55, 35, 25));
        AddRow(built, {DamageType::MediumAP, DamageType::MediumHE}, row(70, 50, 25));
        AddRow(built, {DamageType::LargeAP}, row(100, 75, 30));
        // LargeHE has its own row because it differs from LargeAP against heavy armour, 40 instead
        // of 30.
        AddRow(built, {DamageType::LargeHE}, row(100, 75, 40));
        AddRow(built, {DamageType::ExLargeAP}, row(35, 100, 75));
        AddRow(built, {DamageType::ExLargeHE}, row(50, 100, 50));
        AddRow(built, {DamageType::TorpedoBomber}, row(40, 75, 100));
        AddRow(built, {DamageType::DiveBomber}, row(75, 75, 75));
        AddRow(built, {DamageType::Torpedo}, row(40, 75, 150));
        return built;
    }();
    return table;
}

/// The get-or-add of the factor tables: a missing entry is logged once, and its default is remembered.
FixedPoint Lookup(FactorTable& table, DamageType damageType, int32_t column, FixedPoint fallback,
                  const std::function<std::string()>& typeMessage, const std::function<std::string()>& columnMessage) {
    auto found = table.find(damageType);
    if (found == table.end()) {
        Log::Error("{}", typeMessage());
        // The null row marks the type as known to be missing: the next lookup finds it, skips the
        // error and returns the fallback below.
        found = table.emplace(damageType, nullptr).first;
    }
    if (!found->second) {
        return fallback;
    }
    Factors& row = *found->second;
    auto factor = row.find(column);
    if (factor == row.end()) {
        // The messages come as functions, so their text is only formatted when an entry is missing
        // and a normal lookup pays nothing for it.
        Log::Error("{}", columnMessage());
        // Storing the fallback silences later lookups of this column, including those by the other
        // types that share the row.
        factor = row.emplace(column, fallback).first;
    }
    return factor->second;
}

const std::map<ShipType, std::map<ShipType, int>>& ShipScores() {
    static const std::map<ShipType, std::map<ShipType, int>> table = [] {
        std::map<ShipType, std::map<ShipType, int>> built;
        // This order labels both the rows and the columns of the matrix below, so a change here
        // must be matched there.
        const ShipType order[] = {ShipType::DD, ShipType::CL, ShipType::CA, ShipType::BC, ShipType::BB, ShipType::CV};
        // Rows are sources and columns are targets: DD against CA is row 0, column 2, so -5, while
        // CA against DD is row 2, column 0, so 5. CV is only a target; as a source it has no row
        // and scores 0.
        const int rows[5][6] = {{1, -1, -5, 3, 3, 0},
                                {3, 1, -3, 2, 2, 1},
                                {5, 5, 1, -5, -5, 3},
                                {-3, -2, 5, 3, 3, 3},
                                {-3, -2, 5, 3, 3, 3}};
        for (int source = 0; source < 5; ++source) {
            for (int target = 0; target < 6; ++target) {
                built[order[source]][order[target]] = rows[source][target];
            }
        }
        return built;
    }();
    return table;
}

} // namespace

FixedPoint Define::WeaponOnShipFactor(const Equipment& weapon, const UnitLogic& unit) {
    DamageType type = weapon.WeaponType;
    // A unit without a status is looked up as None, which has no column above, so it gets the
    // default factor.
    ShipType shipType = unit.Status ? unit.Status->ShipType : ShipType::None;
    // Capturing by reference is enough, since Lookup calls the message before it returns.
    auto message = [&](const char* what) {
        return fmt::format("No {} entry for WeaponOnShipFactor(#{} {}, {}).", what, weapon.Id, DamageTypeName(type),
                           unit.Name);
    };
    return Lookup(
        WeaponOnShip(), type, static_cast<int32_t>(shipType), DefaultWeaponOnShip,
        [&] { return message("DamageType"); }, [&] { return message("ShipType"); });
}

FixedPoint Define::WeaponToArmorFactor(DamageType damageType, ArmorType armorType) {
    // Special has no row in the armour table; leaving here keeps it at full damage and out of the
    // error log.
    if (damageType == DamageType::Special) {
        return FixedPoint::One;
    }
    auto message = [&](const char* what) {
        return fmt::format("No {} entry for WeaponToArmorFactor({}, {})", what, DamageTypeName(damageType),
                           ArmorTypeName(armorType));
    };
    return Lookup(
        WeaponToArmor(), damageType, static_cast<int32_t>(armorType), DefaultWeaponToArmor,
        [&] { return message("DamageType"); }, [&] { return message("ArmorType"); });
}

// The order of the arguments matters, as the matrix is not symmetric. An unknown source or target
// gives 0, without a log entry.
int Define::ShipToShipScore(ShipType source, ShipType target) {
    auto row = ShipScores().find(source);
    if (row == ShipScores().end()) {
        return 0;
    }
    auto cell = row->second.find(target);
    return cell == row->second.end() ? 0 : cell->second;
}

int Define::ShipPosScore(ShipType, int) {
    return 0;
}

// The bands are tested from the lowest up, and the first match wins. The comparisons are strict,
// so a ratio equal to P20 gives -3, and one of P80 or more gives 0.
int Define::ShipHpScore(FixedPoint ratio) {
    if (ratio < P20) {
        return -4;
    }
    if (ratio < P40) {
        return -3;
    }
    if (ratio < P60) {
        return -2;
    }
    if (ratio < P80) {
        return -1;
    }
    return 0;
}

std::string Define::AddonPath(const std::string& addonName) {
    return "Battle/Addon/" + addonName;
}
std::string Define::AIPath(const std::string& aiType) {
    return "Battle/AI/" + aiType;
}
std::string Define::AircraftSkeleton(const std::string& skeleton) {
    return "Battle/Aircraft/" + skeleton;
}
std::string Define::BackgroundPath(const std::string& bgName) {
    return "Battle/Background/" + bgName;
}
std::string Define::BattleConfigPath(const std::string& battleConfigName) {
    return "Battle/Config/" + battleConfigName;
}
std::string Define::CoreTemplatePath(const std::string& templateName) {
    return "Battle/Core/" + templateName;
}
// The id appears twice through the indexed placeholder: 7 gives "Ship/7/CutIn_7".
std::string Define::CutInPath(int shipId) {
    return fmt::format("Ship/{0}/CutIn_{0}", shipId);
}
std::string Define::EffectPath(const std::string& effectName) {
    return "Battle/Effect/" + effectName;
}
std::string Define::VideoPath(const std::string& videoName) {
    return "Videos/Battle/" + videoName;
}
std::string Define::ShipImagePath(int shipId) {
    return fmt::format("Ship/{}/Chara00", shipId);
}
std::string Define::ShipDamagedImagePath(int shipId) {
    return fmt::format("Ship/{}/Chara01", shipId);
}
// The side's enum name becomes a folder, so the same script id can exist once for each side.
std::string Define::SkillLogicPathByScriptId(int scriptId, UnitSide side) {
    return fmt::format("Battle/Skill/{}/{}", EnumToString(side), scriptId);
}
std::string Define::SkillLogicPathBySkillId(int skillId) {
    auto row = BattleMaster::Current().GetShipSkill(skillId);
    // A skill without a master row still yields a path, the one for script 0, so the caller cannot
    // tell from the result that the skill is unknown.
    return SkillLogicPathByScriptId(row ? row->BattleSkillId : 0, UnitSide::Player);
}
std::string Define::SkillVisualPath(const std::string& visualName) {
    return "Battle/Skill/Visual/" + visualName;
}
// Like the cut-in path, the id names both folder and file: 7 gives "Ship/7/OssaUnits_7".
std::string Define::SkeletonPath(int shipId) {
    return fmt::format("Ship/{0}/OssaUnits_{0}", shipId);
}

} // namespace zorvan
