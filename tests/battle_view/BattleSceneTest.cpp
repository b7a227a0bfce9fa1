#include "BattleClient.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleStage.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"

namespace zorvan {

namespace {

using BattleSceneTest = BattleClient;

TEST_F(BattleSceneTest, TheDevelopmentStartOpensAPlayableBattle) {
    Open("1");
    Seconds(1);
    Shot("entrance");
    Seconds(3);
    ASSERT_NE(BattleScreen::Instance(), nullptr);
    EXPECT_FALSE(BattleScreen::Instance()->Failed());
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(GameManager::IsStarted());
    EXPECT_EQ(GameManager::PlayerUnits().size(), 5u);
    for (const auto& [id, unit] : GameManager::PlayerUnits()) {
        UnitVisual* view = UnitVisual::Get(unit);
        ASSERT_NE(view, nullptr) << unit->Name;
        EXPECT_TRUE(view->HasAnim) << unit->Name;
    }
    Shot("started");
    Seconds(6);
    Shot("fighting");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace

} // namespace zorvan
