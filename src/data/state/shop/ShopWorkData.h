#pragma once

#include "core/OrderedMap.h"
#include "data/master/Shop.h"
#include "data/master/ShopTable.h"
#include "framework/GameDefine.h"
#include "protocol/player/store.pb.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zorvan {

/// What the server reports of the shops: per shop number, the lineup on offer with the bought counts, the next
/// automatic reload and the manual reloads used. Empty until the first `Store.AllStore`.
class ShopWorkData {
public:
    class ShopItemData {
    public:
        std::shared_ptr<const ShopTable> masterData;
        int32_t boughtNum = 0;
    };

    class TableData {
    public:
        int32_t shopType = 0;
        int64_t nextReloadTime = 0;
        /// Unix seconds of the shop's end (its `EndTime` in Japan time); 0 when it never ends.
        int64_t endTime = 0;
        int32_t reloadTimes = 0;
        std::shared_ptr<const Shop> masterData;
        OrderedMap<int32_t, std::shared_ptr<ShopItemData>> shopItemList;
    };

    OrderedMap<int32_t, std::shared_ptr<TableData>> shopTableDict;
    int32_t passportExpiredTime = 0;

    /// The shop numbers that shop kind `kind` shows, one per tab: 3k+1 to 3k+3.
    static std::array<int32_t, 3> ShopNumbers(GameDefine::eShopType kind);

    /// Replaces the whole shop state.
    void OnRecieveAllStoreData(const proto::AllStoreResp& resp);
    /// Builds one shop and stores it under its number; a shop whose table names no available `Shop` row is
    /// dropped.
    void OnRefreshTable(const proto::StoreDetail& item);
    /// No state yet, or a shop whose end or next reload lies strictly before now.
    bool NeedRefresh() const;
};

} // namespace zorvan
