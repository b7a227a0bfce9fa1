/*
 * Sends one store request when the shop's work data is stale and writes the reply back into it.
 */
#include "game/port/StoreRefresh.h"

#include "data/state/WorkDataManager.h"
#include "data/state/shop/ShopWorkData.h"
#include "framework/rpc/RpcManager.h"
#include "protocol/player/store.grpc.pb.h"

namespace zorvan {

Observable<Signal> RefreshStoreIfStale() {
    WorkDataManager* work = WorkDataManager::instance();
    // With no manager or shop data the signal still comes at once and nothing is sent.
    if (!work || !work->shopWorkData || !work->shopWorkData->NeedRefresh()) {
        return Rx::ReturnSignal();
    }
    return RpcManager::Send(RpcManager::Factory(&proto::Store::Stub::PrepareAsyncAllStore, proto::EmptyMessage()), true)
        .Select([](const proto::AllStoreResp& reply) {
            // Looked up anew, as either may be gone by the time the reply arrives.
            WorkDataManager* data = WorkDataManager::instance();
            if (data && data->shopWorkData) {
                data->shopWorkData->OnRecieveAllStoreData(reply);
            }
            return Signal{};
        });
}

} // namespace zorvan
