#pragma once

#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "battle/units/SkillLogic.h"
#include "core/CompositeDisposable.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class ActiveSkill;
class SkillLogic;
class UnitVisual;

/// Base of the skill view components of a skill's view template: each waits for one kind of the skill's events
/// and then shows, sounds or shakes. They are made with their unit's view and end with the unit's death.
class SkillVisual : public LsAgentBehaviour {
public:
    static constexpr int SkillMotionPriority = 7;

    SkillLogic* Skill = nullptr;
    UnitVisual* Unit = nullptr;

    void Init(SkillLogic* skill, UnitVisual& unit);
    /// Authoring defaults.
    virtual void Reset() {}
    /// Asks the battle's loader for what this view shows, before the battle starts.
    virtual void OnPreload(AssetRequests& queue) {}

protected:
    virtual void OnInit() {}
    void OnDispose() override { watches.Clear(); }

    CompositeDisposable watches;
};

/// A skill view that hears of the active skill's casts, and of its releases where the skill has them.
class ActiveSkillVisual : public SkillVisual {
protected:
    void OnInit() override;
    virtual void OnCast(const SkillEventValue& result) {}
    virtual void OnRelease(const SkillEventValue& param) {}
};

} // namespace zorvan
