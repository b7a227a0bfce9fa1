/*
 * Splits a boss skill into a cast, which fixes a value and silences the owner's guns, and a
 * delayed release of that value. The casting flag spans the two, so CanCast refuses a second cast
 * in between.
 */
#include "battle/enemies/bosses/BossSkill.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

// Of this class only the settings are copied: the casting flag starts false, so a clone made
// during a wind-up is not stuck in it.
BossSkill::BossSkill(const BossSkill& other)
    : ActiveSkill(other), IObserveRelease(other), ReleaseDelay(other.ReleaseDelay), UseCutIn(other.UseCutIn) {}

void BossSkill::Reset() {
    ActiveSkill::Reset();
    ReleaseDelay = FixedPoint::One;
    UseCutIn = false;
}

bool BossSkill::CanCast() {
    if (!ActiveSkill::CanCast() || casting || !Owner) {
        return false;
    }
    if (Owner->IsMoving && !MovingCast()) {
        return false;
    }
    return OnCheckCanCast();
}

SkillEventValue BossSkill::OnCast() {
    SkillEventValue value = OnCastValue();
    casting = true;
    Owner->PushPauseAttack();
    UnitLogic* owner = Owner;
    FixedPoint delay = FixedPoint::Max(ReleaseDelay, LsManager::DeltaTime);
    LsObservable::Timer(delay).Subscribe([this, owner, value](int32_t) {
        // Popped before the test below, so the pause pushed at the cast is lifted even when
        // nothing is released.
        owner->PopPauseAttack();
        casting = false;
        // A caster sunk during the wind-up releases nothing.
        if (IsAlive(owner) && !IsDisposed) {
            OnRelease(value);
            releaseSubject->OnNext(value);
        }
    });
    return value;
}

void BossSkill::OnDispose() {
    releaseSubject->OnCompleted();
    ActiveSkill::OnDispose();
}

void BossSkill::Reflect(TypeBuilder<BossSkill>& type) {
    type.Base<ActiveSkill>().Field("ReleaseDelay", &BossSkill::ReleaseDelay).Field("UseCutIn", &BossSkill::UseCutIn);
}

} // namespace zorvan
