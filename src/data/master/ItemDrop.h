/*
 * Declares the record for one drop table entry, whose columns are mapped by `Columns()`.
 */
#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// One entry of a drop table.
struct ItemDrop : BaseData {
    // The cache is keyed by `Id`, not by this number, so `Get` cannot be given a drop id.
    int32_t DropId = 0;
    int32_t AwardBox = 0;
    GameDefine::eAwardType ItemType{};
    int32_t ItemId = 0;
    int32_t ChanceS = 0;
    int32_t NumS = 0;
    int32_t ChanceA = 0;
    int32_t NumA = 0;
    int32_t ChanceB = 0;
    int32_t NumB = 0;

    static constexpr std::string_view TableName = "ItemDrop";
    static const RecordColumns<ItemDrop>& Columns();
};

} // namespace zorvan
