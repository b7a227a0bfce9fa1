/*
 * Checks how story rows update the client's story dictionaries and progress, and how the tutorial
 * state picks phases, next steps and finished screen bits. Each test puts a state in place through
 * the fixture's work or persistent data, calls one method and reads the fields back. Restart() in
 * the login test separates what is stored from what is just held in memory. The server's answers
 * come from Subjects behind StateCalls, so a test chooses when a report succeeds or fails; the
 * calls have to be installed before the tutorial method that sends.
 */
#include "StateFixture.h"
#include "core/Rx.h"
#include "core/Subject.h"

namespace zorvan {
namespace {

class StoryAndTutorial : public StateFixture {
protected:
    StoryWorkData& stories() { return *work->storyWorkData; }
    TutorialPersistentData& tutorial() { return *persistent->tutorialPersistentData; }
    static proto::StoryEntity Entity(int id, bool open, bool read) {
        proto::StoryEntity entity;
        entity.set_storyid(id);
        entity.set_isopen(open);
        entity.set_isread(read);
        return entity;
    }
};

TEST_F(StoryAndTutorial, StoriesByCategoryAndProgress) {
    stories().CreateStoryWorkData();
    EXPECT_EQ(stories().allStoryDict.size(), 6u);
    EXPECT_FALSE(stories().mainStoryDict.contains(9)) << "category 4 is only in the whole list";
    EXPECT_EQ(stories().mainStoryDict.at(1).size(), 2u);
    EXPECT_EQ(stories().charaStoryDict.at(1).at(5), stories().allStoryDict.at(5)) << "one object in both";

    // Story 2 is open but unread, yet the progress is expected at 102: reading a story is no
    // condition for it to count.
    stories().AddStory(Entity(2, true, false));
    EXPECT_EQ(stories().mainStoryProgress, 102) << "the scenario number, not the row id";
    stories().AddStory(Entity(1, true, true));
    EXPECT_EQ(stories().mainStoryProgress, 102) << "never down";
    // Closing the story that set the progress does not take the progress back; the check after
    // AddReadStory still finds 102.
    stories().AddStory(Entity(2, false, false));
    EXPECT_FALSE(stories().allStoryDict.at(2)->isOpen) << "the server may close a story";
    // Row 77 has no check of its own: the call has to return and leave the progress at 102.
    stories().AddStory(Entity(77, true, true));
    stories().AddReadStory(3);
    EXPECT_TRUE(stories().allStoryDict.at(3)->isRead);
    EXPECT_EQ(stories().mainStoryProgress, 102);

    using Trigger = GameDefine::eStoryTrigger;
    // The offers depend on the rows changed above. AddReadStory(3) has touched story 3, so lane 11
    // passes over it and gives 4.
    EXPECT_EQ(stories().FindStoryToOffer(Trigger::EnterLane, 11)->masterData->Id, 4) << "3 is open already";
    EXPECT_EQ(stories().FindStoryToOffer(Trigger::ClearLane, 12)->masterData->Id, 5);
    EXPECT_FALSE(stories().FindStoryToOffer(Trigger::EventMap, 6));
    // For LaunchAttack the caller's test on a map number decides: refusing every map gives no
    // story, accepting 10 gives story 2, which was opened and then closed again above.
    EXPECT_FALSE(stories().FindStoryToOffer(Trigger::LaunchAttack, 0, [](int) { return false; }));
    EXPECT_EQ(stories().FindStoryToOffer(Trigger::LaunchAttack, 0, [](int map) { return map == 10; })->masterData->Id,
              2);
}

TEST_F(StoryAndTutorial, TutorialPhasesAndScreenBits) {
    for (int phase = 0; phase <= 16; ++phase) {
        tutorial().currentPhase = static_cast<eTutorialPhase>(phase);
        EXPECT_EQ(tutorial().CanJump(), phase != 4 && phase != 6 && phase != 7) << phase;
    }
    // 2 | 32 is 34. Asking for 2 | 4 fails because bit 4 is missing: all the bits asked for must
    // be set, not just one of them.
    tutorial().screenForceTutorialValue = 2 | 32;
    EXPECT_TRUE(tutorial().IsScreenForceTutorialFinished(2 | 32));
    EXPECT_FALSE(tutorial().IsScreenForceTutorialFinished(2 | 4));
    tutorial().screenForceTutorialValue = 0x3F;
    EXPECT_TRUE(tutorial().IsScreenForceTutorialAllFinished());
    // 0x1E is 2 | 4 | 8 | 16, so the missing 32 alone keeps the set unfinished.
    tutorial().screenForceTutorialValue = 0x1E;
    EXPECT_FALSE(tutorial().IsScreenForceTutorialAllFinished());

    struct Case {
        int phase;
        eTutorialCall call;
        // Empty when the call reports no step from that phase.
        std::optional<int> step;
    };
    // Where a step comes back, LootMany repeats the current phase (10 gives 10, 3 gives 3) and the
    // other calls give the next one (12 gives 13).
    for (Case c : {Case{12, eTutorialCall::EquipmentUpgrade, 13}, Case{13, eTutorialCall::EquipmentUpgrade, {}},
                   Case{3, eTutorialCall::CompleteAll, 4}, Case{4, eTutorialCall::CompleteAll, {}},
                   Case{10, eTutorialCall::LootMany, 10}, Case{14, eTutorialCall::SetStartPointAndTeam, 15},
                   Case{16, eTutorialCall::LootMany, {}}, Case{3, eTutorialCall::LootMany, 3},
                   Case{5, eTutorialCall::SetStartPointAndTeam, 6}, Case{6, eTutorialCall::BattleFinished, 7},
                   Case{7, eTutorialCall::BattleFinished, 8}, Case{8, eTutorialCall::BattleFinished, {}}}) {
        tutorial().currentPhase = static_cast<eTutorialPhase>(c.phase);
        EXPECT_EQ(tutorial().GetTutorialStep(c.call), c.step) << c.phase;
    }
}

TEST_F(StoryAndTutorial, LoginTakesTheServersPhase) {
    EXPECT_FALSE(tutorial().OnLogin(9, false, 0, 12));
    EXPECT_EQ(tutorial().currentPhase, eTutorialPhase::phase9);
    Restart();
    EXPECT_EQ(tutorial().currentPhase, eTutorialPhase::phase0) << "the server's step itself is not stored";

    // The server's phase is 5, but the clear flag outweighs it: after the restart the phase is
    // End.
    EXPECT_FALSE(tutorial().OnLogin(5, true, 0x3E, 12));
    Restart();
    EXPECT_EQ(tutorial().currentPhase, eTutorialPhase::End) << "a clear tutorial ends locally, stored";

    // These two logins differ in the last argument alone: 9 gives false and 10 gives true. The
    // login above had 12 there and gave false with the bits at 0x3E.
    EXPECT_FALSE(tutorial().OnLogin(16, true, 0x02, 9));
    EXPECT_TRUE(tutorial().OnLogin(16, true, 0x02, 10));
    EXPECT_EQ(tutorial().screenForceTutorialValue, 0x02);
}

TEST_F(StoryAndTutorial, ScreenTutorialReportsTakeTheBitOnlyOnSuccess) {
    auto reply = std::make_shared<Subject<proto::EmptyMessage>>();
    std::vector<int32_t> sent;
    StateCalls calls;
    calls.setScreenTutorial = [&](const proto::TutorialStep& request) {
        sent.push_back(request.step());
        // Take(1) ends a report after one reply, while the Subject itself stays open for the next
        // report.
        return reply->AsObservable().Take(1);
    };
    StateCalls::Install(calls);
    tutorial().screenForceTutorialValue = 2;
    tutorial().SaveScreenForceTutorial(eScreenForceTutorial::Expedition);
    // The request carries the whole set with the new bit added, 2 | 8 = 10, rather than the bit
    // alone.
    EXPECT_EQ(sent, (std::vector<int32_t>{10}));
    EXPECT_EQ(tutorial().screenForceTutorialValue, 2) << "not before the reply";
    reply->OnNext(proto::EmptyMessage());
    EXPECT_EQ(tutorial().screenForceTutorialValue, 10);

    tutorial().SaveScreenForceTutorial(eScreenForceTutorial::Shop);
    reply->OnError(std::make_exception_ptr(std::runtime_error("down")));
    EXPECT_EQ(tutorial().screenForceTutorialValue, 10);

    calls.setScreenTutorial = [&](const proto::TutorialStep& request) {
        sent.push_back(request.step());
        return Rx::Throw<proto::EmptyMessage>(std::runtime_error("down"));
    };
    StateCalls::Install(calls);
    bool ended = false;
    // Clearing differs from saving a single bit: the stream still signals and all bits count as
    // finished although the call failed.
    tutorial().ClearScreenTutorial().Subscribe([&](const Signal&) { ended = true; });
    EXPECT_TRUE(ended) << "failures are ignored";
    EXPECT_EQ(sent.back(), 0x3E);
    EXPECT_TRUE(tutorial().IsScreenForceTutorialAllFinished());
}

TEST_F(StoryAndTutorial, ScreenTutorialReportsAnsweredTogetherKeepBothBits) {
    std::vector<std::shared_ptr<Subject<proto::EmptyMessage>>> replies;
    StateCalls calls;
    calls.setScreenTutorial = [&](const proto::TutorialStep&) {
        // One Subject for each report, so that both can be under way and be answered one by one.
        replies.push_back(std::make_shared<Subject<proto::EmptyMessage>>());
        return replies.back()->AsObservable().Take(1);
    };
    StateCalls::Install(calls);
    tutorial().screenForceTutorialValue = 0;
    tutorial().SaveScreenForceTutorial(eScreenForceTutorial::Reinforcement);
    tutorial().SaveScreenForceTutorial(eScreenForceTutorial::Expedition);
    ASSERT_EQ(replies.size(), 2U);
    // Both reports left while the value was 0. If a reply stored the set its request was built
    // from, the second would leave 8; adding its own bit to the current value gives 16 | 8 = 24.
    replies[0]->OnNext(proto::EmptyMessage());
    replies[1]->OnNext(proto::EmptyMessage());
    EXPECT_EQ(tutorial().screenForceTutorialValue, 16 | 8);
}

} // namespace
} // namespace zorvan
