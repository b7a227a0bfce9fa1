/*
 * Plays a list of steps for a unit, one at a time and in a loop. LateSimulate picks the current
 * step once the last wait is over and passes it to Execute, which does nothing, sends the unit to
 * a random cell or tries a skill. The result decides whether a wait starts, the step is retried or
 * the next one follows. The codec reads the cell pairs that bound a move.
 */
#include "battle/enemies/bosses/AddonTimeline.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

// An empty result means success. The text is split at the first comma, so "3, 1" gives x 3 and y
// 1; x may already be written when y fails.
std::string FieldCodec<IntPair>::Parse(std::string_view text, IntPair& out, BuildContext& context) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return "'" + std::string(text) + "' is no pair of whole numbers";
    }
    if (auto error = FieldCodec<int>::Parse(TrimText(text.substr(0, comma)), out.x, context); !error.empty()) {
        return error;
    }
    return FieldCodec<int>::Parse(TrimText(text.substr(comma + 1)), out.y, context);
}

bool AddonTimelineAction::CanFail() const {
    auto value = static_cast<int32_t>(Type);
    return value >= 1 && value <= 9;
}

void AddonTimelineAction::Reflect(TypeBuilder<AddonTimelineAction>& type) {
    type.Field("Type", &AddonTimelineAction::Type)
        .Field("RetryIfFailed", &AddonTimelineAction::RetryIfFailed)
        .Field("BoundMin", &AddonTimelineAction::BoundMin)
        .Field("BoundMax", &AddonTimelineAction::BoundMax)
        .Field("Wait", &AddonTimelineAction::Wait);
}

bool TimelineActionTypeClass::Execute(const AddonTimelineAction* action, UnitLogic& unit) {
    if (!action) {
        return false;
    }
    switch (action->Type) {
    case TimelineActionType::None:
        return true;
    case TimelineActionType::Move:
        return Move(*action, unit);
    default:
        if (action->CanFail()) {
            return SkillEnumClass::TryCast(unit, ToSkillEnum(action->Type));
        }
        return false;
    }
}

// Skills shift down by one: Skill_1 (1) becomes the SkillEnum of value 0, Skill_9 that of value 8.
SkillEnum TimelineActionTypeClass::ToSkillEnum(TimelineActionType type) {
    auto value = static_cast<int32_t>(type);
    if (value >= 1 && value <= 9) {
        return static_cast<SkillEnum>(value - 1);
    }
    return SkillEnum::None;
}

bool TimelineActionTypeClass::Move(const AddonTimelineAction& action, UnitLogic& unit) {
    // The added 1 keeps the upper corner within reach: columns 2 to 4 are drawn with Range(2, 5).
    int x = LsRand::Range(action.BoundMin.x, action.BoundMax.x + 1);
    int z = LsRand::Range(action.BoundMin.y, action.BoundMax.y + 1);
    unit.SetTargetPos(FixedVector(x, 0, z));
    return true;
}

std::shared_ptr<AddonTimeline> AddonTimeline::Start(UnitLogic* unit, const std::vector<AddonTimelineAction>& actions) {
    return LsAgent::Create<AddonTimeline>(true, unit, actions);
}

AddonTimeline::AddonTimeline(UnitLogic* unit, const std::vector<AddonTimelineAction>& actions)
    : Unit(unit), Actions(actions) {}

void AddonTimeline::LateSimulate() {
    if (GameManager::IsFinished() || !IsAlive(Unit)) {
        Dispose();
        return;
    }
    if (LsManager::FrameTime() < readyTime || Actions.empty()) {
        return;
    }
    // Wrapping here, not at the increment, lets a failed last step be retried: of three steps,
    // index 2 goes to 3 and back to 2.
    if (index >= Actions.size()) {
        index %= Actions.size();
    }
    const AddonTimelineAction& action = Actions[index];
    ++index;
    // Only success starts a wait; after a failure the next frame acts again, on the same step or
    // the following one.
    if (TimelineActionTypeClass::Execute(&action, *Unit)) {
        readyTime = LsManager::FrameTime() + action.Wait;
    } else if (action.RetryIfFailed) {
        --index;
    }
}

} // namespace zorvan
