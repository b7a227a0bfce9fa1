#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// What raising to `Level` costs in the cost group `CostGroupId`: up to five materials.
struct ShipStrengthCost : BaseData {
    std::string Name;
    int32_t CostGroupId = 0;
    int32_t Level = 0;
    int32_t Item1 = 0;
    int32_t Item1Num = 0;
    int32_t Item2 = 0;
    int32_t Item2Num = 0;
    int32_t Item3 = 0;
    int32_t Item3Num = 0;
    int32_t Item4 = 0;
    int32_t Item4Num = 0;
    int32_t Item5 = 0;
    int32_t Item5Num = 0;

    static constexpr std::string_view TableName = "ShipStrengthCost";
    static const RecordColumns<ShipStrengthCost>& Columns();
};

} // namespace zorvan
