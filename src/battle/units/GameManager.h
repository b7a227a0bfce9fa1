#pragma once

#include "battle/units/BattleConfig.h"
#include "battle/units/BattleStats.h"
#include "battle/units/BattleTypes.h"
#include "battle/units/GameData.h"
#include "battle/units/Modifier.h"
#include "battle/units/UnitSide.h"
#include "core/CompositeDisposable.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "core/OrderedMap.h"
#include "core/OrderedSet.h"
#include "core/ReactiveProperty.h"
#include "core/Signal.h"
#include "core/Subject.h"
#include "protocol/battle/battle.pb.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class AnimData;
class AutoPlayer;
class BattleScenarioPlayer;
class BattleViews;
class PlayerLogic;
class UnitAddon;
struct CreateEnemyInfo;

ZORVAN_ENUM(GameResult, int32_t, None = 0, Win = 1, Lose = 2, Quit = 3);

/// Development choices of tutorial behaviour (`GameManager::DevelopmentTutorialFlag`); a player's run has none, and
/// only `GameManager::UseTutorial` makes its tutorial battle.
ZORVAN_ENUM(TutorialFlag, int32_t, None = 0, UseTutorial = 1, SkipScenario = 2, SkipStep1 = 4, SkipStep2 = 8,
            SkipStep3 = 16, SkipStep4 = 32, SkipStep5 = 64, SkipStep6 = 128, SkipStep7 = 256);

/// The battle manager of one battle: its input, the registries of units, aircraft and torpedoes by side, the
/// player's ships in fleet order, the home base, the start and finish state with the result, and the streams that
/// tell the rest of the battle when units appear, go and die. It owns every unit until it ends. It is the live
/// manager while it exists; every battle part reaches it through `GameManager`.
class GameManagerInstance {
public:
    static constexpr int8_t HostTeamId = 1;
    static constexpr int8_t GuestTeamId = 2;
    static constexpr int8_t EnemyTeamId = -1;

    explicit GameManagerInstance(bool isMultiPlayer = false, std::string playerId = {});
    ~GameManagerInstance();
    GameManagerInstance(const GameManagerInstance&) = delete;
    GameManagerInstance& operator=(const GameManagerInstance&) = delete;

    bool IsTutorial = false;
    zorvan::TutorialFlag TutorialFlag = zorvan::TutorialFlag::None;
    CompositeDisposable DisposeOnFinish;
    bool IsMultiPlayer = false;
    ReactiveProperty<bool> IsStarted{false};
    Observable<Signal> ObserveStart;
    std::unique_ptr<zorvan::AutoPlayer> AutoPlayer;
    std::map<int, std::shared_ptr<AircraftLogic>> PlayerAircrafts;
    std::map<int, std::shared_ptr<AircraftLogic>> EnemyAircrafts;
    MergedDict<int, std::shared_ptr<AircraftLogic>> AllAircrafts{PlayerAircrafts, EnemyAircrafts};
    Subject<AircraftLogic*> AircraftDie;
    std::shared_ptr<zorvan::GameData> GameData = std::make_shared<zorvan::GameData>();
    FixedPoint SurpriseAttackDuration;
    int UnitIdCounter = 0;
    int AttackGroupCounter = 0;
    std::string PlayerId;
    int PlayerBaseMaxHp = 100;
    ReactiveProperty<int> PlayerBaseHp{100};
    /// The most recent attack groups that damaged the home base, at most 20.
    OrderedSet<int> lru;
    ReactiveProperty<bool> IsFinished{false};
    Observable<Signal> ObserveFinish;
    zorvan::GameResult GameResult = zorvan::GameResult::None;
    FixedPoint FinishTime;
    std::map<int, std::shared_ptr<TorpedoLogic>> PlayerTorpedoes;
    std::map<int, std::shared_ptr<TorpedoLogic>> EnemyTorpedoes;
    MergedDict<int, std::shared_ptr<TorpedoLogic>> AllTorpedoes{PlayerTorpedoes, EnemyTorpedoes};
    /// The ships created from the fleet, in fleet order; a ship stays here after it sinks.
    std::vector<PlayerLogic*> PlayerCache;
    std::map<int, UnitLogic*> PlayerUnits;
    std::map<int, UnitLogic*> EnemyUnits;
    MergedDict<int, UnitLogic*> AllUnits{PlayerUnits, EnemyUnits};
    Subject<UnitLogic*> RegisterUnitSubject;
    Subject<UnitLogic*> DisposeUnitSubject;
    Subject<DamageInfoPtr> LastHitSubject;
    /// Enemies created and not yet registered, by agent id.
    OrderedMap<int, UnitLogic*> SpawningEnemies;
    Subject<UnitLogic*> SpawningEnemySubject;
    int LeaderUnitId = -1;
    int FriendUnitId = -1;
    int BossUnitId = -1;
    BattleStats Stats;
    /// The presentation, when there is one; not owned.
    BattleViews* Views = nullptr;
    /// The player's cut-in setting; a single-player battle shows the player's skill cut-ins only while it is on.
    bool ShowPlayerCutIns = true;
    /// The end of the battle after `Finish`: result presentation and upload. Set by the flow.
    std::function<void(zorvan::GameResult)> OnFinish;

