/*
 * Releases a stage's enemy commands one after another as simulated time passes. `SetData` fills
 * the queue, `Play` starts the timer, and each `Simulate` adds one frame and hands the due
 * commands to the game manager. The latest player constructed is the one `Instance` returns.
 */
#include "battle/units/BattleScenarioPlayer.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/GameManager.h"

#include <algorithm>
#include <vector>

namespace zorvan {

namespace {

BattleScenarioPlayer* live = nullptr;

} // namespace

BattleScenarioPlayer::BattleScenarioPlayer() {
    live = this;
}

BattleScenarioPlayer::~BattleScenarioPlayer() {
    if (live == this) {
        live = nullptr;
    }
}

BattleScenarioPlayer* BattleScenarioPlayer::Instance() {
    return live;
}

void BattleScenarioPlayer::SetData(const BattleConfig& battleConfig) {
    std::vector<BattleConfig::Command> commands = battleConfig.scenario;
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) {
        return a.startTime != b.startTime ? a.startTime < b.startTime : a.id < b.id;
    });
    int previous = 0;
    for (const auto& command : commands) {
        // Start times 0, 5 and 12 become waits of 0, 5 and 7.
        sequence.emplace_back(command, command.startTime - previous);
        previous = command.startTime;
    }
}

void BattleScenarioPlayer::Play() {
    isPlaying = true;
    isStarted = true;
    timer = FixedPoint::Zero;
}

void BattleScenarioPlayer::Simulate() {
    if (!isStarted || GameManager::IsFinished()) {
        return;
    }
    if (isPlaying) {
        timer += LsManager::DeltaTime;
    }
    bool createdNothing = false;
    while (isPlaying && !sequence.empty()) {
        if (timer < FixedPoint(sequence.front().second)) {
            break;
        }
        BattleConfig::Command command = sequence.front().first;
        sequence.pop_front();
        // Each wait counts from the previous command's release, so a command with wait 0 follows
        // in the same frame.
        timer = FixedPoint::Zero;
        GameManagerInstance* manager = GameManager::Instance();
        if (!manager || !manager->CreateEnemyUnit(command)) {
            createdNothing = true;
        }
    }
    // Compared before `isDone` is set, so running out is announced only once.
    bool becameDone = sequence.empty() && !isDone;
    if (sequence.empty()) {
        isDone = true;
    }
    if (createdNothing || becameDone) {
        changeSubject.OnNext(Signal{});
    }
}

void BattleScenarioPlayer::FastForward() {
    if (sequence.empty()) {
        return;
    }
    // With a wait of 7, a timer at 2 jumps to 6, while one at 6.5 stays.
    timer = FixedPoint::Max(timer, FixedPoint(sequence.front().second - 1));
}

} // namespace zorvan
