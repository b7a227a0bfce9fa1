#pragma once

#include "battle/enemies/ai/AiStateAction.h"
#include "core/FixedPoint.h"

#include <optional>

namespace zorvan {

/// Tries one of the unit's active skills through the ordinary test-and-cast road.
class CastSkill : public CloneableData<CastSkill, AiStateAction>, public IOnSimulate {
public:
    IntParam skillIndex;
    EventParam castSucceeded;
    EventParam castFailed;
    BoolParam everySimulate;

    void OnSimulate() override;

    static void Reflect(TypeBuilder<CastSkill>& type);
};

/// Holds the unit's weapons for `PauseTime` seconds of battle time. The hold belongs to its timer, not to the
/// state: leaving the state does not end it, and holds that overlap last until the last one ends.
class PauseAttack : public CloneableData<PauseAttack, AiStateAction> {
public:
    FloatParam PauseTime;

    void OnEnter() override;

    static void Reflect(TypeBuilder<PauseAttack>& type);
};

class PlaySpecialMotion : public CloneableData<PlaySpecialMotion, AiStateAction> {
public:
    StringParam Motion;
    IntParam Priority;
    BoolParam Loop;

    void OnEnter() override;

    static void Reflect(TypeBuilder<PlaySpecialMotion>& type);
};

/// Writes a lockstep random integer from `min` up to, not including, `max` (`min` itself when they are equal).
class RandRange : public CloneableData<RandRange, AiStateAction> {
public:
    IntParam min;
    IntParam max;
    IntParam result;

    void OnEnter() override;

    static void Reflect(TypeBuilder<RandRange>& type);
};

/// Sends `timeoutEvent` once `timeout` seconds of battle time have passed since the entry (since the first entry
/// ever when `resetOnEnter` is false).
class Timeout : public CloneableData<Timeout, AiStateAction>, public IOnSimulate {
public:
    FloatParam timeout;
    EventParam timeoutEvent;
    BoolParam resetOnEnter;

    void Reset() override { resetOnEnter.value = true; }
    void OnEnter() override;
    void OnSimulate() override;

    static void Reflect(TypeBuilder<Timeout>& type);

private:
    std::optional<FixedPoint> startTime;
};

/// Returns to the previous state once `timeout` seconds have passed since the entry.
class TimeoutGoBack : public CloneableData<TimeoutGoBack, AiStateAction>, public IOnSimulate {
public:
    FloatParam timeout;

    void OnEnter() override;
    void OnSimulate() override;

    static void Reflect(TypeBuilder<TimeoutGoBack>& type);

private:
    FixedPoint startTime;
};

} // namespace zorvan
