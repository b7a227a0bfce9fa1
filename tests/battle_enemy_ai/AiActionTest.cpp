/*
 * Runs small AI state machines, written as XML in each test, on enemies in a simulated battle and
 * checks what their actions do. Machine builds the asset from states and events, AddAiEnemy puts
 * an enemy on the grid under it, and Frames advances the battle by steps of 0.1 s. The outcome is
 * read from the state the machine ends in or from the unit itself, such as its TargetPos. Anything
 * set on a unit between its creation and the first Frames call is in place when the first state is
 * entered. Tests with several cases call session.reset() first, so that each case starts its own
 * battle.
 */
#include "AiFixture.h"
#include "battle/enemies/ai/CheckActions.h"
#include "battle/enemies/ai/TargetActions.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/GridMethods.h"

namespace zorvan {
namespace {

class AiActions : public AiFixture {};

TEST_F(AiActions, TheFirstStateIsEnteredInsideASimulatedFrameAndStepsComeInLaterOnes) {
    auto ai = Machine(R"(<Variable name="roll" type="int" value="-1"/>
        <State name="Start"><RandRange min="5" max="5" result="$roll"/><Timeout timeout="0.35" timeoutEvent="Go"/>
          <Transition event="Go" to="Done"/></State>
        <State name="Done"/>)",
                      R"(<Event name="Go"/>)");
    UnitLogic* enemy = AddAiEnemy(5, 1, ai);
    (void)enemy;
    // Nothing runs outside the frame: the machine has not started and has drawn nothing.
    EXPECT_FALSE(runner->Machine().Started());
    Frames(1);
    // Registered at the start of frame 1, stepped in it: entered at 0.1 (RandRange of equal bounds gives min).
    EXPECT_EQ(State(), "Start");
    // The variable starts at -1, so 5 shows that the action ran on entering the state.
    EXPECT_EQ(runner->Machine().GetInt("roll"), 5);
    // 0.35 s after 0.1 falls due in the frame of 0.5: the fourth step after the enter.
    Frames(3);
    EXPECT_EQ(State(), "Start");
    Frames(1);
    EXPECT_EQ(State(), "Done");
    // One, three and one frames have run, so the clock stands at 0.5.
    EXPECT_EQ(LsManager::FrameTime(), FixedPoint::Tenth * FixedPoint(5));
}

// Both bounds belong to the middle range, and the percentage is floored before it is compared.
// With 1000 as full HP, 609 is 60.9 percent, floored to 60, and stays Between for 30..60; 610
// gives 61 and is Higher; 299 gives 29 and is Lower.
TEST_F(AiActions, HpCheckSendsByTheFloorOfThePercentage) {
    struct Case {
        int min, max, hp;
        const char* expected;
    };
    for (Case c : {Case{0, 100, 1000, "Between"}, Case{0, 100, 995, "Between"}, Case{30, 60, 300, "Between"},
                   Case{30, 60, 600, "Between"}, Case{30, 60, 299, "Lower"}, Case{30, 60, 610, "Higher"},
                   Case{30, 60, 609, "Between"}}) {
        session.reset();
        auto ai = Machine(fmt::format(R"(<State name="Check"><HpCheck minPercent="{}" maxPercent="{}"
              higherEvent="Higher" betweenEvent="Between" lowerEvent="Lower"/>
            <Transition event="Higher" to="Higher"/><Transition event="Between" to="Between"/>
            <Transition event="Lower" to="Lower"/></State>
            <State name="Higher"/><State name="Between"/><State name="Lower"/>)",
                                      c.min, c.max),
                          R"(<Event name="Higher"/><Event name="Between"/><Event name="Lower"/>)");
        UnitLogic* enemy = AddAiEnemy(5, 1, ai);
        // Set before any frame runs, so the check made on entering the state already sees it.
        enemy->Status->Hp.Set(FixedPoint(c.hp));
        Frames(2);
        EXPECT_EQ(State(), c.expected) << c.min << ".." << c.max << " at " << c.hp;
    }
}

