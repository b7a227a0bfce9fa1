#include "battle/view/effects/SkillCharge.h"

#include "battle/units/SkillLogic.h"

#include <algorithm>

namespace zorvan {
namespace {

template <typename S>
SkillCharge Read(const S& skill) {
    // The cooldown belongs to the skills; a skill kind without one counts as always ready.
    if constexpr (requires {
                      skill.IsCooldownReady();
                      skill.CurrentCooldown();
                      skill.FinalCooldown();
                  }) {
        return {skill.IsCooldownReady(), skill.CurrentCooldown().ToFloat(), skill.FinalCooldown().ToFloat()};
    } else {
        return {};
    }
}

} // namespace

SkillCharge ReadSkillCharge(const ActiveSkill& skill) {
    return Read(skill);
}

float RimTarget(const SkillCharge& charge, float min, float max) {
    if (charge.ready) {
        return 0;
    }
    float left = std::max(charge.remaining, 0.0f);
    float done = charge.full > 0 ? 1.0f - left / charge.full : 1.0f;
    return min + (max - min) * done;
}

} // namespace zorvan
