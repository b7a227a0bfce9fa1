/*
 * Checks how a SkillEventTrigger turns a skill's streams into SkillEventData: after which delay,
 * in what order with completion, and with which fields filled. PointSkill stands in for a real
 * skill and offers a single stream, which the tests feed by hand while Frames moves battle time.
 * The last test needs no session, as it only resolves target types from data.
 */
#include "battle/view/SkillEventTrigger.h"

#include "EffectsFixture.h"
#include "battle/lockstep/LsManager.h"
#include "battle/skills/SkillEvents.h"
#include "core/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zorvan {

namespace {

/// A skill that offers only its point stream, emitted by the test.
class PointSkill final : public CloneableData<PointSkill, SkillLogic>, public IObservePosition {
public:
    // Replaceable from outside. ObservePosition hands out the subject held at the time of the
    // call, so a new one must be set before Observe.
    std::shared_ptr<Subject<FixedVector>> points = std::make_shared<Subject<FixedVector>>();
    Observable<FixedVector> ObservePosition(int) override { return points->AsObservable(); }

protected:
    FixedPoint OnCalcParamValue(const Param&, int) override { return {}; }
};

using SkillEventTriggerTest = EffectsFixture;

TEST_F(SkillEventTriggerTest, ADelayedTriggerReactsThatMuchBattleTimeLaterAndAnUndelayedOneAtOnce) {
    Session();
    PointSkill skill;
    struct Case {
        FixedPoint delay;
        int framesBefore; // frames after the event in which nothing has come yet
    };
    // A battle frame is 0.1 s: 0.3 s later is the third frame after the event.
    for (const Case& c : {Case{FixedPoint::Zero, 0}, Case{Tenths(3), 2}}) {
        SkillEventTrigger trigger;
        trigger.Type = SkillEventTriggerType::Position;
        trigger.Delay = c.delay;
        std::vector<SkillEventData> seen;
        bool endedAfterTheValue = false;
        // A completed subject emits nothing more, so each case needs a new one.
        auto points = std::make_shared<Subject<FixedVector>>();
        skill.points = points;
        // The last handler notes whether exactly one value had come when the stream completed. A
        // completion that overtook the delayed value would find none and leave the flag false.
        Disposable watch = trigger.Observe(&skill).Subscribe([&](const SkillEventData& data) { seen.push_back(data); },
                                                             {}, [&] { endedAfterTheValue = seen.size() == 1; });
        points->OnNext(FixedVector(3, 0, 1));
        // Completes straight after the value, while a delayed value is still waiting, so the delay
        // has to hold back both.
        points->OnCompleted();
        // Without delay this runs no frames at all, so the value must have come inside OnNext.
        // With 0.3 s, two frames pass in silence and the third brings it.
        Frames(c.framesBefore);
        if (c.framesBefore > 0) {
            EXPECT_TRUE(seen.empty()) << c.delay.ToFloat();
            EXPECT_FALSE(endedAfterTheValue);
            Frames(1);
        }
        ASSERT_EQ(seen.size(), 1u) << c.delay.ToFloat();
        EXPECT_TRUE(endedAfterTheValue) << c.delay.ToFloat();
        EXPECT_EQ(seen[0].Skill, &skill);
        ASSERT_TRUE(seen[0].TargetPos.has_value());
        EXPECT_EQ(*seen[0].TargetPos, FixedVector(3, 0, 1));
        // An event from the point stream carries a position and no unit.
        EXPECT_EQ(seen[0].Target, nullptr);
        // The handlers refer to locals of this loop turn, so the subscription ends before they do.
        watch.Dispose();
    }
}

TEST_F(SkillEventTriggerTest, AStreamTheSkillDoesNotOfferNeverEmits) {
    Session();
    PointSkill skill;
    int seen = 0;
    std::vector<Disposable> watches;
    for (SkillEventTriggerType type : {SkillEventTriggerType::ActiveSkillCast, SkillEventTriggerType::Torpedo,
                                       SkillEventTriggerType::GeneralPassiveApply, SkillEventTriggerType::None}) {
        SkillEventTrigger trigger;
        trigger.Type = type;
        watches.push_back(trigger.Observe(&skill).Subscribe([&](const SkillEventData&) { ++seen; }));
    }
    // The one stream the skill has fires, and none of the four triggers may mistake it for its
    // own; the frames after it would reveal a late value.
    skill.points->OnNext(FixedVector(1, 0, 1));
    Frames(3);
    EXPECT_EQ(seen, 0);
    for (Disposable& watch : watches) {
        watch.Dispose();
    }
}

TEST_F(SkillEventTriggerTest, TheTargetTypesNameTheEventsUnitOrTheSkillsOwner) {
    PointSkill skill;
    SkillEventData data;
    data.Skill = &skill;
    // Missing data, a skill without an owner and a type that names a place all give null, so
    // callers must be ready for it.
    EXPECT_EQ(SkillEventTargetTypeClass::GetTarget(nullptr, SkillEventTargetType::Target), nullptr);
    EXPECT_EQ(SkillEventTargetTypeClass::GetTarget(&data, SkillEventTargetType::SkillOwner), nullptr);
    EXPECT_EQ(SkillEventTargetTypeClass::GetTarget(&data, SkillEventTargetType::TargetPos), nullptr);
    EXPECT_TRUE(SkillEventTargetTypeClass::IsUnit(SkillEventTargetType::SkillOwner));
    EXPECT_FALSE(SkillEventTargetTypeClass::IsUnit(SkillEventTargetType::TargetPos));
}

} // namespace

} // namespace zorvan
