/*
 * Wires one battle's parts together: Start prepares the AI, deck and battle before setting it
 * going, and Step advances the clock.
 */
#include "battle/flow/BattleSession.h"

namespace zorvan {

BattleSession::BattleSession(std::shared_ptr<GameData> game, bool multiPlayer, std::string playerId,
                             RemoteFrameLink* remote)
    : Manager(multiPlayer, std::move(playerId)) {
    Manager.GameData = std::move(game);
    // A battle alone never touches `remote`, so its null default is enough there.
    if (multiPlayer) {
        LsManager::SetRemoteLink(remote);
    }
}

BattleSession::~BattleSession() = default;

void BattleSession::Start() {
    if (!Manager.IsTutorial) {
        Manager.AutoPlayer = std::make_unique<AutoPlayer>(Hud);
        Manager.AutoPlayer->Init();
    }
    Manager.InitPlayerDeck(*Manager.GameData);
    GridManager::PlayFadeInAnim();
    Manager.InitBattle();
    // Hooked in before BattleStart, so the scenario is already tied to the frame end when the
    // battle begins.
    Clock.SetFrameEnd([this] { Scenario.Simulate(); });
    Manager.BattleStart();
}

void BattleSession::Step() {
    Clock.FixedStep(LsManager::FloatDeltaTime);
}

} // namespace zorvan
