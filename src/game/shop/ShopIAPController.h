#pragma once

#include "data/state/shop/ShopWorkData.h"
#include "engine/scene/Reflection.h"
#include "framework/JSingletonComponent.h"
#include "platform/PurchaseService.h"
#include "protocol/player/store.pb.h"

#include <memory>
#include <optional>
#include <string>

namespace zorvan {

class RpcException;
struct RestoredIAPInfo;

/// Real-money purchases for the whole run. The store's purchase comes back as a receipt, which is saved as the
/// unfinished purchase (flushed) before the server is asked to credit it, and cleared only once the server has
/// answered; until then the shop refuses every purchase and the home port offers to send it again.
class ShopIAPController : public J::SingletonComponent<ShopIAPController>, public PurchaseService::Listener {
public:
    /// The shop id every store purchase is sent with, whatever the tab it was started from.
    static constexpr int32_t StoreShopId = 1;

    int32_t currentPurchaseShopId = 0;
    std::shared_ptr<ShopWorkData::ShopItemData> currentPurchaseItem;
    /// The user id the Amazon store reported once purchasing was initialised; empty on every other store.
    std::string amazonUserId;

    void InitializePurchasing();
    bool IsInitialized() const;
    /// Starts the store's purchase of a real-money goods slot.
    void BuyIAPItem(int32_t shopId, std::shared_ptr<ShopWorkData::ShopItemData> item);
    /// Sends the saved unfinished purchase again.
    void RecoverIAP();

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    PurchaseService::ProcessingResult ProcessPurchase(const std::string& productId,
                                                      const std::string& receipt) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
    void OnProductUnavailable(const std::string& transactionId) override;

    void OnRecieveResp(const proto::BuyItemResp& resp);
    /// The store's refusals (12001 to 12008) drop the saved purchase and say so; anything else keeps it.
    void OnShopError(const RpcException& error);

    static void Reflect(TypeBuilder<ShopIAPController>&) {}

protected:
    void Awake() override;
    void Start() override;
    void SingletonOnDestroy() override;

private:
    /// Chooses the call by the receipt's store and sends it; false when nothing could be sent.
    bool Send(const std::string& receipt, bool recovering);
    void TrackPayment() const;

    /// Shared by every copy of the component: the store outlives a scene change.
    static std::unique_ptr<PurchaseService>& Store();
    static bool initialized;
};

} // namespace zorvan