    std::map<int, UnitLogic*>& UnitsBySide(UnitSide side) {
        return side == UnitSide::Player ? PlayerUnits : EnemyUnits;
    }
    std::map<int, std::shared_ptr<AircraftLogic>>& AircraftsBySide(UnitSide side) {
        return side == UnitSide::Player ? PlayerAircrafts : EnemyAircrafts;
    }
    std::map<int, std::shared_ptr<TorpedoLogic>>& TorpedoesBySide(UnitSide side) {
        return side == UnitSide::Player ? PlayerTorpedoes : EnemyTorpedoes;
    }

    void RegisterUnit(UnitLogic& unit);
    void DisposeUnit(UnitLogic& unit);
    void RegisterAircraft(const std::shared_ptr<AircraftLogic>& aircraft);
    void DisposeAircraft(AircraftLogic& aircraft);
    void RegisterTorpedo(const std::shared_ptr<TorpedoLogic>& torpedo);
    void DisposeTorpedo(TorpedoLogic& torpedo);
    /// Keeps the unit until the battle ends.
    void Adopt(std::shared_ptr<UnitLogic> unit);
    /// Every unit the battle has made, in creation order.
    const std::vector<std::shared_ptr<UnitLogic>>& Units() const { return units; }

    /// The home base's damage from an attack that reached it: once per attack group, by the damage type.
    void PlayerBaseTakeDamage(const DamageInfoPtr& info);
    /// A killing blow: counted, then published.
    void PublishLastHit(const DamageInfoPtr& info);
    /// Holds the clock for the boss warning and lets the views show it.
    void PlayWarningCutIn();
    /// A fifth of a second of battle time after a player ship that has a broken picture has sunk, holds the clock
    /// for it and lets the views show it; a ship without one holds nothing.
    void PlayBrokenCutIn(const UnitLogic& ship);

    // The course of the battle.
    /// The scenario, the time limit and the result rules; the handling of killing blows.
    void InitBattle();
    /// Registers the fleet, starts the frame loop, the counts and the start line.
    void BattleStart();
    /// Ends the battle with the first result given; later calls do nothing.
    void Finish(zorvan::GameResult result);
    bool StageClear() const { return GameResult == zorvan::GameResult::Win; }

    // Creating units.
    void InitPlayerDeck(zorvan::GameData& game);
    PlayerLogic* CreatePlayerUnit(const std::shared_ptr<UnitData>& data, bool isFriend);
    UnitLogic* CreateEnemyUnit(CreateEnemyInfo& info, bool appendAI, bool spawnAnim, bool registerUnit);
    UnitLogic* CreateEnemyUnit(const BattleConfig::Command& command);

    /// The record of the battle that has just finished.
    proto::BattleDetail GenerateDetail(int stageId) const;

private:
    void Rules(BattleConfig& config, BattleScenarioPlayer& player);

