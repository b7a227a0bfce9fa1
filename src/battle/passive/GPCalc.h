#pragma once

#include "battle/passive/GPEnums.h"
#include "battle/units/SkillParam.h"
#include "core/FixedPoint.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// One step of a condition's calculation chain: the running value combined with a number or a skill parameter.
struct GPCalc {
    CalcOperatorType Operator = CalcOperatorType::None;
    bool UseParam = false;
    FixedPoint Num;
    Selector Param;

    /// The operand: the parameter when `UseParam`, else `Num`.
    FixedPoint Value() const { return UseParam ? Param.GetValue() : Num; }
    FixedPoint Calc(FixedPoint op1) const;

    static void Reflect(TypeBuilder<GPCalc>& type);
};

class CalcOperatorTypeClass {
public:
    /// An operator outside the table, or a division by zero, logs and gives op1 unchanged.
    static FixedPoint Calc(CalcOperatorType type, FixedPoint op1, FixedPoint op2);
};

class ComparisonTypeClass {
public:
    /// Throws `NotSupportedError` for a type outside the table.
    static bool Compare(ComparisonType type, FixedPoint op1, FixedPoint op2);
};

} // namespace zorvan
