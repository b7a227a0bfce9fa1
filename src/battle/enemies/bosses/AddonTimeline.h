#pragma once

#include "battle/lockstep/LsAgent.h"
#include "battle/units/SkillLogic.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class UnitLogic;

ZORVAN_ENUM(TimelineActionType, int32_t, None = 0, Skill_1 = 1, Skill_2 = 2, Skill_3 = 3, Skill_4 = 4, Skill_5 = 5,
            Skill_6 = 6, Skill_7 = 7, Skill_8 = 8, Skill_9 = 9, Move = 101);

/// A grid column (x) and row (y), or an offset of them; written "x, y".
struct IntPair {
    int x = 0;
    int y = 0;
    bool operator==(const IntPair&) const = default;
};

template <>
struct FieldCodec<IntPair> {
    static std::string Parse(std::string_view text, IntPair& out, BuildContext& context);
};

/// One step of a boss timeline: a skill, a move to a random cell of a box, or a pause.
struct AddonTimelineAction {
    TimelineActionType Type = TimelineActionType::None;
    /// A failed step is tried again in the next frame instead of being skipped.
    bool RetryIfFailed = false;
    /// For `Move`: the box of target cells, in absolute columns and rows, both corners included.
    IntPair BoundMin;
    IntPair BoundMax;
    /// The pause after the step succeeded, in seconds of battle time.
    FixedPoint Wait;

    bool CanFail() const;
    bool IsMove() const { return Type == TimelineActionType::Move; }

    static void Reflect(TypeBuilder<AddonTimelineAction>& type);
};

class TimelineActionTypeClass {
public:
    static bool Execute(const AddonTimelineAction* action, UnitLogic& unit);
    static SkillEnum ToSkillEnum(TimelineActionType type);
    /// Draws the column, then the row, inside the step's box and sends the unit there.
    static bool Move(const AddonTimelineAction& action, UnitLogic& unit);
};

/// Plays a looping list of steps for a unit in the late-simulate phase, at most one per frame, until the unit is
/// gone or the battle is over.
class AddonTimeline : public LsAgent, public ILateSimulate {
public:
    /// Registers at once; the steps start in the next frame.
    static std::shared_ptr<AddonTimeline> Start(UnitLogic* unit, const std::vector<AddonTimelineAction>& actions);

    AddonTimeline(UnitLogic* unit, const std::vector<AddonTimelineAction>& actions);

    void LateSimulate() override;

    UnitLogic* const Unit;
    /// The add-on's own steps, never changed.
    const std::vector<AddonTimelineAction>& Actions;

private:
    FixedPoint readyTime;
    size_t index = 0;
};

} // namespace zorvan
