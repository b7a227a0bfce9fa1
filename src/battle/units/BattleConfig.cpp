/*
 * Binds the scenario's members to their field names for reflection, and derives the enemy counts
 * and the goal text from them.
 */
#include "battle/units/BattleConfig.h"

#include "battle/units/BattleMaster.h"

namespace zorvan {

void BattleConfig::Command::Reflect(TypeBuilder<Command>& type) {
    type.Field("id", &Command::id)
        .Field("enemyId", &Command::enemyId)
        .Field("initPosX", &Command::initPosX)
        .Field("initPosY", &Command::initPosY)
        .Field("startTime", &Command::startTime)
        .Field("HPRatio", &Command::HPRatio)
        .Field("ATKRatio", &Command::ATKRatio);
}

void BattleConfig::Reflect(TypeBuilder<BattleConfig>& type) {
    type.Field("bossId", &BattleConfig::bossId)
        .Field("countDownTime", &BattleConfig::countDownTime)
        .Field("isWinAfterCountDown", &BattleConfig::isWinAfterCountDown)
        .Field("maxEnemyNum", &BattleConfig::maxEnemyNum)
        .Field("scenario", &BattleConfig::scenario);
}

std::map<ShipType, int> BattleConfig::GetShipTypeInfo() const {
    std::map<ShipType, int> counts;
    // Counts appearances, not distinct enemies: three commands with the same enemyId add three to
    // its type.
    for (const Command& command : scenario) {
        if (auto row = BattleMaster::Current().GetEnemy(command.enemyId)) {
            ++counts[row->ShipType];
        }
    }
    return counts;
}

std::string BattleConfig::GetTargetText() const {
    // Any non-zero bossId selects the boss goal; the countdown settings do not affect the text.
    return bossId != 0 ? "ボスを撃破する" : "すべての敵を撃破する";
}

} // namespace zorvan
