#include "BattleClient.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleStage.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/components/Camera.h"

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
    // The interface is drawn once, by its own camera: through a world camera a canvas's pictures, laid out in
    // hundreds of units, would spread across the sea.
    for (Camera* camera : GetWorld().FindObjectsOfType<Camera>()) {
        for (Canvas* canvas : GetWorld().FindObjectsOfType<Canvas>()) {
            EXPECT_EQ(camera->cullingMask & (1u << canvas->cameraLayer), 0u)
                << camera->GetObject().Path() << " draws " << canvas->GetObject().Path();
        }
    }
    Shot("started");
    Seconds(6);
    Shot("fighting");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace

} // namespace zorvan
