#include "BattleClient.h"
#include "battle/flow/BattleSession.h"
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

} // namespace

} // namespace zorvan
