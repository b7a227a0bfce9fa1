/*
 * Decides whether an event passes one condition of a trigger. Pass picks the test function for the
 * condition type, resolves the unit to be tested from the target type, and hands both the event
 * and the unit to that function. Tests answer false when the unit or record they need is absent.
 * One type, UpdateParam, also writes: it runs a value through the calculation chain and stores the
 * result in a skill parameter. The requirement methods and CheckError describe the same choices
 * statically, so they have to stay in step with the tests.
 */
#include "battle/passive/GPCondition.h"

#include "battle/lockstep/LsManager.h"
#include "battle/passive/GPTrigger.h"
#include "battle/passive/GeneralPassive.h"
#include "battle/passive/TriggerTypeClass.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"
#include "data/model/ShipTypeClass.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

// Sets the link that Owner and Skill go through. Until it has run both return null, so a condition
// on Self has no unit to test and a relation test fails.
void GPCondition::OnAwake(GPTrigger* trigger, int index) {
    Trigger = trigger;
    Index = index;
}

// The list receives addresses of this condition's own members and of the elements of Calculations,
// so they hold only while the condition and those elements stay where they are. A step's parameter
// is listed even when the step uses its plain number.
void GPCondition::LoadSelector(std::vector<Selector*>& list) {
    list.push_back(&ComparisonValue);
    list.push_back(&UpdateParam);
    for (GPCalc& step : Calculations) {
        list.push_back(&step.Param);
    }
}

UnitLogic* GPCondition::Owner() const {
    return Trigger ? Trigger->Owner() : nullptr;
}

GeneralPassive* GPCondition::Skill() const {
    return Trigger ? Trigger->Skill : nullptr;
}

// Marks the types whose test reads the event's records or the battle's state instead of a unit.
// GetTarget and TargetRequire both rely on it: for these types the authored TargetType has no
// effect, neither on the unit passed nor on what the trigger must supply.
bool GPCondition::IgnoresTargetType() const {
    switch (ConditionType) {
    case ConditionType::FilterAttackInfo:
    case ConditionType::FilterAttackInfoDamageType:
    case ConditionType::FilterAttackInfoWeaponType:
    case ConditionType::FilterDamageInfo:
    case ConditionType::FilterDamageInfoDamageType:
    case ConditionType::FilterDamageInfoWeaponType:
    case ConditionType::FilterTorpedoDamageType:
    case ConditionType::TeamHasAnyShip:
    case ConditionType::IsSurpriseAttack:
    case ConditionType::IsNotSurpriseAttack:
    case ConditionType::InSurpriseAttacking:
    case ConditionType::NotInSurpriseAttacking:
        return true;
    case ConditionType::UpdateParam:
        // Whether a unit matters here depends on which value is read, so the answer is left to the
        // parameter type.
        return !UpdateParamTypeClass::RequireTarget(UpdateParamType);
    default:
        return false;
    }
}

// Null is a normal result: the type ignores targets, the event lacks the record, or the record
// names no unit. The unit tests turn that null into a failed condition.
UnitLogic* GPCondition::GetTarget(const GPParam& param) const {
    if (IgnoresTargetType()) {
        return nullptr;
    }
    switch (TargetType) {
    case ConditionTargetType::Self:
        return Owner();
    case ConditionTargetType::Target:
        return param.Target;
    case ConditionTargetType::AttackInfoSource:
        // The record is checked first because an event need not carry one; without it there is no
        // unit to test.
        return param.AttackInfo ? param.AttackInfo->Source : nullptr;
    case ConditionTargetType::AttackInfoTarget:
        return param.AttackInfo ? param.AttackInfo->Target : nullptr;
    case ConditionTargetType::DamageInfoSource:
        return param.DamageInfo ? param.DamageInfo->Source() : nullptr;
    case ConditionTargetType::DamageInfoTarget:
        return param.DamageInfo ? param.DamageInfo->Target() : nullptr;
    }
    throw NotSupportedError(Util::Dump("ConditionTargetType", TargetType));
}

// Not a pure query: for UpdateParam a pass changes the parameter and the remembered value, so an
// extra call can alter what later calls return. Throws for a condition type or a target type
// outside the tables.
bool GPCondition::Pass(const GPParam& param) {
    ConditionTypeClass::PassFunc test = ConditionTypeClass::ToPassFunc(ConditionType);
    return test(*this, param, GetTarget(param));
}

