/*
 * Does the fixed-point arithmetic of a condition's calculation steps, and the comparison of two
 * values. A step passes the running value as op1 and its own operand as op2, so the order matters
 * to the operators that are not symmetric. The two tables treat an unknown type differently: the
 * operator table logs it and carries on with op1, while the comparison table throws.
 */
#include "battle/passive/GPCalc.h"

#include "battle/units/BattleTypes.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/Util.h"
#include "core/Log.h"

namespace zorvan {

FixedPoint GPCalc::Calc(FixedPoint op1) const {
    return CalcOperatorTypeClass::Calc(Operator, op1, Value());
}

void GPCalc::Reflect(TypeBuilder<GPCalc>& type) {
    type.Field("Operator", &GPCalc::Operator)
        .Field("UseParam", &GPCalc::UseParam)
        .Field("Num", &GPCalc::Num)
        .Field("Param", &GPCalc::Param);
}

FixedPoint CalcOperatorTypeClass::Calc(CalcOperatorType type, FixedPoint op1, FixedPoint op2) {
    // A count of 0 as the divisor (no ship left, say) keeps the running value instead of failing the battle.
    auto divide = [&](FixedPoint a, FixedPoint b) {
        // For DivideFrom the divisor is the running value itself, so a running value of 0 stays 0
        // whatever the operand is.
        if (b == FixedPoint::Zero) {
            Log::Error("{} by zero; the value stays {}", Util::Dump("CalcOperatorType", type), op1.ToString());
            return op1;
        }
        return a / b;
    };
    switch (type) {
    case CalcOperatorType::None:
        return op1;
    case CalcOperatorType::Plus:
        return op1 + op2;
    case CalcOperatorType::Minus:
        return op1 - op2;
    // The From variants swap the operands: a running value of 3 with operand 10 gives 7 here and
    // -7 under Minus.
    case CalcOperatorType::MinusFrom:
        return op2 - op1;
    case CalcOperatorType::Multiple:
        return op1 * op2;
    case CalcOperatorType::Divide:
        return divide(op1, op2);
    case CalcOperatorType::DivideFrom:
        return divide(op2, op1);
    // Caps the running value: 7 with operand 5 becomes 5, while 4 stays 4.
    case CalcOperatorType::AtMost:
        return FixedPoint::Min(op1, op2);
    case CalcOperatorType::AtLeast:
        return FixedPoint::Max(op1, op2);
    }
    Log::Error("{}", Util::Dump("CalcOperatorType", type));
    return op1;
}

bool ComparisonTypeClass::Compare(ComparisonType type, FixedPoint op1, FixedPoint op2) {
    switch (type) {
    case ComparisonType::Equal:
        return op1 == op2;
    case ComparisonType::NotEqual:
        return op1 != op2;
    case ComparisonType::LessThan:
        return op1 < op2;
    case ComparisonType::LessThanOrEqual:
        return op1 <= op2;
    case ComparisonType::GreaterThan:
        return op1 > op2;
    case ComparisonType::GreaterThanOrEqual:
        return op1 >= op2;
    }
    throw NotSupportedError(Util::Dump("ComparisonType", type));
}

} // namespace zorvan
