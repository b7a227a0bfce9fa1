#include "server/game/StoreService.h"

#include "server/base/GameCalendar.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Calls.h"

namespace zorvan {

grpc::Status StoreService::AllStore(grpc::ServerContext* context, const proto::EmptyMessage*,
                                    proto::AllStoreResp* response) {
    return calls.Run(context, "Store.AllStore", Calls::Access::Session, [&](CallScope& scope) {
        // Nothing can be bought here yet, so every count is 0, no reload was used and no monthly pass runs. A
        // rotating line-up offers its whole goods table, listed by slot.
        for (const MasterSnapshot::Shop& shop : scope.master.shops) {
            if (!GameCalendar::InPeriod(shop.startTime, shop.endTime, scope.now)) {
                continue;
            }
            proto::StoreDetail* detail = response->add_storelist();
            detail->set_shoptype(shop.shopType);
            detail->set_tableid(shop.tableId);
            if (!shop.rotates) {
                continue;
            }
            if (auto goods = scope.master.shopGoods.find(shop.tableId); goods != scope.master.shopGoods.end()) {
                for (int32_t slot : goods->second) {
                    proto::StoreDetail::BoughtItemsEntry* entry = detail->add_boughtitems();
                    entry->set_key(slot);
                    entry->set_value(0);
                }
            }
        }
    });
}

} // namespace zorvan
