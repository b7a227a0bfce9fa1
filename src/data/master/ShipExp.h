#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// One level of the ships' level curve (`Id` is the level).
struct ShipExp : BaseData {
    int32_t Level = 0;
    int32_t Rarity = 0;
    int32_t StartExp = 0;
    int32_t EndExp = 0;

    static constexpr std::string_view TableName = "ShipExp";
    static const RecordColumns<ShipExp>& Columns();
};

} // namespace zorvan
