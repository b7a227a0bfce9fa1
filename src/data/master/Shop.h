#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One shop, a tab of the shop screen.
struct Shop : BaseData {
    int32_t ShopType = 0;
    std::string Title;
    int32_t TableId = 0;
    int32_t AutoReloadTime = 0;
    int32_t ReloadLimits = 0;
    int32_t CoinId = 0;
    int32_t CoinValue = 0;
    std::string StartTime;
    std::string EndTime;
    bool IsAvailable = false;

    static constexpr std::string_view TableName = "Shop";
    static const RecordColumns<Shop>& Columns();
};

} // namespace zorvan