// The action can send more than one event at once, but a state is left by a single transition. So
// each event gets its own run, with a transition for that event alone, and reaching Hit tells that
// it was sent.
TEST_F(AiActions, GridZoneCheckSendsEveryZoneTheUnitStandsIn) {
    struct Case {
        FixedPoint x;
        bool neutral, last, side;
    };
    // Column 7 is both last line and side zone, and column 3 is neutral only. The third case is 9
    // / 2 = 4.5, a place between two columns, which is in the side zone only.
    for (Case c : {Case{7, false, true, true}, Case{3, true, false, false},
                   Case{FixedPoint(9) / FixedPoint(2), false, false, true}}) {
        for (const char* event : {"Neutral", "Last", "Side"}) {
            session.reset();
            auto ai = Machine(
                fmt::format(R"(<State name="Check"><GridZoneCheck neturalZoneEvent="Neutral" sideZoneEvent="Side"
                      lastLineEvent="Last"/><Transition event="{}" to="Hit"/></State><State name="Hit"/>)",
                            event),
                R"(<Event name="Neutral"/><Event name="Last"/><Event name="Side"/>)");
            UnitLogic* enemy = AddAiEnemy(5, 1, ai);
            // Moves the enemy from column 5, where it was created, to the place under test before
            // the machine starts.
            enemy->SetPos(FixedVector(c.x, 0, 1));
            Frames(2);
            bool expected = std::string(event) == "Neutral" ? c.neutral
                            : std::string(event) == "Last"  ? c.last
                                                            : c.side;
            EXPECT_EQ(State() == "Hit", expected) << event << " at " << c.x.ToString();
        }
    }
}

TEST_F(AiActions, MovementActionsKeepToTheSidesParkableCells) {
    // Runs one MoveAdvance from the given column in a fresh battle. The target is returned by
    // value, so it outlives the reset made by the next call.
    auto advance = [&](int x, bool check) {
        session.reset();
        auto ai = Machine(fmt::format(R"(<State name="Go"><MoveAdvance checkParkable="{}"/></State>)", check));
        UnitLogic* enemy = AddAiEnemy(x, 1, ai);
        Frames(2);
        return enemy->TargetPos;
    };
    // From its front column the enemy can only stay; checking for a free cell ahead finds none in its area.
    EXPECT_EQ(advance(3, false), FixedVector(3, 0, 1));
    EXPECT_FALSE(advance(3, true).has_value());
    // With the check on, the enemy goes from column 7 straight to its front column 3, not just one
    // cell ahead.
    EXPECT_EQ(advance(7, true), FixedVector(3, 0, 1));

    session.reset();
    // Column 7 is the last line, so there is no cell behind it and the action sets no target.
    UnitLogic* back = AddAiEnemy(7, 1, Machine(R"(<State name="Go"><MoveBackOneGrid/></State>)"));
    Frames(2);
    EXPECT_FALSE(back->TargetPos.has_value());
}

TEST_F(AiActions, FindEnemyTakesTheNearestCellThatReachesAndSmartScoresDiscourageAdvancing) {
    // The ship stands at column 1 and the enemy at column 4, three cells apart, which is just
    // within the gun's reach.
    UnitLogic* ship = AddShip(Unit(ShipId, 1, 1, 1000, {GunId}));
    UnitLogic* enemy = AddAiEnemy(4, 1, Machine(R"(<State name="Find"><FindEnemy smart="false"/></State>)"));
    Frames(2);
    // It reaches the ship from where it stands, so it stops there.
    EXPECT_EQ(enemy->TargetPos, FixedVector(4, 0, 1));

    SmartFinder own(enemy, FixedVector(4, 0, 1), ship);
    SmartFinder behind(enemy, FixedVector(5, 0, 1), ship);
    EXPECT_EQ(own.SafetyScore(), FixedPoint::Zero);
    EXPECT_EQ(behind.SafetyScore(), FixedPoint(-1));
    enemy->SetPos(FixedVector(6, 0, 1));
    // The score depends on where the enemy stands as well as on the cell: cell 5 costs 1 seen from
    // column 4, where it lies behind, and nothing seen from column 6, where it lies ahead.
    EXPECT_EQ(SmartFinder(enemy, FixedVector(5, 0, 1), ship).SafetyScore(), FixedPoint::Zero);
}

