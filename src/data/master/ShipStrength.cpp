#include "data/master/ShipStrength.h"

namespace zorvan {

const RecordColumns<ShipStrength>& ShipStrength::Columns() {
    static const RecordColumns<ShipStrength> columns{
        {"Id", &ShipStrength::Id},
        {"Name", &ShipStrength::Name},
        {"TargetAttr", &ShipStrength::TargetAttr},
        {"IsPercentage", &ShipStrength::IsPercentage},
        {"Value", &ShipStrength::Value},
        {"MaxLevel", &ShipStrength::MaxLevel},
        {"CostGroupId", &ShipStrength::CostGroupId},
        {"Desc", &ShipStrength::Desc},
    };
    return columns;
}

} // namespace zorvan
