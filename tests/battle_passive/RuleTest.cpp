/*
 * Builds passive skills from XML rules, runs them in small battles and checks what they do to the
 * units. A rule has a trigger, conditions and actions; many of the numbers in its attributes are
 * not values but positions in the skill's parameter list, which conditions can also rewrite. Most
 * tests let a battle event or an interval fire the rule, while the last fires its rules by hand.
 * The others cover the arithmetic, the checks on authored rules and the reading of values from
 * units and events without running a rule. Ten battle frames make a second.
 */
#include "SkillFixture.h"
#include "battle/passive/AttackModifierEffect.h"
#include "battle/passive/GPAction.h"
#include "battle/passive/GPCalc.h"
#include "battle/passive/GPValuePicker.h"
#include "battle/passive/GeneralPassive.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/UnitMethods.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zorvan {
namespace {

using Rules = SkillFixture;

// Returns the unit's first passive skill, still owned by the unit. A unit without one throws in
// at, and a skill of another type gives null.
GeneralPassive* Passive(UnitLogic* unit) {
    return dynamic_cast<GeneralPassive*>(unit->PassiveSkills.at(0).get());
}

// PercentageValue="0" points at the first parameter, 0.1, while TimeInterval="3" is plain seconds.
// The hurt ship has the lowest ratio, 850 of 1000. Two heals of 100 would bring it to 1050, so the
// second one has to stop at the maximum.
TEST_F(Rules, AnIntervalHealsTheLowestRatioAllyEveryThreeSecondsAndNeverAboveItsMaximum) {
    PlayerLogic* healer = AddSkillShip(0, 0, "", R"(<GeneralPassive>
        <ParamList><Param Value="0.1"/></ParamList>
        <TriggerList><GPTrigger TriggerType="TimeInterval" TimeInterval="3"><ActionList>
          <GPAction ActionType="HealHp" TargetType="LowestHpRatioThisSide" PercentageValue="0"/>
        </ActionList></GPTrigger></TriggerList></GeneralPassive>)");
    PlayerLogic* hurt = AddSkillShip(0, 2, "");
    hurt->Status->Hp.Set(FixedPoint(850));
    std::vector<int> healed;
    hurt->HealSubject.Subscribe([&](const HealInfoPtr&) { healed.push_back(Session().Clock.FramesPlayed()); });
    Frames(1);
    // The passive becomes active in the first frame, so the three seconds count from here: heals
    // are due 30 and 60 frames later, and the 61 frames that follow cover both.
    int activated = Session().Clock.FramesPlayed();
    Frames(61);
    EXPECT_EQ(healed, (std::vector<int>{activated + 30, activated + 60}));
    EXPECT_EQ(hurt->Status->Hp.Value(), hurt->Status->MaxHp.Value());
    (void)healer;
}

// AttrValue="0" and Duration="1" point at the parameters 0.1 and 1, while InitStack and MaxStack
// are plain counts. UpgradeByLevel doubles the first parameter at level 10, so four hits raise gun
// power by 0.2, 0.4, 0.6 and 0.6 there, and by 0.1, 0.2, 0.3 and 0.3 at level 0.
TEST_F(Rules, HitsStackGunPowerUpToThreeTimesAndTheLevelScalesIt) {
    struct Case {
        int level;
        double step;
    };
    for (Case c : {Case{0, 0.1}, Case{10, 0.2}}) {
        session.reset();
        PlayerLogic* ship = AddSkillShip(0, 1, "", R"(<GeneralPassive>
            <ParamList><Param Value="0.1" UpgradeByLevel="true"/><Param Value="1"/></ParamList>
            <TriggerList><GPTrigger TriggerType="CauseDamage">
              <ConditionList><GPCondition ConditionType="FilterDamageInfo" DamageInfoFilter="Hit"/></ConditionList>
              <ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="21" AttrValue="0" HasDuration="true"
                  Duration="1" Stackable="true" InitStack="1" MaxStack="3"/></ActionList>
            </GPTrigger></TriggerList></GeneralPassive>)",
                                         ShipType::BB, c.level);
        UnitLogic* enemy = AddEnemy(EnemyId, 5, 1);
        Frames(1);
        // The ship's own guns stay silent; only the hits below count.
        ship->SetGCD(FixedPoint(100), true);
        UnitStatus::Item& gun = *ship->Status->GunPower;
        const FixedPoint before = gun.GetModifier();
        std::vector<double> raised;
        for (int i = 0; i < 4; ++i) {
            auto procedure = AttackInfo::NewProcedure();
            procedure->SetSource(ship).SetTarget(enemy).SetDamageType(DamageType::Special).SetPower(100);
            // No delay and a hit decided beforehand: the rule has fired when Apply returns, and
            // the modifier can be read without a frame in between.
            procedure->SetDelay(0).SetIsHit(true);
            procedure->Apply();
            raised.push_back((gun.GetModifier() - before).ToDouble());
        }
        for (int i = 0; i < 4; ++i) {
            // The count of stacks stops at 3, so the fourth hit expects the same value as the
            // third.
            EXPECT_NEAR(raised[i], c.step * std::min(i + 1, 3), 1e-6) << c.level << " " << i;
        }
        // All three stacks go exactly a second after the last hit renewed them.
        Frames(9);
        EXPECT_NEAR((gun.GetModifier() - before).ToDouble(), 3 * c.step, 1e-6);
        Frames(1);
        EXPECT_EQ(gun.GetModifier(), before);
    }
}

