#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One goods slot of a goods table. `CoinId` 0 is a real-money purchase.
struct ShopTable : BaseData {
    int32_t TableId = 0;
    int32_t SlotId = 0;
    GameDefine::eShopGoodsType GoodsType{};
    int32_t GoodsId = 0;
    int32_t Num = 0;
    int32_t Stock = 0;
    int32_t CoinId = 0;
    int32_t CoinValue = 0;
    int32_t Discount = 0;
    std::string Tag;
    std::string IapId;

    static constexpr std::string_view TableName = "ShopTable";
    static const RecordColumns<ShopTable>& Columns();
};

} // namespace zorvan
