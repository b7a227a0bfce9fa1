#pragma once

#include "data/ShipType.h"
#include "engine/scene/Reflection.h"

#include <map>
#include <string>
#include <vector>

namespace zorvan {

/// A stage's enemy scenario: which enemy comes, where, how strong and when, and how the battle ends.
class BattleConfig : public CloneableData<BattleConfig> {
public:
    /// One appearance.
    struct Command {
        int id = 0;
        int enemyId = 0;
        int initPosX = 0;
        int initPosY = 0;
        /// Whole seconds: the order of appearance, and the wait after the previous command.
        int startTime = 0;
        int HPRatio = 0;
        int ATKRatio = 0;

        static void Reflect(TypeBuilder<Command>& type);
    };

    /// The `id` of the command whose enemy is the boss; 0 for none.
    int bossId = 0;
    /// Whole seconds of battle time; 0 for no limit.
    int countDownTime = 0;
    bool isWinAfterCountDown = false;
    /// The number of enemies on the field at which the scenario pauses.
    int maxEnemyNum = 5;
    std::vector<Command> scenario;

    /// How many of the scenario's enemies are of each ship type; commands without an enemy row are not counted.
    std::map<ShipType, int> GetShipTypeInfo() const;
    std::string GetTargetText() const;

    static void Reflect(TypeBuilder<BattleConfig>& type);
};

} // namespace zorvan