// The threshold is parameter 0, 0.3, and the dodge bonus parameter 1, 0.25. The condition is
// looked at only when damage is taken. Raising the health does nothing by itself; the next hit
// finds the condition failed, and CancelIfConditionFailed then removes the bonus.
TEST_F(Rules, ABuffBelowAThresholdGoesOffAtTheFirstEventAfterAHeal) {
    PlayerLogic* ship = AddSkillShip(0, 1, "", R"(<GeneralPassive>
        <ParamList><Param Value="0.3"/><Param Value="0.25"/></ParamList>
        <TriggerList><GPTrigger TriggerType="TakeDamage" CancelIfConditionFailed="true">
          <ConditionList><GPCondition ConditionType="HpPercentage" ComparisonType="LessThan" ComparisonValue="0"/></ConditionList>
          <ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="61" AttrValue="1"/></ActionList>
        </GPTrigger></TriggerList></GeneralPassive>)");
    UnitLogic* enemy = AddEnemy(EnemyId, 5, 1);
    Frames(1);
    FixedPoint dodge = ship->Status->DodgeRate->Final();
    auto hit = [&] {
        auto procedure = AttackInfo::NewProcedure();
        // Power 1 against 1000 health fires the trigger without carrying the ratio over the
        // threshold; the health set by hand decides the outcome.
        procedure->SetSource(enemy).SetTarget(ship).SetDamageType(DamageType::Special).SetPower(1).SetDelay(0);
        procedure->Apply();
    };
    hit();
    EXPECT_EQ(ship->Status->DodgeRate->Final(), dodge);
    // 200 of 1000 is 0.2, below 0.3.
    ship->Status->Hp.Set(FixedPoint(200));
    hit();
    EXPECT_EQ(ship->Status->DodgeRate->Final(), dodge + FixedPoint(25) / 100);
    ship->Status->Hp.Set(FixedPoint(900));
    hit();
    EXPECT_EQ(ship->Status->DodgeRate->Final(), dodge);
}

