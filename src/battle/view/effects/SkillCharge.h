#pragma once

namespace zorvan {

class ActiveSkill;

/// A skill's cooldown as the bars show it, in seconds.
struct SkillCharge {
    bool ready = true;
    float remaining = 0;
    float full = 0;
};

SkillCharge ReadSkillCharge(const ActiveSkill& skill);

/// The rim fill toward which the bar moves: 0 when ready, else from `min` to `max` as the cooldown runs out.
float RimTarget(const SkillCharge& charge, float min, float max);

} // namespace zorvan
