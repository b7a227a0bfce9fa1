#pragma once

#include "battle/lockstep/LsManager.h"
#include "battle/units/AutoPlayer.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/BattleScenarioPlayer.h"
#include "battle/units/CommandCenter.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridManager.h"

#include <memory>

namespace zorvan {

/// One battle's simulation with everything it needs and no view: the clock, the grid, the loaded assets, the
/// manager, the scenario, the commands and the auto-battle AI with a headless HUD. The parts are made in the order
/// they depend on one another and go in the reverse order.
class BattleSession {
public:
    /// A two-player battle's frames come through `remote`, the room client's link (the lobby's).
    explicit BattleSession(std::shared_ptr<GameData> game, bool multiPlayer = false, std::string playerId = "local",
                           RemoteFrameLink* remote = nullptr);
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    /// Made first and gone last: units that the clock still lists let go of their tiles when they go.
    GridManagerInstance Grid;
    LsManager Clock;
    BattleAssets Assets;
    HeadlessHud Hud;
    GameManagerInstance Manager;
    BattleScenarioPlayer Scenario;
    CommandCenter Commands;

    /// The start of the battle without views: the AI (outside the tutorial), the fleet, the rules, then the
    /// frame loop.
    void Start();
    /// One fixed step of a tenth of a second; the local loop plays one frame per step once it runs.
    void Step();
    bool Finished() const { return Manager.IsFinished.Value(); }
};

} // namespace zorvan