TEST_F(AiActions, CastSkillEveryFrameFailsUntilTheSkillIsReadyThenSucceedsOnce) {
    UseSkill(Tenths(5), 10);
    auto ai = Machine(R"(<Variable name="fails" type="int" value="0"/>
        <State name="Try"><CastSkill skillIndex="0" castSucceeded="Cast" everySimulate="true"/>
          <Transition event="Cast" to="Done"/></State><State name="Done"/>)",
                      R"(<Event name="Cast"/>)");
    UnitLogic* enemy = AddAiEnemy(5, 1, ai);
    // Runs on to 0.8 s, past the moment the skill is ready, so that a second cast would show up in
    // the count below.
    Frames(8);
    EXPECT_EQ(State(), "Done");
    ASSERT_EQ(Skill(enemy)->casts.size(), 1u);
    // Ready 0.5 s after the skill's start at the enemy's creation.
    EXPECT_EQ(Skill(enemy)->casts[0], FixedPoint::Tenth * FixedPoint(5));

    // A missing skill fails.
    session.reset();
    AddAiEnemy(5, 1,
               Machine(R"(<State name="Try"><CastSkill skillIndex="3" castFailed="No"/>
        <Transition event="No" to="Failed"/></State><State name="Failed"/>)",
                       R"(<Event name="No"/>)"));
    Frames(2);
    EXPECT_EQ(State(), "Failed");
}

TEST_F(AiActions, PauseAttackHoldsTheWeaponsForItsTimeEvenAfterTheStateIsLeft) {
    // Finish isn't among the declared events: the machine sends it itself once the state's actions
    // are done. A pause counts as done at once, though its hold on the weapons runs on.
    auto ai = Machine(R"(<State name="Hold"><PauseAttack PauseTime="1"/><PauseAttack PauseTime="0"/>
        <Transition event="Finish" to="Free"/></State><State name="Free"/>)");
    UnitLogic* enemy = AddAiEnemy(5, 1, ai);
    Frames(1);
    // The zero pause popped at once; the other holds until 1 s after the enter.
    EXPECT_EQ(enemy->PauseAttackCounter, 1);
    EXPECT_EQ(State(), "Free");
    // The pause began at 0.1 and lasts 1 s, so it ends at 1.1. These frames reach 1.0, where it
    // still holds, and the next one releases it.
    Frames(9);
    EXPECT_EQ(enemy->PauseAttackCounter, 1);
    Frames(1);
    EXPECT_EQ(enemy->PauseAttackCounter, 0);
}

TEST_F(AiActions, TimeoutWithoutResetCountsFromTheFirstEntryEver) {
    auto ai = Machine(R"(<State name="Wait"><Timeout timeout="2" timeoutEvent="Late" resetOnEnter="false"/>
          <TimeoutGoBack timeout="0.1"/>
          <Transition event="Late" to="Done"/></State>
        <State name="Away"><Timeout timeout="5" timeoutEvent="Back"/><Transition event="Back" to="Wait"/></State>
        <State name="Done"/>
        <GlobalTransition event="Leave" to="Away"/>)",
                      R"(<Event name="Late"/><Event name="Back"/><Event name="Leave"/>)");
    AddAiEnemy(5, 1, ai);
    Frames(1);
    // Sent between frames; the global transition applies from whatever state the machine is in,
    // and the next frame, at 0.2, finds it in Away.
    runner->Machine().SendEvent("Leave");
    Frames(1);
    EXPECT_EQ(State(), "Away");
    // Back in "Wait" at 5.2: its 2 s from 0.1 have long passed, so it leaves at the first step.
    Frames(50);
    EXPECT_EQ(State(), "Wait");
    // Wait also holds a TimeoutGoBack of 0.1 s, which would lead back to Away. Ending in Done
    // shows that the overdue Timeout wins.
    Frames(1);
    EXPECT_EQ(State(), "Done");
}

TEST_F(AiActions, TimeoutGoBackReturnsToTheStateItCameFrom) {
    auto ai = Machine(R"(<State name="A"><Timeout timeout="0.15" timeoutEvent="Next"/>
          <Transition event="Next" to="B"/></State>
        <State name="B"><TimeoutGoBack timeout="0.25"/></State>)",
                      R"(<Event name="Next"/>)");
    AddAiEnemy(5, 1, ai);
    // A is entered at 0.1 and its 0.15 s are up at 0.25, so the frame of 0.3 moves to B. There
    // 0.25 s more make 0.55, so the frame of 0.6 returns to A, whose own timeout then starts
    // afresh.
    Frames(3);
    EXPECT_EQ(State(), "B");
    Frames(3);
    EXPECT_EQ(State(), "A");
}

