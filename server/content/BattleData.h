#pragma once

#include "platform/Package.h"
#include "server/content/MasterSnapshot.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zorvan {

/// The enemy scenario of one stage, as the battle reads it from "Battle/Config/{stage}".
struct StageScenario {
    struct Command {
        int32_t id = 0;
        int32_t enemyId = 0;
        int32_t startTime = 0; ///< whole seconds
        int32_t hpRatio = 0;   ///< a multiplier of the enemy row's hit points
    };
    int32_t bossId = 0;        ///< the command whose enemy is the boss; 0 for none
    int32_t countDownTime = 0; ///< the time limit in whole seconds; 0 for none
    bool isWinAfterCountDown = false;
    int32_t maxEnemyNum = 5;
    std::vector<Command> commands; ///< in the order of the file
};

/// An enemy that another one brings onto the field during a battle: one its skills summon, a part of its boss
/// add-on, or the body it changes into. Its hit points are its row's times `hpFactor` times the hit point factor
/// of the enemy that brings it.
struct EnemyArrival {
    int32_t enemyId = 0;
    int32_t most = 0; ///< how many of it one enemy brings at most in a battle; 0 for no limit
    double hpFactor = 1;
    bool body = false; ///< it takes the place of the enemy that brings it, as that enemy's second body
};

/// The battle's data assets that the content folder holds, read from the packages that its manifest names (the
/// releases beside it first, as the content node serves them): stage scenarios, enemy skills and boss add-ons. The
/// server plays no battle; it reads these for the bounds of what a battle can report. A package or entry that is
/// missing or unreadable reads as none.
class BattleData {
public:
    /// The packages as they are now.
    static BattleData Open(const std::filesystem::path& content, const std::filesystem::path& overlay);

    std::optional<StageScenario> Scenario(int32_t stage) const;
    /// What `enemy` brings itself, through its skills and its add-on; not what those bring in turn.
    std::vector<EnemyArrival> Arrivals(const MasterSnapshot::Enemy& enemy) const;

private:
    std::optional<Package> configs;
    std::optional<Package> skills;
    std::optional<Package> addons;
};

} // namespace zorvan
