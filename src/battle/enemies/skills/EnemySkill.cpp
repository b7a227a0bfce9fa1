/*
 * Runs an enemy skill's cast on lockstep timers. CanCast gates the cast; OnCast then pauses the
 * owner's attacks, arms the release timer and, where asked for, times a later cut-in and the
 * release motion. The value that the concrete cast returns reaches the release through the
 * published cast event, so a subclass only has to return it. When the timer ends or is disposed,
 * its Finally step clears the casting flag and lets the owner attack again.
 */
#include "battle/enemies/skills/EnemySkill.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/AnimData.h"
#include "battle/units/BattleState.h"
#include "battle/units/BattleViews.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitStatus.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace zorvan {

void EnemySkill::Reset() {
    ActiveSkill::Reset();
    InitialCooldown = 0;
    DefaultCooldown = 0;
    // Set before ActGCD, which reads it: 1 + 3 gives 4.
    ReleaseDelay = 3;
    // The wind-up counts towards the owner's global cooldown.
    ActGCD = FixedPoint::One + ReleaseDelay;
    ShowEnemyCutIn = false;
    CutInDelay = 0;
    ReleaseMotionOverride.clear();
    ReleaseMotionIsLoop = false;
}

// The skill's own condition comes last, so a target search runs only for a skill that is otherwise
// ready.
bool EnemySkill::CanCast() {
    if (!ActiveSkill::CanCast() || isCasting) {
        return false;
    }
    if (!MovingCast() && Owner && Owner->IsMoving) {
        return false;
    }
    return CheckCanCast();
}

// Calls within one frame time share the first answer, even if units have moved or died since it
// was worked out.
bool EnemySkill::CheckCanCast() {
    FixedPoint now = LsManager::FrameTime();
    if (lastCheckCanCastTime == now) {
        return lastCheckCanCastResult;
    }
    lastCheckCanCastTime = now;
    lastCheckCanCastResult = OnCheckCanCast();
    return lastCheckCanCastResult;
}

// Covers only a cut-in due at the cast itself. With a CutInDelay of 2 this is false and the timer
// in OnCast plays the cut-in instead, so it does not play twice.
bool EnemySkill::ShowCutIn() const {
    return ShowEnemyCutIn && CutInDelay <= FixedPoint::Zero;
}

std::string EnemySkill::GetReleaseMotion() const {
    return !ReleaseMotionOverride.empty() ? ReleaseMotionOverride : UnitAnimMotionClass::ToName(ReleaseMotion());
}

SkillEventValue EnemySkill::OnCast() {
    isCasting = true;
    UnitLogic* owner = Owner;
    if (owner) {
        owner->PushPauseAttack();
    }
    // What the concrete cast returns is published right after this returns; the release gets it.
    auto param = std::make_shared<SkillEventValue>();
    // Take(1) ends the subscription after this cast's value, so a later cast cannot overwrite what
    // this release is holding.
    ObserveCast().Take(1).Subscribe([param](const SkillEventValue& value) { *param = value; });

    // Waits at least one step even for a ReleaseDelay of 0: the value in param is published only
    // after this method has returned.
    Disposable release = LsObservable::Timer(FixedPoint::Max(ReleaseDelay, LsManager::DeltaTime))
                             .Finally([this, owner] {
                                 // Runs on completion and on disposal alike, so the one push above
                                 // meets one pop. It comes after the release handler, so IsCasting
                                 // is still true inside OnRelease.
                                 isCasting = false;
                                 if (owner) {
                                     owner->PopPauseAttack();
                                 }
                             })
                             .Subscribe([this, param](int32_t) {
                                 // A battle that ended during the wind-up gets no release, but the
                                 // Finally step still ends the cast.
                                 if (GameManager::IsFinished()) {
                                     return;
                                 }
                                 OnRelease(*param);
                                 releaseSubject->OnNext(*param);
                             });
    cancel = release;
    if (ShowEnemyCutIn && CutInDelay > FixedPoint::Zero && CutIn) {
        Disposable cutIn = LsObservable::Timer(CutInDelay).Subscribe([this](int32_t) { PlayDelayedCutIn(); });
        // Puts both timers on the one handle, so that OnDispose stops a waiting cut-in together
        // with the release.
        cancel = Disposable([release, cutIn] {
            release.Dispose();
            cutIn.Dispose();
        });
    }

    std::string motion = GetReleaseMotion();
    // An empty name counts as blank too, since all_of holds for an empty range.
    bool blank =
        std::all_of(motion.begin(), motion.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    if (!blank && owner) {
        // The motion starts early by this much: with a delay of 3, no offset and an event at 1, it
        // starts at 2 and its event falls at 3. Without animation data it starts at the release.
        FixedPoint eventTime = owner->Status && owner->Status->AnimData
                                   ? owner->Status->AnimData->EventTime(&motion).value_or(FixedPoint::Zero)
                                   : FixedPoint::Zero;
        bool loop = LoopReleaseMotion();
        // Holds copies and no `this`, because its timer is not cancelled with the skill.
        auto play = [owner, motion, loop](int32_t) {
            if (!owner->IsDisposed()) {
                owner->PlaySpecialMotion(motion, SkillMotionPriority, loop);
            }
        };
        // Not part of the pending release: a motion under way plays out even if the skill goes.
        LsObservable::Timer(ReleaseDelay + ReleaseMotionOffset() - eventTime).Subscribe(play);
    }
    return {};
}

void EnemySkill::PlayDelayedCutIn() {
    GameManagerInstance* manager = GameManager::Instance();
    if (!manager || GameManager::IsFinished() || !CutIn) {
        return;
    }
    // Comes before the check for views, so a battle without views skips the same duration as one
    // that shows the cut-in.
    LsManager::Skip(CutIn->Duration);
    if (manager->Views) {
        manager->Views->PlaySkillCutIn(*this, *CutIn, [] {});
    }
}

void EnemySkill::OnDispose() {
    // Ends a pending release without releasing; the owner's weapons fire again at once.
    cancel.Dispose();
    // Follows the cancel, so observers see the stream end without a last release.
    releaseSubject->OnCompleted();
    ActiveSkill::OnDispose();
}

void EnemySkill::WriteState(StateWriter& out) const {
    ActiveSkill::WriteState(out);
    out.Bool("casting", isCasting);
    out.Fixed("checkTime", lastCheckCanCastTime);
    out.Bool("checkResult", lastCheckCanCastResult);
}

void EnemySkill::Reflect(TypeBuilder<EnemySkill>& type) {
    type.Base<ActiveSkill>()
        .Field("ShowEnemyCutIn", &EnemySkill::ShowEnemyCutIn)
        .Field("CutInDelay", &EnemySkill::CutInDelay)
        .Field("ReleaseDelay", &EnemySkill::ReleaseDelay)
        .Field("ReleaseMotionOverride", &EnemySkill::ReleaseMotionOverride)
        .Field("ReleaseMotionIsLoop", &EnemySkill::ReleaseMotionIsLoop);
}

} // namespace zorvan
