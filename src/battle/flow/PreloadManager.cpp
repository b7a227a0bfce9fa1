/*
 * Walks from the fleet and the scenario to all they refer to, and fills the shared `assets` with
 * what it reads. A ship or enemy leads through its master row to skills, motion timings and
 * aircraft skeletons, and an enemy also to an add-on and a behaviour template. Loaded skills and
 * add-ons get this object back through `OnPreload` and may ask for more, so the walk can re-enter
 * itself; the sets and the empty table entries made before each read end it. View assets are not
 * read here, only their paths are collected.
 */
#include "battle/flow/PreloadManager.h"

#include "battle/enemies/bosses/BossTypes.h"
#include "battle/enemies/skills/EnemySkillTypes.h"
#include "battle/passive/PassiveTypes.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/Define.h"
#include "battle/units/FixedPointField.h"
#include "core/Log.h"
#include "core/SafePath.h"
#include "data/model/ExtensionMethods.h"
#include "engine/scene/DataAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace zorvan {

namespace {

// An empty text counts as blank too, because `all_of` holds for an empty range. The cast matters:
// `isspace` is undefined for the negative values that a plain char can have.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

// Both registrations run here, before this object can read its first asset.
PreloadManager::PreloadManager(BattleAssets& assets, Source source) : assets(assets), source(std::move(source)) {
    RegisterEnemySkillTypes();
    RegisterBossTypes();
}

// Gives null for a path outside the content and for a missing text. `logFailure` silences only the
// missing text, for assets that are optional; a refused path and the parser's diagnostics are
// logged either way.
template <typename T>
std::shared_ptr<T> PreloadManager::Read(const std::string& path, bool logFailure) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("Asset path outside the content: {}", path);
        return nullptr;
    }
    std::optional<std::string> text = source(path);
    if (!text) {
        if (logFailure) {
            Log::Error("Asset not found: {}", path);
        }
        return nullptr;
    }
    std::vector<Diagnostic> diagnostics;
    auto asset = ReadDataAssetAs<T>(*text, path, diagnostics);
    for (const Diagnostic& diagnostic : diagnostics) {
        Log::Error("{}", diagnostic.Text());
    }
    return asset;
}

// The game data is loaded first, because the deck and the config name are read from it further
// down.
void PreloadManager::LoadAll(GameData& game) {
    game.Load(false);
    // A length that is already set is kept, and a missing timing asset leaves it unset without a
    // log line. The same goes for the two cut-ins below.
    if (!assets.WarningCutInLength) {
        if (auto timing = Read<PresentationTiming>("Battle/Timing/WarningCutIn", false)) {
            assets.WarningCutInLength = timing->Length;
        }
    }
    if (!assets.SkillCutInLength) {
        if (auto timing = Read<PresentationTiming>("Battle/Timing/SkillCutIn", false)) {
            assets.SkillCutInLength = timing->Length;
        }
    }
    if (!assets.BrokenCutInLength) {
        if (auto timing = Read<PresentationTiming>("Battle/Timing/BrokenCutIn", false)) {
            assets.BrokenCutInLength = timing->Length;
        }
    }
    LoadPlayerDeck(game);
    // Without a config name no scenario is read, and so no enemy is loaded from here.
    if (!game.ConfigName.empty()) {
        LoadBattleConfig(game.ConfigName);
    }
}

void PreloadManager::LoadPlayerDeck(const GameData& game) {
    for (const auto& unit : game.PlayerDeck) {
        if (unit) {
            LoadPlayerUnit(unit->ShipId, unit->Weapons);
        }
    }
}

void PreloadManager::LoadPlayerUnit(int shipId, const std::vector<std::shared_ptr<WeaponData>>& weapons) {
    // The id is entered before the row is looked up, so an id without a row is reported once and
    // still appears in `PlayerShipIds`. Ids of 0 or less never enter the set.
    if (shipId <= 0 || !playerUnitSet.insert(shipId).second) {
        return;
    }
    auto row = BattleMaster::Current().GetShip(shipId);
    if (!row) {
        Log::Error("ShipData[{}] not found.", shipId);
        return;
    }
    LoadWeapons(weapons);
    LoadWeapons(ExtensionMethods::GetDefaultWeaponIds(*row));
    LoadAnimTimings(shipId);
    std::vector<int> skills = ExtensionMethods::GetActiveSkills(*row);
    for (int id : ExtensionMethods::GetPassiveSkills(*row)) {
        skills.push_back(id);
    }
    // Active and passive skills share one table and one loader; ids below 1 are passed over.
    for (int id : skills) {
        if (id >= 1) {
            LoadSkill(id, UnitSide::Player);
        }
    }
}

void PreloadManager::LoadEnemyUnit(int enemyId) {
    // Entering the id first also ends cycles: if an enemy's skill asks for that same enemy from
    // `OnPreload`, the second call returns here.
    if (!enemyUnitSet.insert(enemyId).second) {
        return;
    }
    auto row = BattleMaster::Current().GetEnemy(enemyId);
    if (!row) {
        Log::Error("EnemyData[{}] not found.", enemyId);
        return;
    }
    assets.EnemyShipIds.insert(row->ShipId);
    LoadWeapons(ExtensionMethods::GetWeapons(*row));
    // Enemies with different ids may share a ship id; its timings are then read for the first of
    // them only.
    LoadAnimTimings(row->ShipId);
    LoadAITemplate(row->AIType);
    LoadAddon(row->Addon);
    std::vector<int> skills = ExtensionMethods::GetActiveSkills(*row);
    for (int id : ExtensionMethods::GetPassiveSkills(*row)) {
        skills.push_back(id);
    }
    for (int id : skills) {
        if (id >= 1) {
            LoadSkill(id, UnitSide::Enemy);
        }
    }
}

