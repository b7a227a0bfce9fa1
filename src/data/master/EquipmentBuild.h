#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// One equipment of an equipment gacha pool.
struct EquipmentBuild : BaseData {
    int32_t GachaTableId = 0;
    int32_t EquipmentId = 0;
    int32_t ExhibitId = 0;

    static constexpr std::string_view TableName = "EquipmentBuild";
    static const RecordColumns<EquipmentBuild>& Columns();
};

} // namespace zorvan