TEST_F(AiActions, CheckErrorsAreReportedForTheAuthoringTool) {
    // The action is checked on its own, without a machine or a battle. After Reset no event has a
    // name, which is the first error; naming a single one is enough to clear it.
    HpCheck check;
    check.Reset();
    EXPECT_EQ(check.ErrorCheck(), "Action sends no events!");
    check.lowerEvent.name = "Low";
    EXPECT_EQ(check.ErrorCheck(), "");
    check.minPercent.value = 70;
    check.maxPercent.value = 60;
    EXPECT_EQ(check.ErrorCheck(), "MinPercent cannot greater than MaxPercent.");
    // From here one rule is broken at a time: the maximum is still a valid 60, and the minimum
    // goes back to 0 before the maximum is set to 101.
    check.minPercent.value = -1;
    EXPECT_EQ(check.ErrorCheck(), "MinPercent should between 0 and 100");
    check.minPercent.value = 0;
    check.maxPercent.value = 101;
    EXPECT_EQ(check.ErrorCheck(), "MaxPercent should between 0 and 100");

    auto ai = Machine(R"(<State name="A"><CanTacticalBack/></State>)");
    // Loading a faulty machine still gives an asset, with the error kept in its checks. The
    // message is searched, not compared whole, as it may hold more than the action's own text.
    ASSERT_EQ(ai->StateMachine.checks.size(), 1u);
    EXPECT_NE(ai->StateMachine.checks[0].message.find("Action sends no events!"), std::string::npos);
}

TEST_F(AiActions, CanTacticalBackNeedsACellBehindThatStillReaches) {
    AddShip(Unit(ShipId, 2, 1, 1000, {GunId}));
    auto ai = Machine(R"(<State name="A"><CanTacticalBack trueEvent="Yes" falseEvent="No"/>
        <Transition event="Yes" to="Yes"/><Transition event="No" to="No"/></State><State name="Yes"/><State name="No"/>)",
                      R"(<Event name="Yes"/><Event name="No"/>)");
    // The cell behind is column 5, three away from the ship at column 2, so the gun still reaches.
    // From column 7, in the second half, there is no cell behind at all.
    AddAiEnemy(4, 1, ai);
    Frames(2);
    EXPECT_EQ(State(), "Yes");
    session.reset();
    AddShip(Unit(ShipId, 2, 1, 1000, {GunId}));
    AddAiEnemy(7, 1, ai);
    Frames(2);
    EXPECT_EQ(State(), "No");
}

TEST_F(AiActions, AfterAttackHearsTheShotsOfAGunShipAndTheArmedGroupsOfACarrier) {
    constexpr int BomberId = 12;
    constexpr int CarrierId = 701;
    // Both rows go in before any enemy is created from them. The carrier's only weapon is the
    // bomber, so its attacks come as aircraft groups.
    MemoryMaster::Put(rows.Equipments,
                      WeaponRow(BomberId, DamageType::DiveBomber, ShootRangeType::VeryLong, 1000, 8000, 3, 2000));
    Enemy carrierRow = EnemyRow(CarrierId, ShipType::CV, ArmorType::Medium, 1000, {BomberId});
    carrierRow.AircraftHp = 1000;
    MemoryMaster::Put(rows.Enemies, carrierRow);
    auto ai = Machine(R"(<State name="Wait"><AfterAttack/><Transition event="AfterAttack" to="Heard"/></State>
        <State name="Heard"/>)",
                      R"(<Event name="AfterAttack"/>)");
    for (int enemyId : {EnemyId, CarrierId}) {
        session.reset();
        UseSkill(0, 5);
        PlayerLogic* ship = AddShip(Unit(ShipId, 0, 1, 1000000, {GunId}));
        UnitLogic* enemy = AddEnemy(enemyId, 4, 1);
        // The enemy comes from AddEnemy, because the test chooses its row, so the runner is
        // created by hand and stored where State() looks for it.
        runner = LsAgent::Create<AiRunner>(true, ai->StateMachine.machine, *enemy);
        int groups = 0;
        // Counts the aircraft groups the enemy sends out, to tell below which kind of attack was
        // heard.
        enemy->AircraftSubject.Subscribe([&](const std::shared_ptr<AircraftLogic>&) { ++groups; });
        // Its own weapons hold until the shot below has been heard or not.
        enemy->PushPauseAttack();
        Frames(1);
        ASSERT_EQ(State(), "Wait");
        // A shot of the unit's weapon: heard by a gun ship at its next step, not by a carrier.
        auto procedure = AttackInfo::NewProcedure();
        procedure->SetSource(enemy)
            .SetTarget(ship)
            .SetDamageType(DamageType::SmallHE)
            .SetPower(1)
            .SetWeapon(enemy->DefaultWeapon);
        // Publishes the made-up shot on the enemy's own subject, as if its weapon had fired, while
        // the real weapons are still paused.
        enemy->BulletSubject.OnNext(ToBulletInfo(procedure->CreateInfo(), false));
        Frames(1);
        bool carrier = enemyId == CarrierId;
        EXPECT_EQ(State(), carrier ? "Wait" : "Heard") << enemyId;
        EXPECT_EQ(groups, 0);
        enemy->PopPauseAttack();
        // Up to 20 s for the first armed group. A gun ship has already heard the shot, so the loop
        // ends for it at once.
        for (int frame = 0; frame < 200 && State() != "Heard"; ++frame) {
            Frames(1);
        }
        // The carrier hears its first armed group.
        EXPECT_EQ(State(), "Heard") << enemyId;
        // Works both ways: the carrier must have sent a group by now, and the gun ship none.
        EXPECT_EQ(groups > 0, carrier) << enemyId;
    }
}

