/*
 * Reads a skill's cooldown into plain floats and turns it into a rim fill.
 */
#include "battle/view/effects/SkillCharge.h"

#include "battle/units/SkillLogic.h"

#include <algorithm>

namespace zorvan {

SkillCharge ReadSkillCharge(const ActiveSkill& skill) {
    return {skill.IsCooldownReady(), skill.CurrentCooldown().ToFloat(), skill.FinalCooldown().ToFloat()};
}

float RimTarget(const SkillCharge& charge, float min, float max) {
    if (charge.ready) {
        return 0;
    }
    float left = std::max(charge.remaining, 0.0f);
    // With full 10, remaining 4, min 0.2 and max 0.8, done is 0.6 and the rim 0.56. A full of 0
    // counts as done.
    float done = charge.full > 0 ? 1.0f - left / charge.full : 1.0f;
    return min + (max - min) * done;
}

} // namespace zorvan
