#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// The experience at which equipment of one rarity reaches one level (`Id` is the rarity times 1000
/// plus the level).
struct EquipmentExp : BaseData {
    int32_t Exp = 0;
    int32_t Coin = 0;

    static constexpr std::string_view TableName = "EquipmentExp";
    static const RecordColumns<EquipmentExp>& Columns();
};

} // namespace zorvan