// Names the event record that the test itself reads, apart from any record needed to find the
// unit.
Requirement GPCondition::ConditionRequire() const {
    switch (ConditionType) {
    case ConditionType::FilterAttackInfo:
    case ConditionType::FilterAttackInfoDamageType:
    case ConditionType::FilterAttackInfoWeaponType:
        return Requirement::AttackInfo;
    case ConditionType::FilterDamageInfo:
    case ConditionType::FilterDamageInfoDamageType:
    case ConditionType::FilterDamageInfoWeaponType:
        return Requirement::DamageInfo;
    case ConditionType::FilterTorpedoDamageType:
        return Requirement::Torpedo;
    default:
        return Requirement::None;
    }
}

// Names what the trigger must supply for GetTarget to find the unit. Self comes from the owner and
// needs nothing from the event.
Requirement GPCondition::TargetRequire() const {
    if (IgnoresTargetType()) {
        return Requirement::None;
    }
    switch (TargetType) {
    case ConditionTargetType::AttackInfoSource:
    case ConditionTargetType::AttackInfoTarget:
        return Requirement::AttackInfo;
    case ConditionTargetType::DamageInfoSource:
    case ConditionTargetType::DamageInfoTarget:
        return Requirement::DamageInfo;
    case ConditionTargetType::Target:
        return Requirement::Target;
    default:
        return Requirement::None;
    }
}

// Joins both needs: HpPercentage on DamageInfoTarget needs DamageInfo only to find its unit, while
// FilterDamageInfo needs it for the test and ignores the target type.
Requirement GPCondition::Require() const {
    return ConditionRequire() | TargetRequire();
}

// Steps run strictly in list order without operator precedence: 3 through Plus 1 and then Multiple
// 2 gives 8, not 5. An empty list returns the value unchanged.
FixedPoint GPCondition::RunCalculations(FixedPoint value) const {
    for (const GPCalc& step : Calculations) {
        value = step.Calc(value);
    }
    return value;
}

