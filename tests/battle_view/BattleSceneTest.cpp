#include "BattleClient.h"
#include "battle/flow/BattleSession.h"
#include "battle/sample/SampleMaster.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitCreation.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/Util.h"
#include "battle/view/BattleStage.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "engine/animation/Tween.h"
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

// The opening takes three rendered frames: the HUD, then the fleet and its entrance, then the rules; the clock
// starts only when the fleet has come in.
TEST_F(BattleSceneTest, TheBattleOpensOverThreeFramesAndStartsWhenTheFleetIsIn) {
    Open("1");
    BattleSession* session = nullptr;
    for (int i = 0; i < 300 && !session; ++i) {
        Frames(1);
        session = BattleScreen::Instance() ? BattleScreen::Instance()->Session() : nullptr;
    }
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->Manager.PlayerCache.empty());
    EXPECT_EQ(GameManager::AutoPlayer(), nullptr);
    Frames(1);
    EXPECT_EQ(session->Manager.PlayerCache.size(), 5u);
    EXPECT_NE(GameManager::AutoPlayer(), nullptr);
    EXPECT_FALSE(session->Scenario.isStarted);
    Frames(1);
    EXPECT_TRUE(session->Scenario.isStarted);
    EXPECT_FALSE(GameManager::IsStarted()) << "the fleet is still coming in";
    EXPECT_TRUE(GameManager::PlayerUnits().empty());
    // The fleet slips in for 2 s, counted from the frame it was made.
    int frames = 1;
    for (; frames < 150 && !GameManager::IsStarted(); ++frames) {
        Frames(1);
    }
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 63);
    Frames(1);
    EXPECT_TRUE(GameManager::IsStarted());
    EXPECT_EQ(GameManager::PlayerUnits().size(), 5u);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// A battle whose scenario cannot be read starts nothing: no fleet, no clock.
TEST_F(BattleSceneTest, ABattleThatCannotLoadStartsNothing) {
    Open("1");
    auto source = BattleSetup::Next().source;
    BattleSetup::Next().source = [source](const std::string& path) -> std::optional<std::string> {
        if (path.starts_with("Battle/Config/")) {
            return std::nullopt;
        }
        return source(path);
    };
    Seconds(3);
    ASSERT_NE(BattleScreen::Instance(), nullptr);
    EXPECT_TRUE(BattleScreen::Instance()->Failed());
    EXPECT_FALSE(GameManager::IsStarted());
    EXPECT_TRUE(GameManager::PlayerUnits().empty());
    EXPECT_GE(Log::ErrorCount(), 1);
    Log::ResetErrorCount();
}

// The cut-ins are composed for 16:9: on a wider screen the layer that holds them shrinks by the ratio of the
// shapes, as the scene's interface camera sees the screen; at 16:9 it stands as designed.
TEST_F(BattleSceneTest, TheCutInLayerShrinksOnScreensWiderThanSixteenByNine) {
    struct Case {
        glm::ivec2 size;
        float scale;
    };
    for (const Case& c : {Case{{1680, 720}, (16.0f / 9.0f) / (1680.0f / 720.0f)}, Case{{1280, 720}, 1.0f}}) {
        Open("1", 30, c.size);
        Seconds(3);
        ASSERT_TRUE(GameManager::Instance() && GameManager::IsStarted()) << c.size.x;
        Camera* ui = BattleStage::Instance()->UICamera.Get();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->cullingMask, 0u) << "the canvases draw in their own pass";
        Object* cutIns = UIManager::CutInRoot();
        ASSERT_NE(cutIns, nullptr);
        EXPECT_NEAR(cutIns->transform.LocalScale().x, c.scale, 1e-4f) << c.size.x;
        EXPECT_NEAR(cutIns->transform.LocalScale().y, c.scale, 1e-4f) << c.size.x;
        Close();
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// An enemy brought in by hand slides in on its view's tween, which the call hands back, and joins the battle
// when the spawn delay has passed in battle time, as the tween ends.
TEST_F(BattleSceneTest, AnEntranceHandsBackItsTweenAndTheUnitJoinsTheBattleAsItEnds) {
    OpenStarted();
    CreateEnemyInfo info = CreateEnemyInfo::New(SampleMaster::MobDestroyer, 1, 1).SetPos(7, 0);
    UnitLogic* enemy = GameManager::Live().CreateEnemyUnit(info, false, false, false);
    ASSERT_NE(enemy, nullptr);
    Tween entrance(Util::DoSpawnAnimAndRegister(*enemy, true));
    ASSERT_TRUE(entrance);
    EXPECT_TRUE(entrance.IsPlaying());
    EXPECT_FLOAT_EQ(entrance.Duration(), Define::EnemySpawnDelay.ToFloat());
    EXPECT_FALSE(GameManager::EnemyUnits().contains(enemy->UnitId));
    Seconds(Define::EnemySpawnDelay.ToDouble() + 0.5);
    EXPECT_TRUE(entrance.IsComplete());
    EXPECT_TRUE(GameManager::EnemyUnits().contains(enemy->UnitId));
    EXPECT_EQ(Log::ErrorCount(), 0);
    // On the screen every unit enters with its view: one whose view is gone is an error, and it still joins the
    // battle on time, as it would on a peer that shows it.
    UnitLogic* bare = GameManager::Live().CreateEnemyUnit(info.SetPos(7, 2), false, false, false);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(UnitVisual::Get(bare), nullptr);
    GetWorld().Destroy(UnitVisual::Get(bare)->GetObject());
    Frames(1);
    EXPECT_FALSE(Util::DoSpawnAnimAndRegister(*bare, true));
    EXPECT_EQ(Log::ErrorCount(), 1);
    Seconds(Define::EnemySpawnDelay.ToDouble() + 0.5);
    EXPECT_TRUE(GameManager::EnemyUnits().contains(bare->UnitId));
    Log::ResetErrorCount();
}

} // namespace

} // namespace zorvan
