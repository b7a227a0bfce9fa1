/*
 * Binds a skill view to its skill and unit, then subscribes it to the skill's casts and releases.
 * Init stores both pointers before OnInit, which reads Skill, and the subscriptions last until
 * watches is cleared.
 */
#include "battle/view/SkillVisual.h"

#include "battle/skills/SkillEvents.h"
#include "battle/units/SkillLogic.h"

namespace zorvan {

void SkillVisual::Init(SkillLogic* skill, UnitVisual& unit) {
    Skill = skill;
    Unit = &unit;
    OnInit();
}

void ActiveSkillVisual::OnInit() {
    auto* active = dynamic_cast<ActiveSkill*>(Skill);
    if (!active) {
        return;
    }
    Ref<ActiveSkillVisual> self(this);
    active->ObserveCast()
        .Subscribe([self](const SkillEventValue& result) {
            if (self) {
                self->OnCast(result);
            }
        })
        .AddTo(watches);
    // Tested on its own, so a skill without releases still reports its casts.
    if (auto* released = dynamic_cast<IObserveRelease*>(Skill)) {
        released->ObserveRelease()
            .Subscribe([self](const SkillEventValue& param) {
                if (self) {
                    self->OnRelease(param);
                }
            })
            .AddTo(watches);
    }
}

} // namespace zorvan
