#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// One player level (`Id` is the level).
struct Player : BaseData {
    int32_t Level = 0;
    int32_t StartExp = 0;
    int32_t MaxAp = 0;
    int32_t MaxCost = 0;
    int32_t MaxSp = 0;
    int32_t EndExp = 0;

    static constexpr std::string_view TableName = "Player";
    static const RecordColumns<Player>& Columns();
};

} // namespace zorvan
