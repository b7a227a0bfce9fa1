#pragma once

#include "battle/skills/SkillEvents.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/SkillLogic.h"
#include "core/Disposable.h"
#include "core/Subject.h"

#include <string>

namespace zorvan {

/// The base of the skills that enemies and bosses cast. A cast picks what to strike (`OnCast`) and silences the
/// owner's weapons; `ReleaseDelay` later the skill releases (`OnRelease`) and the weapons fire again. A cut-in may
/// play at the cast or a while after it, and a release motion is timed so that its event falls on the release.
class EnemySkill : public CloneableData<EnemySkill, ActiveSkill>, public IObserveRelease {
public:
    bool ShowEnemyCutIn = false;
    FixedPoint CutInDelay;
    FixedPoint ReleaseDelay;
    std::string ReleaseMotionOverride;
    bool ReleaseMotionIsLoop = false;

    /// From the cast until the release timer has ended.
    bool IsCasting() const { return isCasting; }
    FixedPoint LastCheckCanCastTime() const { return lastCheckCanCastTime; }
    bool LastCheckCanCastResult() const { return lastCheckCanCastResult; }

    /// Ready, not casting, standing still unless the skill casts on the move, and the skill's own condition.
    bool CanCast() override;
    bool ShowCutIn() const override;
    Observable<SkillEventValue> ObserveRelease() override { return releaseSubject->AsObservable(); }

    /// The skill's own condition, evaluated at most once per frame.
    bool CheckCanCast();
    /// Skills that move the owner once per shot skip those motions while the release motion loops.
    bool LoopReleaseMotion() const { return ReleaseMotionCanLoop() && ReleaseMotionIsLoop; }
    /// The override, else the name of the class's release motion; empty for none.
    std::string GetReleaseMotion() const;

    virtual FixedPoint ReleaseMotionOffset() const { return FixedPoint::Zero; }
    virtual bool ReleaseMotionCanLoop() const { return false; }
    virtual UnitAnimMotion ReleaseMotion() const { return UnitAnimMotion::None; }
    virtual bool MovingCast() const { return false; }

    void Reset() override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<EnemySkill>& type);

protected:
    void OnDispose() override;
    /// Starts the wind-up; subclasses call it first and return what their release needs.
    SkillEventValue OnCast() override;
    virtual bool OnCheckCanCast() { return true; }
    virtual void OnRelease(const SkillEventValue& param) {}

private:
    void PlayDelayedCutIn();

    Fresh<Subject<SkillEventValue>> releaseSubject;
    FixedPoint lastCheckCanCastTime;
    bool lastCheckCanCastResult = false;
    bool isCasting = false;
    Disposable cancel;
};

} // namespace zorvan
