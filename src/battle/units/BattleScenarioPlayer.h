#pragma once

#include "battle/units/BattleConfig.h"
#include "core/FixedPoint.h"
#include "core/Signal.h"
#include "core/Subject.h"

#include <deque>
#include <utility>

namespace zorvan {

/// Brings a stage's enemies in over battle time. The scenario's times are waits between appearances, counted only
/// while it plays: a pause (the field is full) postpones everything after it. It is the live player while it
/// exists; the frame driver advances it once per simulated frame.
class BattleScenarioPlayer {
public:
    BattleScenarioPlayer();
    ~BattleScenarioPlayer();
    BattleScenarioPlayer(const BattleScenarioPlayer&) = delete;
    BattleScenarioPlayer& operator=(const BattleScenarioPlayer&) = delete;

    static BattleScenarioPlayer* Instance();

    std::deque<std::pair<BattleConfig::Command, int>> sequence;
    bool isPlaying = false;
    bool isStarted = false;
    bool isDone = false;
    FixedPoint timer;

    /// Queues the scenario's commands by start time, then id; the waits are the differences of start times.
    void SetData(const BattleConfig& battleConfig);
    void Play();
    void Simulate();
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = true; }
    /// Brings the next command to within 1 s.
    void FastForward();
    bool isPaused() const { return isStarted && !isPlaying; }

    /// Tells the enemy count rule that the field may have changed without a unit event: a command created no
    /// enemy, or the scenario ran out.
    Observable<Signal> ObserveChange() const { return changeSubject.AsObservable(); }

private:
    Subject<Signal> changeSubject;
};

} // namespace zorvan
