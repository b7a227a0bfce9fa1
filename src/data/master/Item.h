#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One item (table `Item`). `Limit` below 1 means no holding limit.
struct Item : BaseData {
    std::string Name;
    bool OfficeShow = false;
    int32_t Type = 0;
    int32_t Rarity = 0;
    std::string Description;
    int32_t Limit = 0;

    static constexpr std::string_view TableName = "Item";
    static const RecordColumns<Item>& Columns();
};

} // namespace zorvan
