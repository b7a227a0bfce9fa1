#pragma once

#include "battle/passive/GPCalc.h"
#include "battle/passive/GPEnums.h"
#include "battle/passive/GPParam.h"
#include "battle/skills/PositionParam.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BattleTypeFlags.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/Effect.h"
#include "battle/units/UnitSide.h"
#include "battle/units/WeaponLogic.h"
#include "data/ShipType.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class GPTrigger;
class GeneralPassive;

/// One condition of a rule: a test of a unit (chosen by `TargetType`), of the event, or of the battle. `UpdateParam`
/// measures a battle value, runs it through `Calculations` and writes it into one of the skill's parameters.
class GPCondition {
public:
    ConditionType ConditionType = ConditionType::IsMoving;
    Selector UpdateParam;
    bool FailIfNotChanged = false;
    zorvan::UpdateParamType UpdateParamType = zorvan::UpdateParamType::None;
    ConditionTargetType TargetType = ConditionTargetType::Self;
    bool ExcludeSelf = false;
    zorvan::PositionFilter PositionFilter = zorvan::PositionFilter::None;
    ShipTypeFlag ShipTypeFilter = ShipTypeFlag::None;
    ArmorTypeFlag ArmorTypeFilter = ArmorTypeFlag::None;
    FleetTypeFlag FleetFilter = FleetTypeFlag::None;
    EnemyTypeFlag EnemyFilter = EnemyTypeFlag::None;
    Relation RelationFilter = Relation::None;
    zorvan::AttackInfoFilter AttackInfoFilter = zorvan::AttackInfoFilter::None;
    zorvan::DamageInfoFilter DamageInfoFilter = zorvan::DamageInfoFilter::None;
    DamageTypeFlag DamageTypeFilter = DamageTypeFlag::None;
    WeaponTypeFlag WeaponTypeFilter = WeaponTypeFlag::None;
    zorvan::EffectGroup EffectGroup = zorvan::EffectGroup::None;
    zorvan::ComparisonType ComparisonType = zorvan::ComparisonType::Equal;
    Selector ComparisonValue;
    bool RequireShipIsAlive = false;
    std::vector<int> IdList;
    std::vector<GPCalc> Calculations;

    /// Run time: the value `UpdateParam` measured last.
    std::optional<FixedPoint> LastParamValue;
    GPTrigger* Trigger = nullptr;
    int Index = 0;

    void OnAwake(GPTrigger* trigger, int index);
    void OnInit() {}
    void LoadSelector(std::vector<Selector*>& list);
    /// Throws `NotSupportedError` for a type or target type outside its table.
    bool Pass(const GPParam& param);
    /// None for the types that look at the event or the battle; a unit test without its unit fails.
    UnitLogic* GetTarget(const GPParam& param) const;
    UnitLogic* Owner() const;
    GeneralPassive* Skill() const;
    bool IgnoresTargetType() const;
    Requirement Require() const;
    Requirement ConditionRequire() const;
    Requirement TargetRequire() const;
    FixedPoint RunCalculations(FixedPoint value) const;
    /// The first authoring problem, or none.
    std::optional<std::string> CheckError(Requirement supplied) const;
    /// How the authoring checks name the condition: "Condition #" and its index.
    std::string ConditionTitle() const { return "Condition #" + std::to_string(Index); }
    /// Authoring: the calculation chain over the range of the measured value, "0 ~ 5 => 0 ~ 0.3", or "Not Defined".
    std::string CalculationResult() const;

    static void Reflect(TypeBuilder<GPCondition>& type);
};

class ConditionTypeClass {
public:
    using PassFunc = bool (*)(GPCondition& condition, const GPParam& param, UnitLogic* unit);
    /// Throws `NotSupportedError` for a type outside the table.
    static PassFunc ToPassFunc(ConditionType type);
};

} // namespace zorvan
