/*
 * Checks the way into and out of a battle: SortieBattle::Prepare fills the shared BattleSetup, and
 * Leave, or the onLeave that Prepare stored, picks the next screen and moves the tutorial's phase.
 * The fixture starts each test in the battle screen with an earlier battle's result still held, so
 * the tests can tell this battle's answer from a leftover. Saved values are read again after
 * Restart.
 */
#include "battle/flow/scene/BattleSetup.h"
#include "battle/flow/scene/SortieBattle.h"
#include "core/Rx.h"
#include "data/state/StateFixture.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "shell/SceneManager.h"

#include <algorithm>

namespace zorvan {
namespace {

using eScreenId = ScreenDefine::eScreenId;

/// What follows a battle's result: the next screen and the first-play tutorial's phase.
class LeaveTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        world->RegisterScene("_blank", [](World&, Scene&) {});
        scenes = &world->CreateObject("SceneManager").AddComponent<SceneManager>();
        scenes->currentScreenId = eScreenId::Battle;
        work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>(12);
        proto::BattleFinishedResp reply;
        reply.set_battleevaluation(1);
        // An earlier battle's answer, still held.
        work->battleWorkData->battleResult = std::make_shared<BattleWorkData::BattleResult>(reply, *work->shipWorkData);
        // A leftover that Leave has to set back to 0.
        temp->battleTempData->battleResultSerif.first = 5;
    }
    void TearDown() override {
        // These two are static and outlive the fixture, so a test that sets them would otherwise
        // affect the next one.
        GameManager::UseTutorial = false;
        BattleSetup::Next() = BattleSetup{};
        StateFixture::TearDown();
    }

    // Looks the data up on every call, so it follows persistent across a Restart.
    TutorialPersistentData& Tutorial() { return *persistent->tutorialPersistentData; }

    SceneManager* scenes = nullptr;
};

TEST_F(LeaveTest, OnlyAWinThisBattleAnsweredShowsTheResultAndMovesTheTutorialOn) {
    // replied says whether this battle got its answer; before and after are the tutorial's phases
    // around Leave.
    struct Case {
        GameResult result;
        bool replied;
        eHarborType harbor;
        eTutorialPhase before;
        eScreenId screen;
        eTutorialPhase after;
    };
    // A win with an answer shows the result in either harbor and moves the phase one on, 6 to 7 or
    // 7 to 8, while End stays End. In the other cases the phase stays, and the harbor decides
    // between Map and EventMap.
    const Case cases[] = {
        {GameResult::Win, true, eHarborType::Normal, eTutorialPhase::phase6, eScreenId::BattleResult,
         eTutorialPhase::phase7},
        {GameResult::Win, true, eHarborType::Event, eTutorialPhase::phase7, eScreenId::BattleResult,
         eTutorialPhase::phase8},
        {GameResult::Win, true, eHarborType::Normal, eTutorialPhase::End, eScreenId::BattleResult, eTutorialPhase::End},
        // No answer for this battle: the grade held is an earlier one's.
        {GameResult::Win, false, eHarborType::Normal, eTutorialPhase::phase6, eScreenId::Map, eTutorialPhase::phase6},
        {GameResult::Lose, true, eHarborType::Normal, eTutorialPhase::phase6, eScreenId::Map, eTutorialPhase::phase6},
        {GameResult::Quit, true, eHarborType::Event, eTutorialPhase::phase7, eScreenId::EventMap,
         eTutorialPhase::phase7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "result " << static_cast<int>(c.result) << " replied " << c.replied);
        scenes->currentScreenId = eScreenId::Battle;
        // Set back for each case, as is the 5 below, so that what the previous case left cannot
        // satisfy the checks.
        scenes->nextScreenId = eScreenId::Battle;
        temp->mapTempData->currentHarborType = c.harbor;
        temp->battleTempData->battleResultSerif.first = 5;
        Tutorial().currentPhase = c.before;
        // Saved up front, so that the cases in which Leave keeps the phase also find it after
        // Restart.
        Tutorial().Save();
        SortieBattle::Leave(c.result, c.replied, false);
        EXPECT_EQ(scenes->nextScreenId, c.screen);
        EXPECT_EQ(Tutorial().currentPhase, c.after);
        EXPECT_EQ(temp->battleTempData->battleResultSerif.first, 0) << "no line without this battle's grade";
        Restart();
        EXPECT_EQ(persistent->tutorialPersistentData->currentPhase, c.after) << "the phase is saved";
    }
}

TEST_F(LeaveTest, TheTutorialsBattleNeedsNoMapAndLeadsToThePortInItsSecondPhase) {
    Tutorial().currentPhase = eTutorialPhase::phase1;
    work->mapWorkData->currentMapInfo = nullptr;
    GameManager::UseTutorial = true;
    persistent->playerSettingPersistentData->SetBattleMode(static_cast<int32_t>(AutoPlayType::Auto));
    // A reference to the shared setup, so the mode changed further down is the one onLeave sees.
    BattleSetup& setup = BattleSetup::Next();
    ASSERT_TRUE(SortieBattle::Prepare(setup));
    EXPECT_EQ(setup.autoPlay, AutoPlayType::Auto) << "the player's stored mode";
    ASSERT_TRUE(setup.game);
    // Either form means no fleet: an empty deck or one with only empty places.
    EXPECT_TRUE(setup.game->PlayerDeck.empty() ||
                std::all_of(setup.game->PlayerDeck.begin(), setup.game->PlayerDeck.end(),
                            [](const auto& unit) { return !unit; }));
    EXPECT_TRUE(setup.game->ConfigName.empty());
    EXPECT_FALSE(setup.upload) << "the tutorial's battle sends nothing";
    ASSERT_TRUE(setup.onLeave);
    // Changed after Prepare, as a player might during the battle. The stored mode must end as
    // Semi, which shows that onLeave takes the mode held when leaving and not the Auto it started
    // with.
    setup.autoPlay = AutoPlayType::Semi;
    // However it ended.
    setup.onLeave(GameResult::Quit, false);
    EXPECT_EQ(scenes->nextScreenId, eScreenId::Port);
    Restart();
    EXPECT_EQ(persistent->tutorialPersistentData->currentPhase, eTutorialPhase::phase2);
    EXPECT_EQ(persistent->playerSettingPersistentData->battleMode, static_cast<int32_t>(AutoPlayType::Semi));
}

TEST_F(LeaveTest, WithoutAMapTheBattleHasNoFleetNotAnEarlierBattles) {
    BattleSetup& setup = BattleSetup::Next();
    // Fills the shared setup as an earlier battle would have left it, with a fleet name and an
    // upload.
    setup.game = std::make_shared<GameData>();
    setup.game->ConfigName = "1010102";
    setup.upload = [](GameManagerInstance&, GameResult) { return Rx::Return(true); };
    work->mapWorkData->currentMapInfo = nullptr;
    // Prepare reports failure but must still clear the old values: game is present with an empty
    // name, and upload is unset. Otherwise a caller going on with the setup would play and send
    // the earlier battle.
    EXPECT_FALSE(SortieBattle::Prepare(setup));
    ASSERT_TRUE(setup.game);
    EXPECT_TRUE(setup.game->ConfigName.empty());
    EXPECT_FALSE(setup.upload);
}

} // namespace
} // namespace zorvan