// The condition writes and the action reads the same parameter: UpdateParam="0" stores the count
// of ships after the calculations, and AttrValue="0" takes it from there. The calculations run in
// the order written. Five ships give 5 * 0.1 = 0.5, cut to 0.3; the other way round, 5 would be
// cut to 0.3 first and end at 0.03.
TEST_F(Rules, AParameterFollowsTheShipsStillAfloat) {
    PlayerLogic* ship = AddSkillShip(0, 1, "", R"(<GeneralPassive>
        <ParamList><Param Value="0"/></ParamList>
        <TriggerList><GPTrigger TriggerType="TimeInterval" TimeInterval="1">
          <ConditionList><GPCondition ConditionType="UpdateParam" UpdateParamType="PlayerShipAliveCount" UpdateParam="0">
            <Calculations><GPCalc Operator="Multiple" Num="0.1"/><GPCalc Operator="AtMost" Num="0.3"/></Calculations>
          </GPCondition></ConditionList>
          <ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="51" AttrValue="0"/></ActionList>
        </GPTrigger></TriggerList></GeneralPassive>)");
    std::vector<PlayerLogic*> others;
    for (int z : {0, 2}) {
        for (int x : {1, 2}) {
            others.push_back(AddSkillShip(x, z, ""));
        }
    }
    // One interval is ten frames; the extra two leave room for the activation and the first tick.
    Frames(12);
    GeneralPassive* skill = Passive(ship);
    EXPECT_NEAR(skill->ParamList()[0]->Value.ToDouble(), 0.3, 1e-6);
    EXPECT_EQ(skill->TriggerList[0].ConditionList[0].CalculationResult(), "0 ~ 5 => 0 ~ 0.3");
    others[0]->Dispose();
    others[1]->Dispose();
    others[2]->Dispose();
    // Another interval has to pass before the parameter is written again. Two ships are left, so
    // it becomes 2 * 0.1 = 0.2, now under the limit.
    Frames(10);
    EXPECT_NEAR(skill->ParamList()[0]->Value.ToDouble(), 0.2, 1e-6);
}

// Rule 0 fires on activation and applies rule 1, which applies rule 0 again. The second turn of
// rule 0 is still reported to observers, hence 0, 1, 0, but its action is refused and logged,
// which ends the chain.
TEST_F(Rules, RulesThatApplyEachOtherAreStoppedOnceAndTheBattleGoesOn) {
    PlayerLogic* ship = AddSkillShip(0, 1, "", R"(<GeneralPassive>
        <TriggerList>
          <GPTrigger TriggerType="Instant"><ActionList><GPAction ActionType="ApplyActions" TriggerIndex="1"/></ActionList></GPTrigger>
          <GPTrigger SubscribeOnActivate="false"><ActionList><GPAction ActionType="ApplyActions" TriggerIndex="0"/></ActionList></GPTrigger>
        </TriggerList></GeneralPassive>)");
    // The name appears in the error text compared below, so it has to be set before the rule
    // fires.
    ship->PassiveSkills[0]->Name = "Battle/Skill/Player/7";
    std::vector<int> fired;
    // Subscribed before the first frame, because the rule fires during it.
    Passive(ship)->ObserveTrigger().Subscribe([&](int index) { fired.push_back(index); });
    std::vector<std::string> errors;
    // The text is a view, so it is copied into the list. The sink refers to locals of this test
    // and has to be taken off before they go.
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    Frames(1);
    Log::SetSink(nullptr);
    expectedErrors = 1;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Applying loop detected. Skill[Battle/Skill/Player/7].Trigger[0].Action[0]");
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 0}));
    // More frames after the loop was stopped: the battle has to keep running, with the error
    // logged once.
    Frames(5);
}

TEST_F(Rules, CalculationsAndComparisons) {
    using O = CalcOperatorType;
    struct Case {
        O op;
        int op1;
        int op2;
        int expected;
    };
    // The first operand is the running value, the second the number of the step. The From forms
    // swap them: MinusFrom gives 2 - 5 = -3 and DivideFrom gives 6 / 2 = 3. AtMost takes the
    // smaller and AtLeast the larger of the two. In the last two cases the divisor is 0, once as
    // the step's number and once as the running value, and the running value comes back: 6 and 0.
    const Case cases[] = {{O::None, 5, 2, 5},       {O::Plus, 5, 2, 7},      {O::Minus, 5, 2, 3},
                          {O::MinusFrom, 5, 2, -3}, {O::Multiple, 5, 2, 10}, {O::Divide, 6, 2, 3},
                          {O::DivideFrom, 2, 6, 3}, {O::AtMost, 5, 2, 2},    {O::AtLeast, 5, 2, 5},
                          {O::Divide, 6, 0, 6},     {O::DivideFrom, 0, 6, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CalcOperatorTypeClass::Calc(c.op, c.op1, c.op2), FixedPoint(c.expected)) << EnumToString(c.op);
    }
    // The two divisions by zero are logged and keep the running value.
    expectedErrors = 2;
    EXPECT_TRUE(ComparisonTypeClass::Compare(ComparisonType::LessThanOrEqual, 1, 1));
    // A value outside the enumeration throws and does not count as a failed comparison.
    EXPECT_THROW(ComparisonTypeClass::Compare(static_cast<ComparisonType>(9), 1, 1), NotSupportedError);
}

