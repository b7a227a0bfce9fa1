#include "battle/lockstep/LsDelayObservable.h"
#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/BattleScenarioPlayer.h"
#include "battle/units/BattleViews.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

namespace {

/// The battle line types that the start and end of a battle use.
constexpr int BattleStartSerif = 0;

} // namespace

void GameManagerInstance::InitBattle() {
    BattleScenarioPlayer* player = BattleScenarioPlayer::Instance();
    BattleAssets* assets = BattleAssets::Instance();
    BattleConfig* config = assets ? assets->BattleConfig.get() : nullptr;
    if (player && config) {
        player->SetData(*config);
        player->Play();
        Rules(*config, *player);
    }
    LastHitSubject.Subscribe([this](const DamageInfoPtr& info) {
        UnitLogic* target = info->Target();
        if (!target) {
            return;
        }
        target->Die(info);
        if (Views) {
            Views->PlayDeath(*target, info);
        }
        if (target->Side() != UnitSide::Enemy) {
            PlayBrokenCutIn(*target);
        }
    });
}

void GameManagerInstance::Rules(BattleConfig& config, BattleScenarioPlayer& player) {
    if (config.countDownTime > 0) {
        bool win = config.isWinAfterCountDown;
        DisposeOnFinish.Add(LsObservable::AtFrameTime(FixedPoint(config.countDownTime)).Subscribe([this, win](int32_t) {
            Finish(win ? zorvan::GameResult::Win : zorvan::GameResult::Lose);
        }));
    }
    // The fleet before the boss: a boss sunk in the frame that removes the last ship still loses.
    DisposeUnitSubject.Subscribe([this](UnitLogic* unit) {
        if (PlayerUnits.empty()) {
            Finish(zorvan::GameResult::Lose);
        } else if (unit->UnitId == BossUnitId) {
            Finish(zorvan::GameResult::Win);
        }
    });
    int maxEnemyNum = config.maxEnemyNum;
    // Only the enemy side changes the enemy count: the fleet's own arrival would otherwise find the field empty
    // and bring the scenario's first wave on at once, whatever its time.
    auto isEnemy = [](UnitLogic* unit) { return unit->Side() == UnitSide::Enemy; };
    auto changes = SpawningEnemySubject.AsObservable()
                       .Merge(RegisterUnitSubject.AsObservable().Where(isEnemy))
                       .Merge(DisposeUnitSubject.AsObservable().Where(isEnemy))
                       .Select([](UnitLogic*) { return Signal{}; })
                       // Also without a unit event: an empty scenario, or a last command that made no enemy.
                       .Merge(player.ObserveChange());
    LsDelay(changes, LsManager::DeltaTime)
        .Subscribe([this, &player, maxEnemyNum](Signal) {
            size_t count = EnemyUnits.size() + SpawningEnemies.size();
            if (static_cast<int>(count) < maxEnemyNum) {
                player.Resume();
            } else {
                player.Pause();
            }
            if (count == 0) {
                if (player.isDone) {
                    Finish(zorvan::GameResult::Win);
                } else {
                    player.FastForward();
                }
            }
        })
        .AddTo(DisposeOnFinish);
}

void GameManagerInstance::BattleStart() {
    for (PlayerLogic* ship : PlayerCache) {
        ship->Register();
    }
    if (IsMultiPlayer) {
        LsManager::SyncRemote();
    } else {
        LsManager::SyncLocal();
    }
    Stats.Init(PlayerCache);
    if (Views) {
        Views->PlayVoice(nullptr, BattleStartSerif);
    }
    IsStarted.Set(true);
}

void GameManagerInstance::Finish(zorvan::GameResult result) {
    if (IsFinished.Value()) {
        return;
    }
    GameResult = result;
    FinishTime = LsManager::FrameTime();
    IsFinished.Set(true);
    DisposeOnFinish.Dispose();
    if (OnFinish) {
        OnFinish(result);
    }
}

} // namespace zorvan