    std::vector<std::shared_ptr<UnitLogic>> units;
    std::vector<std::shared_ptr<UnitAddon>> addons;
};

/// The static entry to the running battle's manager.
class GameManager {
public:
    static GameManagerInstance* Instance();
    static GameManagerInstance& Live();

    /// The next battle is the tutorial; consumed by the next manager made.
    static bool UseTutorial;
    /// What a development start asks of every battle's tutorial (`--tutorial-flag`): its `UseTutorial` bit makes
    /// each battle a tutorial battle, the others skip its pages or the waits of its steps. None in a player's run.
    static zorvan::TutorialFlag DevelopmentTutorialFlag;
    /// This client's team; 1 unless a room was joined.
    static int8_t PlayerTeamId;
    static bool IsHost() { return PlayerTeamId == GameManagerInstance::HostTeamId; }

    static bool IsTutorial();
    static bool IsMultiPlayer();
    static bool IsStarted();
    static Observable<Signal> ObserveStart();
    static bool IsFinished();
    static Observable<Signal> ObserveFinish();
    static void Finish(GameResult result);
    static const std::string& PlayerId();
    static zorvan::GameData& GameData();
    static bool IsSurpriseAttack();
    /// During the opening surprise attack, up to and including its last instant.
    static bool InSurpriseAttacking();
    static FixedPoint PlayerHitRateUp();
    static FixedPoint AirSupremacyRate();
    /// The factor on aircraft hit points of a side, never below a thousandth.
    static FixedPoint AircraftHpModifier(UnitSide side);
    static int NextUnitId();
    static int NextAttackGroup();
    static int PlayerBaseHp();
    static int PlayerBaseMaxHp();
    static Observable<int> ObservePlayerBaseHp();
    static void PlayerBaseTakeDamage(const DamageInfoPtr& info);
    static void PublishLastHit(const DamageInfoPtr& info);
    static zorvan::AutoPlayer* AutoPlayer();
    static const std::map<int, UnitLogic*>& PlayerUnits();
    static const std::map<int, UnitLogic*>& EnemyUnits();
    /// Both sides' registered units: lookups try the player's first, and a walk gives the player's first.
    static const MergedDict<int, UnitLogic*>& AllUnits();
    static const std::map<int, UnitLogic*>& UnitsBySide(UnitSide side);
    static const OrderedMap<int, UnitLogic*>& SpawningEnemies();
    static int AliveEnemyCount();
    static Observable<UnitLogic*> ObserveRegisterUnit();
    static Observable<UnitLogic*> ObserveDisposeUnit();
    static Observable<DamageInfoPtr> ObserveLastHit();
    static void RegisterUnit(UnitLogic& unit);
    static void DisposeUnit(UnitLogic& unit);
    static const std::map<int, std::shared_ptr<AircraftLogic>>& PlayerAircrafts();
    static const std::map<int, std::shared_ptr<AircraftLogic>>& EnemyAircrafts();
    static const MergedDict<int, std::shared_ptr<AircraftLogic>>& AllAircrafts();
    static const std::map<int, std::shared_ptr<AircraftLogic>>& AircraftsBySide(UnitSide side);
    static Observable<AircraftLogic*> ObserveAircraftDie();
    static void RegisterAircraft(const std::shared_ptr<AircraftLogic>& aircraft);
    static void DisposeAircraft(AircraftLogic& aircraft);
    static const std::map<int, std::shared_ptr<TorpedoLogic>>& PlayerTorpedoes();
    static const std::map<int, std::shared_ptr<TorpedoLogic>>& EnemyTorpedoes();
    static const MergedDict<int, std::shared_ptr<TorpedoLogic>>& AllTorpedoes();
    static const std::map<int, std::shared_ptr<TorpedoLogic>>& TorpedoesBySide(UnitSide side);
    static void RegisterTorpedo(const std::shared_ptr<TorpedoLogic>& torpedo);
    static void DisposeTorpedo(TorpedoLogic& torpedo);
    static int LeaderUnitId();
    static int FriendUnitId();
    static int BossUnitId();
};

} // namespace zorvan
