/*
 * Implements actions that cast skills, hold fire, play motions, draw random numbers and wait.
 * Casting and waiting run on simulated frames; the others do their work on entry and finish at
 * once. The two timeouts measure battle time from `LsManager::FrameTime`, not real time.
 */
#include "battle/enemies/ai/SkillActions.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

void CastSkill::OnSimulate() {
    UnitLogic* unit = Logic();
    int index = Read(skillIndex);
    ActiveSkill* skill = nullptr;
    if (unit && index >= 0 && static_cast<size_t>(index) < unit->ActiveSkills.size()) {
        skill = unit->ActiveSkills[static_cast<size_t>(index)].get();
    }
    SendEvent(TryCast(skill, false) ? castSucceeded : castFailed);
    // With `everySimulate` set the cast is tried again each frame, even after one that succeeded.
    if (!Read(everySimulate)) {
        Finish();
    }
}

void CastSkill::Reflect(TypeBuilder<CastSkill>& type) {
    type.Field("skillIndex", &CastSkill::skillIndex)
        .Field("castSucceeded", &CastSkill::castSucceeded)
        .Field("castFailed", &CastSkill::castFailed)
        .Field("everySimulate", &CastSkill::everySimulate);
}

void PauseAttack::OnEnter() {
    AiStateAction::OnEnter();
    UnitLogic* unit = Logic();
    // The push must come before the timer: with a `PauseTime` of 0 the pop runs during
    // `Subscribe`, and would otherwise precede its own push.
    unit->PushPauseAttack();
    // The battle keeps its units until it ends, so the pop may come after the unit's death. A timer of no delay
    // pops inside the subscription, before its handle exists: nothing here keeps the handle.
    LsObservable::Timer(ReadFixed(PauseTime)).Subscribe([unit](int32_t) { unit->PopPauseAttack(); });
    Finish();
}

void PauseAttack::Reflect(TypeBuilder<PauseAttack>& type) {
    type.Field("PauseTime", &PauseAttack::PauseTime);
}

void PlaySpecialMotion::OnEnter() {
    AiStateAction::OnEnter();
    Logic()->PlaySpecialMotion(Read(Motion), Read(Priority), Read(Loop));
    Finish();
}

void PlaySpecialMotion::Reflect(TypeBuilder<PlaySpecialMotion>& type) {
    type.Field("Motion", &PlaySpecialMotion::Motion)
        .Field("Priority", &PlaySpecialMotion::Priority)
        .Field("Loop", &PlaySpecialMotion::Loop);
}

void RandRange::OnEnter() {
    EnterPlain();
    // With `min` 2 and `max` 5 the result is 2, 3 or 4.
    Write(result, LsRand::Range(Read(min), Read(max)));
    Finish();
}

void RandRange::Reflect(TypeBuilder<RandRange>& type) {
    type.Field("min", &RandRange::min).Field("max", &RandRange::max).Field("result", &RandRange::result);
}

void Timeout::OnEnter() {
    AiStateAction::OnEnter();
    // Take a timeout of 5, a first entry at 10 and a second at 14. With `resetOnEnter` the event
    // is due at 19; without it the first start is kept and it is due at 15.
    if (Read(resetOnEnter) || !startTime) {
        startTime = LsManager::FrameTime();
    }
}

void Timeout::OnSimulate() {
    // Relies on `OnEnter` having set `startTime`. The comparison accepts a late frame, since
    // frames need not land exactly on the limit.
    if (LsManager::FrameTime() - *startTime >= ReadFixed(timeout)) {
        SendEvent(timeoutEvent);
        Finish();
    }
}

void Timeout::Reflect(TypeBuilder<Timeout>& type) {
    type.Field("timeout", &Timeout::timeout)
        .Field("timeoutEvent", &Timeout::timeoutEvent)
        .Field("resetOnEnter", &Timeout::resetOnEnter);
}

void TimeoutGoBack::OnEnter() {
    AiStateAction::OnEnter();
    // Restarts on each entry, unlike `Timeout`, which may keep its first start.
    startTime = LsManager::FrameTime();
}

void TimeoutGoBack::OnSimulate() {
    if (LsManager::FrameTime() - startTime >= ReadFixed(timeout)) {
        GoBack();
        Finish();
    }
}

void TimeoutGoBack::Reflect(TypeBuilder<TimeoutGoBack>& type) {
    type.Field("timeout", &TimeoutGoBack::timeout);
}

} // namespace zorvan
