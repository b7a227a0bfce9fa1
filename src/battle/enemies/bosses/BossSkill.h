#pragma once

#include "battle/skills/SkillEvents.h"
#include "battle/units/SkillLogic.h"
#include "core/Subject.h"

namespace zorvan {

/// The base of the bosses' own skills: chosen at the cast, released `ReleaseDelay` later with the owner's guns
/// silent in between. The release and its value reach views and AI through the release stream.
class BossSkill : public ActiveSkill, public IObserveRelease {
public:
    BossSkill() = default;
    BossSkill(const BossSkill& other);

    /// Seconds from the cast to the release; at least one frame.
    FixedPoint ReleaseDelay = FixedPoint::One;
    /// Whether the skill shows a cut-in.
    bool UseCutIn = false;

    bool CanCast() override;
    bool ShowCutIn() const override { return UseCutIn; }
    Observable<SkillEventValue> ObserveRelease() override { return releaseSubject->AsObservable(); }
    bool IsCasting() const { return casting; }

    void Reset() override;
    static void Reflect(TypeBuilder<BossSkill>& type);

protected:
    virtual bool MovingCast() const { return false; }
    /// The skill's own condition, asked after the cooldown and the casting tests.
    virtual bool OnCheckCanCast() { return true; }
    SkillEventValue OnCast() override;
    /// What the cast chooses; its value goes to `OnRelease`.
    virtual SkillEventValue OnCastValue() { return {}; }
    virtual void OnRelease(const SkillEventValue& value) {}
    void OnDispose() override;

private:
    bool casting = false;
    Fresh<Subject<SkillEventValue>> releaseSubject;
};

} // namespace zorvan
