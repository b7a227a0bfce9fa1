#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One position of a reinforcement layout. `DepPosition` lists, comma-separated, the positions
/// whose nodes must have reached `DepLevel` first.
struct ShipStrengthMap : BaseData {
    int32_t TemplateId = 0;
    int32_t Position = 0;
    std::string DepPosition;
    int32_t DepLevel = 0;

    static constexpr std::string_view TableName = "ShipStrengthMap";
    static const RecordColumns<ShipStrengthMap>& Columns();
};

} // namespace zorvan
