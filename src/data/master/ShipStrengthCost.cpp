#include "data/master/ShipStrengthCost.h"

namespace zorvan {

const RecordColumns<ShipStrengthCost>& ShipStrengthCost::Columns() {
    static const RecordColumns<ShipStrengthCost> columns{
        {"Id", &ShipStrengthCost::Id},
        {"Name", &ShipStrengthCost::Name},
        {"CostGroupId", &ShipStrengthCost::CostGroupId},
        {"Level", &ShipStrengthCost::Level},
        {"Item1", &ShipStrengthCost::Item1},
        {"Item1Num", &ShipStrengthCost::Item1Num},
        {"Item2", &ShipStrengthCost::Item2},
        {"Item2Num", &ShipStrengthCost::Item2Num},
        {"Item3", &ShipStrengthCost::Item3},
        {"Item3Num", &ShipStrengthCost::Item3Num},
        {"Item4", &ShipStrengthCost::Item4},
        {"Item4Num", &ShipStrengthCost::Item4Num},
        {"Item5", &ShipStrengthCost::Item5},
        {"Item5Num", &ShipStrengthCost::Item5Num},
    };
    return columns;
}

} // namespace zorvan
