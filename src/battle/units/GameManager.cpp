/*
 * Keeps the state of the running battle and offers static calls that forward to it. Constructing
 * an instance makes it the live one, and destroying it ends that. Units, aircraft and torpedoes
 * enter and leave maps kept per side, and subjects tell observers about units, aircraft losses and
 * last hits. Without a battle, calls that go through `Live()` throw, while those that test `live`
 * first return a neutral value or do nothing.
 */
#include "battle/units/GameManager.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AutoPlayer.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/BattleViews.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/Define.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitAddon.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "core/InvalidOperationError.h"

namespace zorvan {

namespace {

// Not owned. The most recently constructed manager replaces any earlier one.
GameManagerInstance* live = nullptr;

} // namespace

bool GameManager::UseTutorial = false;
TutorialFlag GameManager::DevelopmentTutorialFlag = TutorialFlag::None;
int8_t GameManager::PlayerTeamId = GameManagerInstance::HostTeamId;

GameManagerInstance::GameManagerInstance(bool isMultiPlayer, std::string playerId)
    : IsMultiPlayer(isMultiPlayer), SurpriseAttackDuration(Define::SurpriseAttackDuration),
      PlayerId(std::move(playerId)) {
    live = this;
    ObserveStart = IsStarted.AsObservable().First([](bool started) { return started; }).AsSignal();
    // Completes the streams so that their subscribers see an end; the destructor triggers this too
    // if it has not happened yet.
    DisposeOnFinish.Add(Disposable([this] {
        RegisterUnitSubject.OnCompleted();
        DisposeUnitSubject.OnCompleted();
        LastHitSubject.OnCompleted();
        SpawningEnemySubject.OnCompleted();
    }));
    DisposeOnFinish.Add(Disposable([this] { AircraftDie.OnCompleted(); }));
    DisposeOnFinish.Add(Disposable([this] { PlayerBaseHp.Dispose(); }));
    ObserveFinish = IsFinished.AsObservable().First([](bool finished) { return finished; }).AsSignal();
    TutorialFlag = GameManager::DevelopmentTutorialFlag;
    // True when any bit of `UseTutorial` is present in the flag, whatever other bits are set.
    IsTutorial = (static_cast<int32_t>(TutorialFlag) & static_cast<int32_t>(zorvan::TutorialFlag::UseTutorial)) != 0;
    if (GameManager::UseTutorial) {
        // The request is used up by the first battle created after it, so the next battle does not
        // become a tutorial as well. The development flag stays set.
        GameManager::UseTutorial = false;
        IsTutorial = true;
    }
}

GameManagerInstance::~GameManagerInstance() {
    // An older manager that dies after a newer one was created must not clear the newer one.
    // Clearing comes first, so units torn down below find no battle: their
    // `GameManager::DisposeUnit` calls do nothing, and anything that goes through `Live()` would
    // throw.
    if (live == this) {
        live = nullptr;
    }
    // What ends with the battle ends while the streams it completes are still here.
    DisposeOnFinish.Dispose();
    // The units go first, while everything they may still let go of is here.
    AutoPlayer.reset();
    addons.clear();
    units.clear();
}

// Takes a share in the unit's ownership; the maps by side hold plain pointers and keep nothing
// alive.
void GameManagerInstance::Adopt(std::shared_ptr<UnitLogic> unit) {
    units.push_back(std::move(unit));
}

// The unit is entered in its side's map before observers hear of it, so they can already look it
// up. Units are keyed by unit id, but the spawning list by agent id. Leaving that list here keeps
// an enemy from being counted twice in `AliveEnemyCount`.
void GameManagerInstance::RegisterUnit(UnitLogic& unit) {
    UnitsBySide(unit.Side()).emplace(unit.UnitId, &unit);
    if (unit.Side() != UnitSide::Player) {
        SpawningEnemies.erase(unit.AgentId());
    }
    RegisterUnitSubject.OnNext(&unit);
}

void GameManagerInstance::DisposeUnit(UnitLogic& unit) {
    // Removed before the notice goes out: observers get the pointer but no longer find the unit in
    // the map.
    UnitsBySide(unit.Side()).erase(unit.UnitId);
    DisposeUnitSubject.OnNext(&unit);
}

void GameManagerInstance::RegisterAircraft(const std::shared_ptr<AircraftLogic>& aircraft) {
    AircraftsBySide(aircraft->Side()).emplace(aircraft->AgentId(), aircraft);
    AircraftLogic* raw = aircraft.get();
    // `Skip(1)` drops the count delivered on subscribing, so only later changes are published. The
    // raw pointer avoids a cycle, as a shared one held by the aircraft's own stream would keep it
    // alive.
    aircraft->CurrentCount.AsObservable().Skip(1).Subscribe([this, raw](int) { AircraftDie.OnNext(raw); });
}

void GameManagerInstance::DisposeAircraft(AircraftLogic& aircraft) {
    // The map shares ownership, so this may release the last reference; the aircraft must not be
    // used afterwards unless the caller holds one.
    AircraftsBySide(aircraft.Side()).erase(aircraft.AgentId());
}

void GameManagerInstance::RegisterTorpedo(const std::shared_ptr<TorpedoLogic>& torpedo) {
    TorpedoesBySide(torpedo->Side()).emplace(torpedo->AgentId(), torpedo);
}

void GameManagerInstance::DisposeTorpedo(TorpedoLogic& torpedo) {
    TorpedoesBySide(torpedo.Side()).erase(torpedo.AgentId());
}

// Hits worth nothing return before the group check and so leave `lru` alone; a hit that fails the
// check costs no HP. The new HP is set before the defeat is declared. With 3 HP, a hit of 2 leaves
// 1 and play goes on; another 2 gives -1, which is not clamped, and the battle is lost.
void GameManagerInstance::PlayerBaseTakeDamage(const DamageInfoPtr& info) {
    int32_t amount = DamageTypeClass::BaseDamage(info->DamageType());
    if (amount <= 0) {
        return;
    }
    if (!CheckLRUGroup(*info, &lru, 20)) {
        return;
    }
    PlayerBaseHp.Set(PlayerBaseHp.Value() - amount);
    if (PlayerBaseHp.Value() < 1) {
        Finish(GameResult::Lose);
    }
}

void GameManagerInstance::PublishLastHit(const DamageInfoPtr& info) {
    // Counted first, so observers of the last hit read statistics that already include it.
    Stats.CountKill(*info);
    LastHitSubject.OnNext(info);
}

void GameManagerInstance::PlayWarningCutIn() {
    BattleAssets* assets = BattleAssets::Instance();
    if (!assets || !assets->WarningCutInLength) {
        return;
    }
    // The skip does not depend on `Views`, so a battle without views advances its frames just the
    // same.
    LsManager::Skip(*assets->WarningCutInLength);
    if (Views) {
        Views->PlayWarningCutIn();
    }
}

void GameManagerInstance::PlayBrokenCutIn(const UnitLogic& ship) {
    BattleAssets* assets = BattleAssets::Instance();
    if (!assets || !assets->BrokenCutInLength || !ship.Status || !assets->BrokenCutInShips.count(ship.Status->ShipId)) {
        return;
    }
    // The id and length are copied because the ship may be gone when the timer fires 0.2 later.
    // The manager is looked up again then for the same reason.
    int shipId = ship.Status->ShipId;
    FixedPoint length = *assets->BrokenCutInLength;
    LsObservable::Timer(FixedPoint(2) * FixedPoint::Tenth).Subscribe([shipId, length](int32_t) {
        LsManager::Skip(length);
        GameManagerInstance* manager = GameManager::Instance();
        if (manager && manager->Views) {
            manager->Views->PlayBrokenCutIn(shipId);
        }
    });
}

GameManagerInstance* GameManager::Instance() {
    return live;
}

// For calls that make no sense without a battle; callers that may run outside one should use
// `Instance()` and test for null.
GameManagerInstance& GameManager::Live() {
    if (!live) {
        throw InvalidOperationError("There is no battle manager.");
    }
    return *live;
}

bool GameManager::IsTutorial() {
    return live && live->IsTutorial;
}

bool GameManager::IsMultiPlayer() {
    return live && live->IsMultiPlayer;
}

bool GameManager::IsStarted() {
    return live && live->IsStarted.Value();
}

Observable<Signal> GameManager::ObserveStart() {
    return Live().ObserveStart;
}

bool GameManager::IsFinished() {
    return live && live->IsFinished.Value();
}

Observable<Signal> GameManager::ObserveFinish() {
    return Live().ObserveFinish;
}

void GameManager::Finish(GameResult result) {
    if (live) {
        live->Finish(result);
    }
}

const std::string& GameManager::PlayerId() {
    return Live().PlayerId;
}

// The live battle must already hold its `GameData`, as this dereferences it.
zorvan::GameData& GameManager::GameData() {
    return *Live().GameData;
}

bool GameManager::IsSurpriseAttack() {
    return live && live->GameData->SurpriseAttack;
}

bool GameManager::InSurpriseAttacking() {
    // The end is inclusive: with a duration of 30, a frame at exactly 30 still counts.
    // `IsSurpriseAttack` comes first and is false without a battle, which guards the use of
    // `live`.
    return IsSurpriseAttack() && LsManager::FrameTime() <= live->SurpriseAttackDuration;
}

FixedPoint GameManager::PlayerHitRateUp() {
    return live ? live->GameData->PlayerHitRateUp : FixedPoint::Zero;
}

FixedPoint GameManager::AirSupremacyRate() {
    return live ? live->GameData->AirSupremacyRate : FixedPoint::Zero;
}

// One rate helps the player and hurts the other side: 0.25 gives 1.25 and 0.75. A rate of 1 would
// give the enemy 0, so the result is raised to 0.001 and stays positive. Without a battle the rate
// is zero and the factor 1.
FixedPoint GameManager::AircraftHpModifier(UnitSide side) {
    FixedPoint rate = AirSupremacyRate();
    FixedPoint factor = side == UnitSide::Player ? FixedPoint::One + rate : FixedPoint::One - rate;
    return FixedPoint::Max(factor, FixedPoint::Thousandth);
}

int GameManager::NextUnitId() {
    // Incremented before use, so the counter holds the last id handed out. It belongs to the
    // battle, and ids are unique only within one.
    return ++Live().UnitIdCounter;
}

int GameManager::NextAttackGroup() {
    return ++Live().AttackGroupCounter;
}

int GameManager::PlayerBaseHp() {
    return Live().PlayerBaseHp.Value();
}

int GameManager::PlayerBaseMaxHp() {
    return Live().PlayerBaseMaxHp;
}

Observable<int> GameManager::ObservePlayerBaseHp() {
    return Live().PlayerBaseHp.AsObservable();
}

void GameManager::PlayerBaseTakeDamage(const DamageInfoPtr& info) {
    Live().PlayerBaseTakeDamage(info);
}

void GameManager::PublishLastHit(const DamageInfoPtr& info) {
    Live().PublishLastHit(info);
}

zorvan::AutoPlayer* GameManager::AutoPlayer() {
    // Still owned by the battle, and null when there is none or it has no auto player.
    return live ? live->AutoPlayer.get() : nullptr;
}

const std::map<int, UnitLogic*>& GameManager::PlayerUnits() {
    return Live().PlayerUnits;
}

const std::map<int, UnitLogic*>& GameManager::EnemyUnits() {
    return Live().EnemyUnits;
}

const MergedDict<int, UnitLogic*>& GameManager::AllUnits() {
    return Live().AllUnits;
}

const std::map<int, UnitLogic*>& GameManager::UnitsBySide(UnitSide side) {
    return Live().UnitsBySide(side);
}

const OrderedMap<int, UnitLogic*>& GameManager::SpawningEnemies() {
    return Live().SpawningEnemies;
}

// Enemies still spawning count as alive: 3 registered and 2 spawning give 5, and the sum stays 5
// when one of them registers.
int GameManager::AliveEnemyCount() {
    return static_cast<int>(Live().EnemyUnits.size() + Live().SpawningEnemies.size());
}

Observable<UnitLogic*> GameManager::ObserveRegisterUnit() {
    return Live().RegisterUnitSubject.AsObservable();
}

Observable<UnitLogic*> GameManager::ObserveDisposeUnit() {
    return Live().DisposeUnitSubject.AsObservable();
}

Observable<DamageInfoPtr> GameManager::ObserveLastHit() {
    return Live().LastHitSubject.AsObservable();
}

void GameManager::RegisterUnit(UnitLogic& unit) {
    Live().RegisterUnit(unit);
}

void GameManager::DisposeUnit(UnitLogic& unit) {
    // Unlike registering, this tolerates a missing battle, since units may be disposed while the
    // manager is being destroyed and `live` is already null.
    if (live) {
        live->DisposeUnit(unit);
    }
}

const std::map<int, std::shared_ptr<AircraftLogic>>& GameManager::PlayerAircrafts() {
    return Live().PlayerAircrafts;
}

const std::map<int, std::shared_ptr<AircraftLogic>>& GameManager::EnemyAircrafts() {
    return Live().EnemyAircrafts;
}

const MergedDict<int, std::shared_ptr<AircraftLogic>>& GameManager::AllAircrafts() {
    return Live().AllAircrafts;
}

const std::map<int, std::shared_ptr<AircraftLogic>>& GameManager::AircraftsBySide(UnitSide side) {
    return Live().AircraftsBySide(side);
}

Observable<AircraftLogic*> GameManager::ObserveAircraftDie() {
    return Live().AircraftDie.AsObservable();
}

void GameManager::RegisterAircraft(const std::shared_ptr<AircraftLogic>& aircraft) {
    Live().RegisterAircraft(aircraft);
}

void GameManager::DisposeAircraft(AircraftLogic& aircraft) {
    if (live) {
        live->DisposeAircraft(aircraft);
    }
}

const std::map<int, std::shared_ptr<TorpedoLogic>>& GameManager::PlayerTorpedoes() {
    return Live().PlayerTorpedoes;
}

const std::map<int, std::shared_ptr<TorpedoLogic>>& GameManager::EnemyTorpedoes() {
    return Live().EnemyTorpedoes;
}

const MergedDict<int, std::shared_ptr<TorpedoLogic>>& GameManager::AllTorpedoes() {
    return Live().AllTorpedoes;
}

const std::map<int, std::shared_ptr<TorpedoLogic>>& GameManager::TorpedoesBySide(UnitSide side) {
    return Live().TorpedoesBySide(side);
}

void GameManager::RegisterTorpedo(const std::shared_ptr<TorpedoLogic>& torpedo) {
    Live().RegisterTorpedo(torpedo);
}

void GameManager::DisposeTorpedo(TorpedoLogic& torpedo) {
    if (live) {
        live->DisposeTorpedo(torpedo);
    }
}

int GameManager::LeaderUnitId() {
    // -1 stands for no battle here and in the two calls below.
    return live ? live->LeaderUnitId : -1;
}

int GameManager::FriendUnitId() {
    return live ? live->FriendUnitId : -1;
}

int GameManager::BossUnitId() {
    return live ? live->BossUnitId : -1;
}

} // namespace zorvan
