#include "data/master/ShopTable.h"

namespace zorvan {

const RecordColumns<ShopTable>& ShopTable::Columns() {
    static const RecordColumns<ShopTable> columns{
        {"Id", &ShopTable::Id},
        {"TableId", &ShopTable::TableId},
        {"SlotId", &ShopTable::SlotId},
        {"GoodsType", &ShopTable::GoodsType},
        {"GoodsId", &ShopTable::GoodsId},
        {"Num", &ShopTable::Num},
        {"Stock", &ShopTable::Stock},
        {"CoinId", &ShopTable::CoinId},
        {"CoinValue", &ShopTable::CoinValue},
        {"Discount", &ShopTable::Discount},
        {"Tag", &ShopTable::Tag},
        {"IapId", &ShopTable::IapId},
    };
    return columns;
}

} // namespace zorvan