void PreloadManager::LoadBattleConfig(const std::string& name) {
    // A scenario asked for by name is expected to exist, so its absence is logged, unlike that of
    // the optional assets. The config already in `assets` then stays.
    auto config = Read<BattleConfig>(Define::BattleConfigPath(name), true);
    if (!config) {
        return;
    }
    assets.BattleConfig = config;
    // An enemy that appears in several commands is loaded at its first one; the later calls return
    // at once.
    for (const auto& command : config->scenario) {
        LoadEnemyUnit(command.enemyId);
    }
}

void PreloadManager::LoadSkill(int id, UnitSide side) {
    // Each side has its own table and path rule, so skill 7 of a player and skill 7 of an enemy
    // are two entries.
    auto& table = side == UnitSide::Player ? assets.PlayerSkills : assets.EnemySkills;
    if (table.contains(id)) {
        return;
    }
    // The empty entry marks the id as tried. A missing asset is therefore not looked for again,
    // and readers of the table must expect null.
    table[id] = nullptr;
    std::string path = side == UnitSide::Player ? Define::SkillLogicPathBySkillId(id)
                                                : Define::SkillLogicPathByScriptId(id, UnitSide::Enemy);
    auto skill = Read<SkillLogic>(path, false);
    if (!skill) {
        return;
    }
    // The skill is stored before `OnPreload` runs, so a nested request for the same id finds it
    // and stops.
    table[id] = skill;
    skill->Name = path;
    skill->OnPreload(*this);
}

void PreloadManager::LoadAddon(const std::string& name) {
    if (IsBlank(name) || assets.Addons.contains(name)) {
        return;
    }
    // As with skills, the empty entry comes before the read and the add-on before its `OnPreload`,
    // which keeps repeated and circular requests from reading again.
    assets.Addons[name] = nullptr;
    auto addon = Read<UnitAddon>(Define::AddonPath(name), false);
    if (!addon) {
        return;
    }
    assets.Addons[name] = addon;
    addon->OnPreload(*this);
}

void PreloadManager::LoadAITemplate(const std::string& aiType) {
    if (IsBlank(aiType) || assets.AITemplates.contains(aiType)) {
        return;
    }
    assets.AITemplates[aiType] = nullptr;
    auto behaviour = Read<DataObject>(Define::AIPath(aiType), false);
    // The asset is read under its general type and then narrowed. An asset of another type, or
    // none at all, makes the cast null, and the entry stays empty.
    if (auto found = std::dynamic_pointer_cast<BehaviourTemplate>(behaviour)) {
        assets.AITemplates[aiType] = found;
    }
}

void PreloadManager::LoadAnimTimings(int shipId) {
    if (shipId < 1 || !timingSet.insert(shipId).second) {
        return;
    }
    // A figure without timings keeps the unit's own attack and throw delays.
    if (auto timings = Read<AnimTimings>(fmt::format("Battle/Motion/{}", shipId), false)) {
        assets.AnimTimings[shipId] = std::make_shared<const AnimData>(timings->animations);
    }
}

// The path is checked here because it never passes through `Read`. The set drops duplicates, so a
// visual that many skills use is listed once.
void PreloadManager::RequestVisual(const std::string& path) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("Asset path outside the content: {}", path);
        return;
    }
    requestedVisuals.insert(path);
}

void PreloadManager::LoadSkillVisual(const std::string& name) {
    if (!IsBlank(name)) {
        RequestVisual(Define::SkillVisualPath(name));
    }
}

void PreloadManager::LoadVideo(const std::string& name) {
    if (!IsBlank(name)) {
        RequestVisual(Define::VideoPath(name));
    }
}

// The pool count is ignored: requests for one effect with different counts end as the same single
// path.
void PreloadManager::LoadEffect(const std::string& name, int) {
    if (!IsBlank(name)) {
        RequestVisual(Define::EffectPath(name));
    }
}

void PreloadManager::LoadAircraftSkeleton(const std::string& skeleton) {
    if (!IsBlank(skeleton)) {
        RequestVisual(Define::AircraftSkeleton(skeleton));
    }
}

// The id is resolved to a skeleton name and handed to the overload above, which drops a blank
// name.
void PreloadManager::LoadAircraftSkeleton(int skinId) {
    if (auto skin = BattleMaster::Current().GetAircraftSkin(skinId)) {
        LoadAircraftSkeleton(skin->Skeleton);
    }
}

// Null weapons are dropped, and the rest are reduced to equipment ids for the overload below.
void PreloadManager::LoadWeapons(const std::vector<std::shared_ptr<WeaponData>>& weapons) {
    std::vector<int> ids;
    for (const auto& weapon : weapons) {
        if (weapon) {
            ids.push_back(weapon->EquipId);
        }
    }
    LoadWeapons(ids);
}

void PreloadManager::LoadWeapons(const std::vector<int>& equipmentIds) {
    for (int id : equipmentIds) {
        // Id 0 skips the lookup. For the ids {0, 12} only 12 is looked up, and it brings a
        // skeleton only if its row has a skin of 1 or more.
        auto row = id != 0 ? BattleMaster::Current().GetEquipment(id) : nullptr;
        if (row && row->AircraftSkin >= 1) {
            LoadAircraftSkeleton(row->AircraftSkin);
        }
    }
}

} // namespace zorvan