// Each rule is the only one in its skill, so messages start with Trigger #0 and go down to the
// condition or action at fault. A null error marks a rule that has to pass.
TEST_F(Rules, TheAuthoringChecksNameTheFirstProblem) {
    struct Case {
        const char* rule;
        const char* error;
    };
    // The skill around each rule has a single parameter with the value 1. That is why
    // AttrValue="0" passes, since it points at that 1, while leaving AttrValue out is reported as
    // 0. InternalCooldown="5" is refused as too short, so it is not read as five seconds. A
    // trigger index of 3 lies beyond the list of one rule.
    const Case cases[] = {
        {R"(<GPTrigger TriggerType="TimeInterval" TimeInterval="0.05"/>)", "Trigger #0: Interval < 0.1"},
        {R"(<GPTrigger TriggerType="CauseAttack" ProbabilityTrigger="true"/>)", "Trigger #0: Probability <= 0"},
        {R"(<GPTrigger TriggerType="CauseAttack" HasInternalCooldown="true" InternalCooldown="5"/>)",
         "Trigger #0: InternalCooldown < 0.1"},
        {R"(<GPTrigger CancelIfConditionFailed="true"/>)", "Trigger #0: Empty ConditionList"},
        {R"(<GPTrigger TriggerType="CastSkill"><ConditionList><GPCondition ConditionType="FilterDamageInfo" DamageInfoFilter="Hit"/></ConditionList></GPTrigger>)",
         "Trigger #0: Condition #0: DamageInfo not supplied by trigger"},
        {R"(<GPTrigger TriggerType="CauseDamage"><ConditionList><GPCondition ConditionType="FilterShipType"/></ConditionList></GPTrigger>)",
         "Trigger #0: Condition #0: ShipTypeFilter == None"},
        {R"(<GPTrigger><ActionList><GPAction ActionType="BurningEffect" TargetType="Target"/></ActionList></GPTrigger>)",
         "Trigger #0: Action #0: Target, DamageInfo not supplied by trigger"},
        {R"(<GPTrigger><ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="21"/></ActionList></GPTrigger>)",
         "Trigger #0: Action #0: AttrValue == 0"},
        {R"(<GPTrigger><ActionList><GPAction ActionType="BoostSkillCooldown" SkillEnum="PassiveSkill1"/></ActionList></GPTrigger>)",
         "Trigger #0: Action #0: Cannot boost PassiveSkill"},
        {R"(<GPTrigger><ActionList><GPAction ActionType="ApplyActions" TriggerIndex="0"/></ActionList></GPTrigger>)",
         "Trigger #0: Action #0: Cannot subscribe or apply to self"},
        {R"(<GPTrigger><ActionList><GPAction ActionType="DisposeTrigger" TriggerIndex="3"/></ActionList></GPTrigger>)",
         "Trigger #0: Action #0: TriggerIndex >= TriggerList.Length"},
        {R"(<GPTrigger><ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="21" AttrValue="0" Stackable="true" InitStack="3" MaxStack="2"/></ActionList></GPTrigger>)",
         "Trigger #0: Action #0: InitStack > MaxStack"},
        {R"(<GPTrigger><ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="21" AttrValue="0"/></ActionList></GPTrigger>)",
         nullptr},
    };
    for (const Case& c : cases) {
        auto skill = Read<GeneralPassive>(
            std::string(R"(<GeneralPassive><ParamList><Param Value="1"/></ParamList><TriggerList>)") + c.rule +
            "</TriggerList></GeneralPassive>");
        ASSERT_TRUE(skill);
        // Runs before the check, which then sees the skill as this call leaves it.
        skill->OnBeforeSerialize();
        std::optional<std::string> error = skill->CheckError();
        // Both sides turn a missing error into the same word, so a problem found in the good rule,
        // or none found in a bad one, shows up as a plain difference of text.
        EXPECT_EQ(error.value_or("none"), c.error ? c.error : "none") << c.rule;
    }
}

