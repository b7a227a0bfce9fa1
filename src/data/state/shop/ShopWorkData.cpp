/*
 * Rebuilds the shop state from the server's replies by joining each store entry with its master
 * rows, and tells when that state is out of date. A full reply empties the dictionary and hands
 * its entries one by one to the single-shop builder, which files the finished shop under its
 * number. The staleness check reads the end and reload times stored there.
 */
#include "data/state/shop/ShopWorkData.h"

#include "core/JapanTime.h"
#include "data/master/MasterDataManager.h"
#include "framework/Utility.h"
#include "protocol/OrderedEntries.h"

namespace zorvan {

std::array<int32_t, 3> ShopWorkData::ShopNumbers(GameDefine::eShopType kind) {
    // A kind with the value 2 starts at 7 and gets the numbers 7, 8 and 9.
    const int32_t start = 3 * static_cast<int32_t>(kind) + 1;
    return {start, start + 1, start + 2};
}

void ShopWorkData::OnRecieveAllStoreData(const proto::AllStoreResp& resp) {
    shopTableDict.clear();
    for (const proto::StoreDetail& item : resp.storelist()) {
        OnRefreshTable(item);
    }
    passportExpiredTime = resp.monthlypasslefttime();
}

void ShopWorkData::OnRefreshTable(const proto::StoreDetail& item) {
    auto table = std::make_shared<TableData>();
    table->shopType = item.shoptype();
    table->nextReloadTime = item.nextreloadtime();
    auto& master = MasterDataManager::instance();
    table->masterData = master.masterShopData.Table()
                            .Where("TableId", "=", int64_t{item.tableid()})
                            .Where("IsAvailable", "=", int64_t{1})
                            .First();
    if (!table->masterData) {
        // Nothing has been stored yet, so an entry already held under this number stays as it was.
        return;
    }
    const Shop& shop = *table->masterData;
    // Master data writes its times in Japan time, whatever the device's zone.
    table->endTime = shop.EndTime == shop.StartTime ? 0 : JapanTime::ParseToUnixSeconds(shop.EndTime);
    table->reloadTimes = item.reloadtimes();
    const auto bought = OrderedEntries(item.boughtitems());
    // For a shop that reloads by itself, the slots in the reply are the lineup. Otherwise the
    // lineup is each row of the shop's table, and the reply only adds the counts.
    if (shop.AutoReloadTime != 0) {
        for (const auto& [slotId, count] : bought) {
            if (auto row = master.masterShopTableData.Get(slotId)) {
                auto goods = std::make_shared<ShopItemData>();
                goods->masterData = row;
                goods->boughtNum = count;
                table->shopItemList.try_emplace(row->Id, goods);
            }
        }
    } else {
        for (const auto& row :
             master.masterShopTableData.Table().Where("TableId", "=", int64_t{shop.TableId}).ToList()) {
            auto goods = std::make_shared<ShopItemData>();
            goods->masterData = row;
            table->shopItemList.try_emplace(row->Id, goods);
        }
        for (const auto& [slotId, count] : bought) {
            // A slot id outside this shop's table is ignored.
            if (auto goods = table->shopItemList.find(slotId); goods != table->shopItemList.end()) {
                goods->second->boughtNum = count;
            }
        }
    }
    shopTableDict.insert_or_assign(table->shopType, table);
}

bool ShopWorkData::NeedRefresh() const {
    if (shopTableDict.empty()) {
        return true;
    }
    const int64_t now = Utility::GetCurrentTimeStamp();
    for (const auto& [shopType, table] : shopTableDict) {
        // A time of 0 or less is not checked. A reload due at 1000 is not overdue at 1000, but is
        // at 1001.
        if ((table->endTime > 0 && table->endTime < now) ||
            (table->nextReloadTime > 0 && table->nextReloadTime < now)) {
            return true;
        }
    }
    return false;
}

} // namespace zorvan
