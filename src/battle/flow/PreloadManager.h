#pragma once

#include "battle/units/AssetRequests.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/GameData.h"
#include "battle/units/PresentationTiming.h"
#include "battle/units/UnitData.h"
#include "battle/units/UnitSide.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zorvan {

/// Loads what the simulation of a battle reads before it starts: the scenario and the enemies it names, the ships'
/// and enemies' skill assets, add-ons, behaviour templates and motion timings, and the boss warning's length. Each
/// key is loaded at most once; a failed load leaves its entry empty. Names that come from the master database
/// become asset paths only when those paths stay inside the content.
class PreloadManager : public AssetRequests {
public:
    /// The text of the asset at a path below the content root, or none.
    using Source = std::function<std::optional<std::string>(const std::string& path)>;

    PreloadManager(BattleAssets& assets, Source source);

    /// The whole battle: the stage's gaps filled from its row, the fleet, then the scenario.
    void LoadAll(GameData& game);
    void LoadPlayerDeck(const GameData& game);
    /// The ship's own needs, then the aircraft of `weapons` and of its default equipment.
    void LoadPlayerUnit(int shipId, const std::vector<std::shared_ptr<WeaponData>>& weapons = {});
    void LoadEnemyUnit(int enemyId) override;
    void LoadBattleConfig(const std::string& name);
    void LoadSkill(int id, UnitSide side);
    void LoadAddon(const std::string& name);
    void LoadAITemplate(const std::string& aiType);
    /// A clip that a script plays, beside the ones every battle has.
    void LoadVideo(const std::string& name);
    void LoadAnimTimings(int shipId);
    void LoadSkillVisual(const std::string& name) override;
    void LoadEffect(const std::string& name, int poolCount) override;
    void LoadAircraftSkeleton(const std::string& skeleton) override;
    /// The skeleton that the `AircraftSkin` row names; nothing for an id without a row.
    void LoadAircraftSkeleton(int skinId);
    /// The aircraft skeletons of the weapons: entries without an equipment row, and rows without a skin, bring none.
    void LoadWeapons(const std::vector<std::shared_ptr<WeaponData>>& weapons);
    void LoadWeapons(const std::vector<int>& equipmentIds);

    /// The player ships asked for, the fleet's and those a script brings in.
    const std::set<int>& PlayerShipIds() const { return playerUnitSet; }
    /// The view assets asked for, by name, for the presentation's loader.
    const std::set<std::string>& RequestedVisuals() const { return requestedVisuals; }

private:
    template <typename T>
    std::shared_ptr<T> Read(const std::string& path, bool logFailure);
    void RequestVisual(const std::string& path);

    BattleAssets& assets;
    Source source;
    std::set<int> playerUnitSet;
    std::set<int> enemyUnitSet;
    std::set<int> timingSet;
    std::set<std::string> requestedVisuals;
};

} // namespace zorvan