// The numbers are chosen to tell the sources apart: health 700 against a maximum of 1000, and
// damage 123 against an attack power of 10. The attack runs from the enemy to the target, so the
// source and target of the event are other units than the self that owns the picker.
TEST_F(Rules, ValuePickersAndDamageBasesReadTheirUnitOrTheEvent) {
    PlayerLogic* self = AddSkillShip(0, 0, "");
    PlayerLogic* target = AddSkillShip(0, 2, "");
    UnitLogic* enemy = AddEnemy(EnemyId, 5, 1);
    target->Status->Hp.Set(FixedPoint(700));
    enemy->Status->GunPower->SetOrigin(FixedPoint(40));
    enemy->Status->GunPower->SetModifier(FixedPoint(2));
    enemy->Status->TorpedoPower->SetOrigin(FixedPoint(30));
    auto procedure = AttackInfo::NewProcedure();
    procedure->SetSource(enemy).SetTarget(target).SetDamageType(DamageType::Special).SetPower(10).SetIsHit(true);
    GPParam param;
    param.AttackInfo = procedure->CreateInfo();
    param.DamageInfo = std::make_shared<DamageInfo>(param.AttackInfo);
    param.DamageInfo->Damage = 123;
    const FixedPoint gun = enemy->Status->GunPower->Final();
    const FixedPoint torpedoOrigin = enemy->Status->TorpedoPower->Origin();
    // If the final value equalled the origin, a picker that read the wrong one would still pass.
    ASSERT_NE(gun, enemy->Status->GunPower->Origin());

    using S = SourceType;
    struct Case {
        S source;
        AttrType attr;
        ValueType value;
        FixedPoint expected;
        Requirement needs;
    };
    // The last column is what a trigger has to supply for the picker to work. Self needs nothing,
    // and each other source needs the part of the event it reads from. DamageInfoDamage takes the
    // damage itself and ignores the attribute, so MaxHp next to it still gives 123.
    const Case cases[] = {
        {S::Self, AttrType::MaxHp, ValueType::Final, FixedPoint(1000), Requirement::None},
        {S::Target, AttrType::Hp, ValueType::Final, FixedPoint(700), Requirement::Target},
        {S::AttackInfoSource, AttrType::GunPower, ValueType::Final, gun, Requirement::AttackInfo},
        {S::AttackInfoTarget, AttrType::MaxHp, ValueType::Final, FixedPoint(1000), Requirement::AttackInfo},
        {S::DamageInfoSource, AttrType::TorpedoPower, ValueType::Origin, torpedoOrigin, Requirement::DamageInfo},
        {S::DamageInfoTarget, AttrType::Hp, ValueType::Final, FixedPoint(700), Requirement::DamageInfo},
        {S::DamageInfoDamage, AttrType::MaxHp, ValueType::Final, FixedPoint(123), Requirement::DamageInfo},
        // Outside their tables: nothing to read.
        {static_cast<S>(5), AttrType::MaxHp, ValueType::Final, FixedPoint::Zero, Requirement::None},
        {S::Self, AttrType::GunPower, static_cast<ValueType>(7), FixedPoint::Zero, Requirement::None},
    };
    for (const Case& c : cases) {
        GPValuePicker picker{c.source, c.attr, c.value};
        EXPECT_EQ(picker.GetValue(self, target, param), c.expected) << EnumToString(c.source);
        EXPECT_EQ(picker.Require(), c.needs) << EnumToString(c.source);
    }
    // A unit source with the unit missing from the event reads 0.
    EXPECT_EQ((GPValuePicker{S::Target, AttrType::Hp, ValueType::Final}.GetValue(self, nullptr, param)),
              FixedPoint::Zero);

    EXPECT_EQ(DamageBaseTypeClass::GetDamage(DamageBaseType::OriginalDamage, param.DamageInfo.get()), FixedPoint(123));
    EXPECT_EQ(DamageBaseTypeClass::GetDamage(DamageBaseType::SourceGunPower, param.DamageInfo.get()), gun);
    // Unlike the picker, which reads 0 for an unknown source, an unknown damage base throws.
    EXPECT_THROW(DamageBaseTypeClass::GetDamage(static_cast<DamageBaseType>(3), param.DamageInfo.get()),
                 NotSupportedError);
}

