/*
 * Checks which files and rows a PreloadManager pulls in for a battle and which names it refuses to
 * turn into paths. The fixture stands in for the disk: a test fills a map with file texts, gives
 * the loader a reader over that map, then compares the assets it filled and the paths it asked
 * for. Rows must be stored before a load call, because the loader follows ids from the deck and
 * the enemies to weapons, skins and names.
 */
#include "BattleFixture.h"
#include "battle/flow/PreloadManager.h"
#include "battle/units/Define.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvan {
namespace {

class Preload : public BattleFixture {
protected:
    // The reader logs a path before looking it up, so requests for absent files count as well. Its
    // lambda holds this fixture, so a loader must not outlive the test.
    PreloadManager Loader() {
        return PreloadManager(assets, [this](const std::string& path) -> std::optional<std::string> {
            asked.push_back(path);
            auto found = files.find(path);
            if (found == files.end()) {
                return std::nullopt;
            }
            return found->second;
        });
    }

    BattleAssets assets;
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

TEST_F(Preload, TheScenarioBringsItsEnemiesOnceAndTheWarningLength) {
    MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
    Enemy enemy = EnemyRow(1, ShipType::DD, ArmorType::Light, 100);
    enemy.AIType = "Mob";
    MemoryMaster::Put(rows.Enemies, enemy);
    // Both commands name enemy 1 and both deck units are ship 1, so a loader that read per entry
    // would ask for the AI file twice.
    files["Battle/Config/9"] = R"(<BattleConfig bossId="2" countDownTime="60" maxEnemyNum="3">
  <scenario>
    <Command id="1" enemyId="1" initPosX="5" initPosY="0" startTime="3" HPRatio="1" ATKRatio="1"/>
    <Command id="2" enemyId="1" initPosX="6" initPosY="2" startTime="3" HPRatio="2" ATKRatio="1"/>
  </scenario>
</BattleConfig>)";
    files["Battle/Timing/WarningCutIn"] = R"(<PresentationTiming Length="2.5"/>)";
    GameData game;
    game.ConfigName = "9";
    game.PlayerDeck.push_back(Unit(1, 0, 0));
    game.PlayerDeck.push_back(Unit(1, 0, 1));
    Loader().LoadAll(game);
    ASSERT_TRUE(assets.BattleConfig);
    EXPECT_EQ(assets.BattleConfig->scenario.size(), 2u);
    EXPECT_EQ(assets.BattleConfig->scenario[1].HPRatio, 2);
    EXPECT_EQ(assets.BattleConfig->countDownTime, 60);
    ASSERT_TRUE(assets.WarningCutInLength);
    EXPECT_EQ(*assets.WarningCutInLength, FixedPoint(5) / FixedPoint(2));
    EXPECT_EQ(std::count(asked.begin(), asked.end(), Define::AIPath("Mob")), 1) << "each name is read once";
    // This check has to come before the index below, which would itself insert a null entry and
    // hide a name that was not recorded.
    EXPECT_TRUE(assets.AITemplates.contains("Mob"));
    EXPECT_EQ(assets.AITemplates["Mob"], nullptr) << "a missing template stays an empty entry";
    EXPECT_EQ(assets.BrokenCutInShips, std::set<int>{1}) << "a loaded player ship brings her broken picture";
}

TEST_F(Preload, NamesFromTheDatabaseStayInsideTheContent) {
    // Covers climbing from the front, climbing with a backslash, an absolute path and climbing
    // from the middle.
    const std::string names[] = {"../../secret", "..\\up", "/abs", "a/../../b"};
    int id = 1;
    for (const std::string& name : names) {
        Enemy enemy = EnemyRow(id++, ShipType::DD, ArmorType::Light, 100);
        enemy.AIType = name;
        MemoryMaster::Put(rows.Enemies, enemy);
    }
    PreloadManager loader = Loader();
    for (int i = 1; i < id; ++i) {
        loader.LoadEnemyUnit(i);
    }
    // These two calls pass bad names directly, without a row. They are the 2 in the sum below:
    // four names and two calls make six expected errors.
    loader.LoadBattleConfig("../Config/1");
    loader.LoadAircraftSkeleton("../../plane");
    for (const std::string& path : asked) {
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
        EXPECT_NE(path.front(), '/') << path;
    }
    EXPECT_TRUE(loader.RequestedVisuals().empty());
    EXPECT_FALSE(assets.BattleConfig);
    // Each refusal is an error of its own; the climbing scenario name is one of them.
    expectedErrors = static_cast<int>(std::size(names)) + 2;
}

TEST_F(Preload, AircraftSkeletonsComeFromTheFleetsWeaponsDefaultsAndTheEnemiesEquipment) {
    auto skin = [](int id, const char* skeleton) {
        AircraftSkin row;
        row.Id = id;
        row.Skeleton = skeleton;
        row.Skin = "default";
        return row;
    };
    MemoryMaster::Put(rows.AircraftSkins, skin(1, "Carried"));
    MemoryMaster::Put(rows.AircraftSkins, skin(2, "Default"));
    MemoryMaster::Put(rows.AircraftSkins, skin(3, "Enemy"));
    MemoryMaster::Put(rows.AircraftSkins, skin(4, "Unused"));
    auto plane = [](int id, int skinId) {
        Equipment row = WeaponRow(id, DamageType::DiveBomber, ShootRangeType::Long, 1000, 5000);
        row.AircraftSkin = skinId;
        return row;
    };
    // Weapons 10, 11 and 12 lead to skins 1, 2 and 3. Weapon 13 has skin id 0 and 14 points to
    // skin 99, which has no row. No weapon refers to skin 4.
    MemoryMaster::Put(rows.Equipments, plane(10, 1));
    MemoryMaster::Put(rows.Equipments, plane(11, 2));
    MemoryMaster::Put(rows.Equipments, plane(12, 3));
    MemoryMaster::Put(rows.Equipments, plane(13, 0));
    MemoryMaster::Put(rows.Equipments, plane(14, 99));
    Ship carrier = ShipRow(1, ShipType::CV);
    carrier.DefaultEq1 = 11;
    carrier.DefaultEq2 = 14;
    MemoryMaster::Put(rows.Ships, carrier);
    MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::CV, ArmorType::Medium, 100, {13, 12}));
    GameData game;
    game.PlayerDeck.push_back(Unit(1, 0, 0, 1000, {10, 77}));
    PreloadManager loader = Loader();
    loader.LoadAll(game);
    // The game names no scenario, so the enemy is loaded by hand; its second weapon, 12, brings
    // "Enemy".
    loader.LoadEnemyUnit(1);
    // An id without a row, a row without a skin and a skin without a row bring nothing.
    EXPECT_EQ(loader.RequestedVisuals(),
              (std::set<std::string>{Define::AircraftSkeleton("Carried"), Define::AircraftSkeleton("Default"),
                                     Define::AircraftSkeleton("Enemy")}));
}

} // namespace
} // namespace zorvan