TEST_F(AiActions, StopMovingKeepsToTheCellsItIsAskedFor) {
    struct Case {
        bool shootable, parkable;
        int blockerX;
        FixedVector expected;
    };
    // From column 6 the short gun (1 to 3 ahead, its own row) does not reach the ship at column 2; from 5 and 4 it
    // does. The enemy's own cell is always free for it.
    const Case cases[] = {
        {false, false, 5, FixedVector(6, 0, 1)}, {false, true, 5, FixedVector(6, 0, 1)},
        {true, false, 5, FixedVector(5, 0, 1)},  {true, true, 5, FixedVector(4, 0, 1)},
        {true, true, 3, FixedVector(5, 0, 1)},
    };
    // With the blocker at column 5 and only reach asked for, the enemy stops at 5 all the same,
    // being 3 from the ship. When the cell must be free too, it goes on to 4. With the blocker at
    // 3, cell 5 is free and is taken. Without the need to reach, it stays at 6.
    for (const Case& c : cases) {
        session.reset();
        AddShip(Unit(ShipId, 2, 1, 1000000, {GunId}));
        AddEnemy(EnemyId, c.blockerX, 1);
        auto ai =
            Machine(fmt::format(R"(<State name="Stop"><StopMoving shootableOnly="{}" parkableOnly="{}"/></State>)",
                                c.shootable, c.parkable));
        UnitLogic* enemy = AddAiEnemy(6, 1, ai);
        Frames(2);
        EXPECT_EQ(enemy->TargetPos, c.expected) << c.shootable << c.parkable << c.blockerX;
    }
}

TEST_F(AiActions, SkillCanCastAndABossFallingBack) {
    // An index outside the skills cannot cast; the ready skill can.
    for (auto [index, expected] : {std::pair{0, "Can"}, std::pair{3, "Cannot"}}) {
        session.reset();
        AddAiEnemy(5, 1,
                   Machine(fmt::format(R"(<State name="A"><SkillCanCast activeSkillIndex="{}" canCastEvent="Can"
              cannotCastEvent="Cannot"/><Transition event="Can" to="Can"/><Transition event="Cannot" to="Cannot"/></State>
            <State name="Can"/><State name="Cannot"/>)",
                                       index),
                           R"(<Event name="Can"/><Event name="Cannot"/>)"));
        Frames(2);
        EXPECT_EQ(State(), expected) << index;
    }
    // The cell behind is held: a mob stays, a boss falls back all the same when it still reaches from there.
    for (EnemyType type : {EnemyType::Mob, EnemyType::Boss}) {
        session.reset();
        // A copy, so the shared row stays as it is until Put replaces it. That must come before
        // the enemies are added, since they are made from the rows.
        Enemy row = *rows.Enemies.at(EnemyId);
        row.EnemyType = type;
        MemoryMaster::Put(rows.Enemies, row);
        AddShip(Unit(ShipId, 2, 1, 1000000, {GunId}));
        AddEnemy(EnemyId, 5, 1);
        // The cell behind is column 5, held by the other enemy. It is 3 from the ship, within
        // reach, so only the blocker can make the answer No.
        AddAiEnemy(4, 1,
                   Machine(R"(<State name="A"><CanTacticalBack trueEvent="Yes" falseEvent="No"/>
            <Transition event="Yes" to="Yes"/><Transition event="No" to="No"/></State><State name="Yes"/><State name="No"/>)",
                           R"(<Event name="Yes"/><Event name="No"/>)"));
        Frames(2);
        EXPECT_EQ(State(), type == EnemyType::Boss ? "Yes" : "No") << static_cast<int>(type);
    }
}

} // namespace
} // namespace zorvan
