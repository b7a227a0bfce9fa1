#include "data/master/Shop.h"

namespace zorvan {

const RecordColumns<Shop>& Shop::Columns() {
    static const RecordColumns<Shop> columns{
        {"Id", &Shop::Id},
        {"ShopType", &Shop::ShopType},
        {"Title", &Shop::Title},
        {"TableId", &Shop::TableId},
        {"AutoReloadTime", &Shop::AutoReloadTime},
        {"ReloadLimits", &Shop::ReloadLimits},
        {"CoinId", &Shop::CoinId},
        {"CoinValue", &Shop::CoinValue},
        {"StartTime", &Shop::StartTime},
        {"EndTime", &Shop::EndTime},
        {"IsAvailable", &Shop::IsAvailable},
    };
    return columns;
}

} // namespace zorvan
