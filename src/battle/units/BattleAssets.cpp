/*
 * Tracks the most recently constructed table as the live one; a destructor clears the pointer only
 * if it still names that table, so an older table cannot unhook a newer one.
 */
#include "battle/units/BattleAssets.h"

namespace zorvan {

namespace {

BattleAssets* live = nullptr;

} // namespace

BattleAssets::BattleAssets() {
    live = this;
}

BattleAssets::~BattleAssets() {
    if (live == this) {
        live = nullptr;
    }
}

BattleAssets* BattleAssets::Instance() {
    return live;
}

SkillLogic* BattleAssets::GetSkill(int skillId, UnitSide side) const {
    const auto& table = side == UnitSide::Player ? PlayerSkills : EnemySkills;
    auto found = table.find(skillId);
    return found == table.end() ? nullptr : found->second.get();
}

} // namespace zorvan