// No rule here subscribes on activation, so each one acts only when the test applies it. Attribute
// numbers point into the parameter list: 0 is 0.5, 1 is 2, 2 is 1, 3 is 0 and 4 is 0.25. The rules
// share one owner, so the order of the sections matters where effects are picked by position.
TEST_F(Rules, TheSwitchesOfAnActionReachItsTargetsAndItsEffects) {
    // Rule 0: a modifier with every switch the ship content leaves off; 1 and 2: buffs that are and are not undone
    // with their rule; 3: a lifetime not renewed; 4: a skill cooldown boost on the initial cooldown; 5: a calculation
    // that reads a parameter.
    PlayerLogic* owner =
        AddSkillShip(0, 0, R"(<TorpedoSkill InitialCooldown="4" DefaultCooldown="10"/>)", R"(<GeneralPassive>
        <ParamList><Param Value="0.5"/><Param Value="2"/><Param Value="1"/><Param Value="0"/><Param Value="0.25"/></ParamList>
        <TriggerList>
          <GPTrigger SubscribeOnActivate="false"><ActionList><GPAction ActionType="CauseAttackModifierEffect"
              FilterFleet="true" FleetFilter="30" FilterEnemy="true" EnemyFilter="16" FilterArmorType="true"
              ArmorTypeFilter="8" ModifyHitRate="true" HitRateModifier="0" ModifyCritMultiplier="true"
              CritMultiplierModifier="1"/></ActionList></GPTrigger>
          <GPTrigger SubscribeOnActivate="false"><ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="51"
              AttrValue="0" CancelOnDisposeTrigger="true"/></ActionList></GPTrigger>
          <GPTrigger SubscribeOnActivate="false"><ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="61"
              AttrValue="0"/></ActionList></GPTrigger>
          <GPTrigger SubscribeOnActivate="false"><ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="21"
              AttrValue="0" HasDuration="true" Duration="1" Refreshable="false"/></ActionList></GPTrigger>
          <GPTrigger SubscribeOnActivate="false"><ActionList><GPAction ActionType="BoostSkillCooldown"
              SkillEnum="ActiveSkill1" PercentageValue="4" BaseOnInitialCooldown="true"/></ActionList></GPTrigger>
          <GPTrigger SubscribeOnActivate="false">
            <ConditionList><GPCondition ConditionType="UpdateParam" UpdateParamType="PlayerShipAliveCount" UpdateParam="3">
              <Calculations><GPCalc Operator="Plus" UseParam="true" Param="1"/></Calculations></GPCondition></ConditionList>
            <ActionList><GPAction ActionType="UnitAttrEffect" UnitAttr="51" AttrValue="3"/></ActionList></GPTrigger>
        </TriggerList></GeneralPassive>)");
    PlayerLogic* heavy = AddSkillShip(0, 1, "");
    PlayerLogic* light = AddSkillShip(0, 2, "");
    Frames(1);
    heavy->Status->Fleet = FleetType::Fleet2;
    heavy->Status->ArmorType = ArmorType::Heavy;
    light->Status->Fleet = FleetType::Fleet1;
    light->Status->ArmorType = ArmorType::Light;
    GeneralPassive* skill = Passive(owner);
    auto& rules = skill->TriggerList;

    // The target filters of the units of the owner's side.
    struct Filter {
        void (*set)(GPAction&);
        std::vector<UnitLogic*> expected;
    };
    const Filter filters[] = {
        {[](GPAction&) {}, {owner, heavy, light}},
        {[](GPAction& a) {
             a.FilterTargetFleet = true;
             a.TargetFleetFilter = FleetTypeFlag::Fleet2;
         },
         {heavy}},
        {[](GPAction& a) {
             a.FilterTargetArmorType = true;
             // 10 is 8 + 2, two armor types at once. The 8 is Heavy, as the modifier check further
             // down confirms, and the 2 lets the light ship in.
             a.TargetArmorTypeFilter = static_cast<ArmorTypeFlag>(10);
         },
         {heavy, light}},
        // Player ships have no enemy rank: only the bit of "not applicable" lets them through.
        {[](GPAction& a) {
             a.FilterTargetEnemy = true;
             a.TargetEnemyFilter = EnemyTypeFlag::Boss;
         },
         {}},
        {[](GPAction& a) {
             a.FilterTargetEnemy = true;
             a.TargetEnemyFilter = static_cast<EnemyTypeFlag>(1);
         },
         {owner, heavy, light}},
    };
    for (const Filter& filter : filters) {
        // A copy, so that no filter stays on the rule or reaches the next round. The rule's own
        // FilterFleet, FilterEnemy and FilterArmorType are on in it, yet the first entry still
        // reaches all three ships: those limit the attacks that the modifier works on, while the
        // FilterTarget switches limit the units that receive it.
        GPAction action = rules[0].ActionList[0];
        filter.set(action);
        EXPECT_EQ(ActionTargetTypeClass::AllThisSide(action, GPParam{}), filter.expected);
    }

    // The modifier's switches that are on are set on its effect, the others stay unset.
    rules[0].ApplyActions(nullptr);
    // Taken by position, so this rule has to be applied before the others add effects to the
    // owner.
    auto modifier = std::dynamic_pointer_cast<CauseAttackModifierEffect>(owner->Effect->Effects().at(0));
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->FleetTypeFlag, FleetTypeFlag::AllFleet);
    EXPECT_EQ(modifier->EnemyTypeFlag, EnemyTypeFlag::Boss);
    EXPECT_EQ(modifier->ArmorTypeFlag, ArmorTypeFlag::Heavy);
    // Parameter 0 gives the 0.5 and parameter 1 the 2 of the next check.
    EXPECT_EQ(modifier->HitRateModifier, FixedPoint::Half);
    EXPECT_EQ(modifier->CritMultiplierModifier, FixedPoint(2));
    // Tests for presence, not for zero: a modifier set to 0 would count as set.
    EXPECT_FALSE(modifier->ShipTypeFlag || modifier->DamageTypeFlag || modifier->PowerModifier ||
                 modifier->CritRateModifier);

    // Disposing a rule undoes only what its actions were asked to undo.
    const FixedPoint hit = owner->Status->HitRate->Final();
    const FixedPoint dodge = owner->Status->DodgeRate->Final();
    rules[1].ApplyActions(nullptr);
    rules[2].ApplyActions(nullptr);
    // Both rules are disposed, but only the first has CancelOnDisposeTrigger. Its 0.5 of hit rate
    // goes, while the 0.5 of dodge rate from the other stays.
    rules[1].DisposeTrigger();
    rules[2].DisposeTrigger();
    EXPECT_EQ(owner->Status->HitRate->Final(), hit);
    EXPECT_EQ(owner->Status->DodgeRate->Final(), dodge + FixedPoint::Half);

    // Without `Refreshable` a re-application keeps the first expiry.
    rules[3].ApplyActions(nullptr);
    // The newest effect is at the back. Its duration is parameter 1, two seconds or 20 frames, so
    // it is still running when the rule is applied again three frames later. A renewed lifetime
    // would show as a later expiry.
    auto timed = std::dynamic_pointer_cast<ContinuousEffect>(owner->Effect->Effects().back());
    std::optional<FixedPoint> expiry = timed->Expiration();
    Frames(3);
    rules[3].ApplyActions(nullptr);
    EXPECT_EQ(timed->Expiration(), expiry);

    // A quarter of the initial 4 s, not of the final 10 s.
    auto* torpedo = dynamic_cast<ActiveSkill*>(owner->ActiveSkills.at(0).get());
    // Parameter 4 is 0.25, and 0.25 * 4 = 1 takes the cooldown from 6 to 5. Based on the final 10
    // it would take off 2.5 and leave 3.5.
    torpedo->SetCooldown(FixedPoint(6), true);
    rules[4].ApplyActions(nullptr);
    EXPECT_EQ(torpedo->CurrentCooldown(), FixedPoint(5));

    // Three ships afloat plus the parameter of 2.
    EXPECT_TRUE(rules[5].PassCondition(*GPParam::Default()));
    EXPECT_EQ(skill->ParamList()[3]->Value, FixedPoint(3) + FixedPoint(2));
}

} // namespace
} // namespace zorvan
