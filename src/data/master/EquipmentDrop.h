#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// One equipment that a drop group can yield.
struct EquipmentDrop : BaseData {
    int32_t DropId = 0;
    int32_t EquipmentId = 0;
    int32_t ChanceS = 0;
    int32_t ChanceA = 0;
    int32_t ChanceB = 0;

    static constexpr std::string_view TableName = "EquipmentDrop";
    static const RecordColumns<EquipmentDrop>& Columns();
};

} // namespace zorvan
