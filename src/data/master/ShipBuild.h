#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// One ship of a ship gacha pool.
struct ShipBuild : BaseData {
    int32_t GachaTableId = 0;
    int32_t ShipId = 0;
    float Weight = 0.0f;
    int32_t ExhibitId = 0;

    static constexpr std::string_view TableName = "ShipBuild";
    static const RecordColumns<ShipBuild>& Columns();
};

} // namespace zorvan