// Reports one problem at a time. A record the trigger does not supply comes first, because without
// it the condition could not do its work however its filter is set.
std::optional<std::string> GPCondition::CheckError(Requirement supplied) const {
    if (Requirement missing = Missing(Require(), supplied); missing != Requirement::None) {
        return RequirementText(missing) + " not supplied by trigger";
    }
    // Takes any of the filter enums, and treats the numeric value 0 as nothing selected.
    auto none = [](auto value) { return static_cast<int64_t>(value) == 0; };
    switch (ConditionType) {
    case ConditionType::FilterPosition:
        return none(PositionFilter) ? std::optional<std::string>("PositionFilter == None") : std::nullopt;
    case ConditionType::FilterShipType:
        return none(ShipTypeFilter) ? std::optional<std::string>("ShipTypeFilter == None") : std::nullopt;
    case ConditionType::FilterArmorType:
        return none(ArmorTypeFilter) ? std::optional<std::string>("ArmorTypeFilter == None") : std::nullopt;
    case ConditionType::FilterFleet:
        return none(FleetFilter) ? std::optional<std::string>("FleetFilter == None") : std::nullopt;
    case ConditionType::FilterEnemy:
        return none(EnemyFilter) ? std::optional<std::string>("EnemyFilter == None") : std::nullopt;
    case ConditionType::FilterRelation:
        return none(RelationFilter) ? std::optional<std::string>("RelationFilter == None") : std::nullopt;
    case ConditionType::FilterAttackInfo:
        return none(AttackInfoFilter) ? std::optional<std::string>("AttackInfoFilter == None") : std::nullopt;
    case ConditionType::FilterAttackInfoDamageType:
    case ConditionType::FilterDamageInfoDamageType:
    case ConditionType::FilterTorpedoDamageType:
        return none(DamageTypeFilter) ? std::optional<std::string>("DamageTypeFilter == None") : std::nullopt;
    case ConditionType::FilterAttackInfoWeaponType:
    case ConditionType::FilterDamageInfoWeaponType:
        return none(WeaponTypeFilter) ? std::optional<std::string>("WeaponTypeFilter == None") : std::nullopt;
    case ConditionType::FilterDamageInfo:
        return none(DamageInfoFilter) ? std::optional<std::string>("DamageInfoFilter == None") : std::nullopt;
    case ConditionType::HasEffectGroup:
        return none(EffectGroup) ? std::optional<std::string>("EffectGroup == None") : std::nullopt;
    case ConditionType::UpdateParam:
        if (UpdateParamType == zorvan::UpdateParamType::None) {
            return "UpdateParamType == None";
        }
        // Without a parameter the result of the chain would have nowhere to go; UpdateParamTest
        // would still pass but store nothing.
        if (!UpdateParam.GetParam()) {
            return "UpdateParam == null";
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Shows authors what the chain does to the two ends of the value's range. Only the ends are
// calculated and they are not sorted, so a range of 0 to 1 through MinusFrom 1 is shown as 1 to 0.
// A chain that peaks between the ends does not show that peak.
std::string GPCondition::CalculationResult() const {
    auto bound = UpdateParamTypeClass::GetBound(UpdateParamType);
    if (!bound) {
        return "Not Defined";
    }
    return fmt::format("{} ~ {} => {} ~ {}", FormatThousandths(bound->first), FormatThousandths(bound->second),
                       FormatThousandths(RunCalculations(bound->first)),
                       FormatThousandths(RunCalculations(bound->second)));
}

// Trigger, Index and LastParamValue are not registered: the first two are set in OnAwake and the
// last while the condition is being tested.
void GPCondition::Reflect(TypeBuilder<GPCondition>& type) {
    type.Field("ConditionType", &GPCondition::ConditionType)
        .Field("UpdateParam", &GPCondition::UpdateParam)
        .Field("FailIfNotChanged", &GPCondition::FailIfNotChanged)
        .Field("UpdateParamType", &GPCondition::UpdateParamType)
        .Field("TargetType", &GPCondition::TargetType)
        .Field("ExcludeSelf", &GPCondition::ExcludeSelf)
        .Field("PositionFilter", &GPCondition::PositionFilter)
        .Field("ShipTypeFilter", &GPCondition::ShipTypeFilter)
        .Field("ArmorTypeFilter", &GPCondition::ArmorTypeFilter)
        .Field("FleetFilter", &GPCondition::FleetFilter)
        .Field("EnemyFilter", &GPCondition::EnemyFilter)
        .Field("RelationFilter", &GPCondition::RelationFilter)
        .Field("AttackInfoFilter", &GPCondition::AttackInfoFilter)
        .Field("DamageInfoFilter", &GPCondition::DamageInfoFilter)
        .Field("DamageTypeFilter", &GPCondition::DamageTypeFilter)
        .Field("WeaponTypeFilter", &GPCondition::WeaponTypeFilter)
        .Field("EffectGroup", &GPCondition::EffectGroup)
        .Field("ComparisonType", &GPCondition::ComparisonType)
        .Field("ComparisonValue", &GPCondition::ComparisonValue)
        .Field("RequireShipIsAlive", &GPCondition::RequireShipIsAlive)
        .Field("IdList", &GPCondition::IdList)
        .Field("Calculations", &GPCondition::Calculations);
}

namespace {

// A unit test without its unit (a targetless attack's target, say) fails.
bool Moving(GPCondition&, const GPParam&, UnitLogic* unit) {
    return unit && unit->IsMoving;
}
bool NotMoving(GPCondition&, const GPParam&, UnitLogic* unit) {
    // Only the property is negated, not the whole test: with no unit both this and Moving fail.
    return unit && !unit->IsMoving;
}
bool Leader(GPCondition&, const GPParam&, UnitLogic* unit) {
    return unit && IsLeader(unit);
}
bool NotLeader(GPCondition&, const GPParam&, UnitLogic* unit) {
    return unit && !IsLeader(unit);
}
bool Position(GPCondition& c, const GPParam&, UnitLogic* unit) {
    return unit && PositionParamClass::Contains(c.PositionFilter, *unit);
}
bool ShipTypeTest(GPCondition& c, const GPParam&, UnitLogic* unit) {
    // The unit's single type is turned into a flag so that it can be matched against a filter that
    // may hold several. Status is checked first because the type is read from it; a unit without
    // one fails.
    return unit && unit->Status && HoldsBits(c.ShipTypeFilter, ShipTypeClass::ToFlag(unit->Status->ShipType));
}
bool ArmorTypeTest(GPCondition& c, const GPParam&, UnitLogic* unit) {
    return unit && unit->Status && HoldsBits(c.ArmorTypeFilter, ArmorTypeClass::ToFlag(unit->Status->ArmorType));
}
bool FleetTest(GPCondition& c, const GPParam&, UnitLogic* unit) {
    return unit && unit->Status && HoldsBits(c.FleetFilter, FleetTypeClass::ToFlag(unit->Status->Fleet));
}
bool EnemyTest(GPCondition& c, const GPParam&, UnitLogic* unit) {
    return unit && unit->Status && HoldsBits(c.EnemyFilter, EnemyTypeClass::ToFlag(unit->Status->EnemyType));
}
bool RelationTest(GPCondition& c, const GPParam&, UnitLogic* unit) {
    // The relation is taken from the owner's side towards the tested unit, so the argument order
    // matters. Without an owner there is nothing to relate to and the test fails.
    UnitLogic* owner = c.Owner();
    return unit && owner && HoldsBits(c.RelationFilter, RelationTo(*owner, *unit));
}
// An absent attack or weapon reads as None instead of failing, so the caller's filter still
// decides the outcome. This also lets DamageWeaponType pass the attack of a damage record that has
// none.
WeaponType WeaponTypeOf(const AttackInfo* attack) {
    return attack && attack->Weapon ? attack->Weapon->Type : WeaponType::None;
}
bool AttackFilter(GPCondition& c, const GPParam& p, UnitLogic*) {
    return p.AttackInfo && AttackInfoFilterClass::Filter(c.AttackInfoFilter, *p.AttackInfo);
}
bool AttackDamageType(GPCondition& c, const GPParam& p, UnitLogic*) {
    return p.AttackInfo && HoldsBits(c.DamageTypeFilter, DamageTypeClass::ToFlag(p.AttackInfo->DamageType));
}
bool AttackWeaponType(GPCondition& c, const GPParam& p, UnitLogic*) {
    return p.AttackInfo && HoldsBits(c.WeaponTypeFilter, WeaponTypeClass::ToFlag(WeaponTypeOf(p.AttackInfo.get())));
}
bool DamageFilter(GPCondition& c, const GPParam& p, UnitLogic*) {
    return p.DamageInfo && DamageInfoFilterClass::Filter(c.DamageInfoFilter, *p.DamageInfo);
}
bool DamageDamageType(GPCondition& c, const GPParam& p, UnitLogic*) {
    return p.DamageInfo && HoldsBits(c.DamageTypeFilter, DamageTypeClass::ToFlag(p.DamageInfo->DamageType()));
}
bool DamageWeaponType(GPCondition& c, const GPParam& p, UnitLogic*) {
    return p.DamageInfo &&
           HoldsBits(c.WeaponTypeFilter, WeaponTypeClass::ToFlag(WeaponTypeOf(p.DamageInfo->AttackInfo.get())));
}
bool EffectGroupTest(GPCondition& c, const GPParam&, UnitLogic* unit) {
    return unit && unit->Effect && unit->Effect->Has(c.EffectGroup);
}
bool TorpedoDamageType(GPCondition& c, const GPParam& p, UnitLogic*) {
    // The damage type comes from the torpedo's Procedure, so this test needs neither an attack nor
    // a damage record.
    return p.Torpedo && HoldsBits(c.DamageTypeFilter, DamageTypeClass::ToFlag(p.Torpedo->Procedure->DamageType()));
}
bool HpPercentageTest(GPCondition& c, const GPParam&, UnitLogic* unit) {
    if (!unit || !unit->Status) {
        return false;
    }
    // ComparisonValue is a fraction of the maximum, not a count of hit points: with a maximum of
    // 200 and a value of 0.3 the bound is 60, so 50 hit points pass LessThan. Scaling the maximum
    // avoids a division, which a maximum of 0 would break.
    FixedPoint bound = unit->Status->MaxHp.Value() * c.ComparisonValue.GetValue();
    return ComparisonTypeClass::Compare(c.ComparisonType, unit->Status->Hp.Value(), bound);
}
bool SkillReady(GPCondition&, const GPParam&, UnitLogic* unit) {
    ActiveSkill* skill = unit ? unit->DefaultActiveSkill() : nullptr;
    return skill && skill->IsCooldownReady();
}
bool SkillNotReady(GPCondition&, const GPParam&, UnitLogic* unit) {
    ActiveSkill* skill = unit ? unit->DefaultActiveSkill() : nullptr;
    // A unit without a default active skill is neither ready nor not ready: it fails both tests.
    return skill && !skill->IsCooldownReady();
}
bool TeamHasAnyShip(GPCondition& c, const GPParam&, UnitLogic*) {
    GameManagerInstance* manager = GameManager::Instance();
    if (!manager) {
        return false;
    }
    // One listed ship is enough. With RequireShipIsAlive set, dead units are skipped before their
    // id is looked at; otherwise a sunk ship still counts. An empty IdList matches no ship.
    for (PlayerLogic* unit : manager->PlayerCache) {
        if (c.RequireShipIsAlive && !IsAlive(unit)) {
            continue;
        }
        if (unit->Status && std::find(c.IdList.begin(), c.IdList.end(), unit->Status->ShipId) != c.IdList.end()) {
            return true;
        }
    }
    return false;
}
bool SurpriseAttack(GPCondition&, const GPParam&, UnitLogic*) {
    return GameManager::IsSurpriseAttack();
}
bool NotSurpriseAttack(GPCondition&, const GPParam&, UnitLogic*) {
    // The surprise tests read battle-wide state, so unlike the negated unit tests this is the
    // exact opposite of its counterpart.
    return !GameManager::IsSurpriseAttack();
}
bool InSurprise(GPCondition&, const GPParam&, UnitLogic*) {
    return GameManager::InSurpriseAttacking();
}
bool NotInSurprise(GPCondition&, const GPParam&, UnitLogic*) {
    return !GameManager::InSurpriseAttacking();
}
// Reads the value, decides whether it counts as new, then remembers it and writes the calculated
// result. A failure at either check leaves both the parameter and the remembered value as they
// were.
bool UpdateParamTest(GPCondition& c, const GPParam& p, UnitLogic* unit) {
    std::optional<FixedPoint> value = UpdateParamTypeClass::GetValue(c.UpdateParamType, c, p, unit);
    if (!value) {
        return false;
    }
    // The raw value is compared, not the calculated one: 6 and then 7 count as a change even if
    // AtMost 5 turns both into 5. The first value ever read passes, since nothing is remembered
    // yet. Without FailIfNotChanged a repeated value passes and is written again.
    if (c.LastParamValue && *c.LastParamValue == *value && c.FailIfNotChanged) {
        return false;
    }
    c.LastParamValue = value;
    if (std::shared_ptr<Param> param = c.UpdateParam.GetParam()) {
        // The chain runs anew on every pass, so steps that take their operand from a parameter use
        // its current value.
        param->Value = c.RunCalculations(*value);
    }
    return true;
}

} // namespace

// A new condition type needs a case here. If its test uses no unit it also belongs in
// IgnoresTargetType, if it reads an event record in ConditionRequire, and if it has a filter that
// must not be empty in CheckError.
ConditionTypeClass::PassFunc ConditionTypeClass::ToPassFunc(zorvan::ConditionType type) {
    switch (type) {
    case ConditionType::IsMoving:
        return &Moving;
    case ConditionType::IsNotMoving:
        return &NotMoving;
    case ConditionType::IsLeader:
        return &Leader;
    case ConditionType::IsNotLeader:
        return &NotLeader;
    case ConditionType::FilterPosition:
        return &Position;
    case ConditionType::FilterShipType:
        return &ShipTypeTest;
    case ConditionType::FilterArmorType:
        return &ArmorTypeTest;
    case ConditionType::FilterFleet:
        return &FleetTest;
    case ConditionType::FilterEnemy:
        return &EnemyTest;
    case ConditionType::FilterRelation:
        return &RelationTest;
    case ConditionType::FilterAttackInfo:
        return &AttackFilter;
    case ConditionType::FilterAttackInfoDamageType:
        return &AttackDamageType;
    case ConditionType::FilterAttackInfoWeaponType:
        return &AttackWeaponType;
    case ConditionType::FilterDamageInfo:
        return &DamageFilter;
    case ConditionType::FilterDamageInfoDamageType:
        return &DamageDamageType;
    case ConditionType::FilterDamageInfoWeaponType:
        return &DamageWeaponType;
    case ConditionType::HasEffectGroup:
        return &EffectGroupTest;
    case ConditionType::FilterTorpedoDamageType:
        return &TorpedoDamageType;
    case ConditionType::HpPercentage:
        return &HpPercentageTest;
    case ConditionType::ActiveSkillIsReady:
        return &SkillReady;
    case ConditionType::ActiveSkillIsNotReady:
        return &SkillNotReady;
    case ConditionType::TeamHasAnyShip:
        return &TeamHasAnyShip;
    case ConditionType::IsSurpriseAttack:
        return &SurpriseAttack;
    case ConditionType::IsNotSurpriseAttack:
        return &NotSurpriseAttack;
    case ConditionType::InSurpriseAttacking:
        return &InSurprise;
    case ConditionType::NotInSurpriseAttacking:
        return &NotInSurprise;
    case ConditionType::UpdateParam:
        return &UpdateParamTest;
    }
    // Reached for a value outside the enum's cases, such as a bad number in authored data; the
    // condition then throws instead of silently passing or failing.
    throw NotSupportedError(Util::Dump("ConditionType", type));
}

} // namespace zorvan
