#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// One ship that a drop group can yield.
struct ShipDrop : BaseData {
    int32_t DropId = 0;
    int32_t ShipId = 0;
    int32_t ChanceS = 0;
    int32_t ChanceA = 0;
    int32_t ChanceB = 0;

    static constexpr std::string_view TableName = "ShipDrop";
    static const RecordColumns<ShipDrop>& Columns();
};

} // namespace zorvan
