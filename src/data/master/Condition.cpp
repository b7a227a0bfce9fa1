/*
 * Binds the columns of a sortie condition row to fields.
 */
#include "data/master/Condition.h"

namespace zorvan {

const RecordColumns<Condition>& Condition::Columns() {
    // Names and members are matched by hand here; swapping two of the `int32_t` members would
    // still compile and exchange their values.
    static const RecordColumns<Condition> columns{
        {"Id", &Condition::Id},
        {"GroupId", &Condition::GroupId},
        {"PositionType", &Condition::PositionType},
        {"FilterType", &Condition::FilterType},
        {"FilterValue", &Condition::FilterValue},
        {"LimitType", &Condition::LimitType},
        {"LimitValue", &Condition::LimitValue},
        {"Operator", &Condition::Operator},
        {"Desc", &Condition::Desc},
    };
    return columns;
}

} // namespace zorvan
