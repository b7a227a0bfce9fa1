/*
 * Carries a real-money purchase from the store's sheet to the server's credit. BuyIAPItem hands
 * the product to the PurchaseService, which calls back into ProcessPurchase with a receipt; that
 * is saved on the account, then passed to Send, and the answer lands in OnRecieveResp or
 * OnShopError. RecoverIAP enters the same path at Send, from the saved receipt. The account's
 * restoredIAPInfo is the shared state: it holds one purchase, and ShopItemPlate refuses taps while
 * it is set. InitializePurchasing has to succeed before BuyIAPItem does anything.
 */
#include "game/shop/ShopIAPController.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ShopGoods.h"
#include "data/state/title/AccountPersistentData.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "framework/StoreSettings.h"
#include "framework/TextLookup.h"
#include "framework/rpc/RpcException.h"
#include "framework/rpc/RpcManager.h"
#include "game/port/PaymentRecovery.h"
#include "game/shop/ShopDetailScreen.h"
#include "platform/Tracking.h"
#include "protocol/player/flag.grpc.pb.h"
#include "protocol/player/store.grpc.pb.h"
#include "ui/Dialogs.h"

#include <nlohmann/json.hpp>

namespace zorvan {

namespace {

// Null while the manager or its account data does not exist, so callers check it first. The
// manager keeps ownership of the object behind the pointer.
AccountPersistentData* Account() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent ? persistent->accountPersistentData.get() : nullptr;
}

/// The string member `name` of a JSON object text; none when the text is no object or lacks it.
std::optional<std::string> Member(const std::string& text, const char* name) {
    // With exceptions turned off, broken text parses to a discarded value, for which is_object()
    // is false, so it ends as nullopt like a missing member.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object() || !object.contains(name) || !object[name].is_string()) {
        return std::nullopt;
    }
    return object[name].get<std::string>();
}

// The confirm sheet and ProcessPurchase both resolve a product here, so the price shown and the
// slot credited come from the same row. If several rows share an IapId, the first one counts.
std::shared_ptr<const ShopTable> RowOfProduct(const std::string& productId) {
    return MasterDataManager::instance().masterShopTableData.Table().Where("IapId", "=", productId).First();
}

// Wraps a bare table row as shop goods, so that a purchase known just by its product or saved row
// id can fill currentPurchaseItem the way BuyIAPItem does.
std::shared_ptr<ShopWorkData::ShopItemData> Goods(std::shared_ptr<const ShopTable> row) {
    auto goods = std::make_shared<ShopWorkData::ShopItemData>();
    goods->masterData = std::move(row);
    goods->boughtNum = 1;
    return goods;
}

/// The local store's own sheet: the goods and their price in yen, bought or not.
void ConfirmSheet(const std::string& productId, std::function<void(bool)> answer) {
    // A product without a row still gets its sheet, with the price left blank; a unit price of 480
    // reads "¥480". Of the three handlers the first answers true and the other two false, so the
    // store gets a reply whichever one runs.
    std::shared_ptr<const ShopTable> row = RowOfProduct(productId);
    std::string price = row ? Format("¥{0}", ShopGoods::UnitPrice(*row)) : "";
    Dialogs::ConfirmWithDefault(
        Format("ストアで購入しますか<br>{0}  {1}", productId, price), [answer] { answer(true); },
        [answer] { answer(false); }, [answer] { answer(false); });
}

} // namespace

bool ShopIAPController::initialized = false;

// Returns a reference so that InitializePurchasing can fill the pointer in place. Until then it is
// empty, which is why callers test it before use.
std::unique_ptr<PurchaseService>& ShopIAPController::Store() {
    static std::unique_ptr<PurchaseService> store;
    return store;
}

// A second controller destroys its own object and returns before registering anything, so the
// recovery hook keeps pointing at the first.
void ShopIAPController::Awake() {
    // The home port spawns the controller on every visit; the first one stays.
    if (ShopIAPController* current = Instance(); current && current != this) {
        GetWorld().Destroy(GetObject());
        return;
    }
    J::SingletonComponent<ShopIAPController>::Awake();
    // PaymentRecovery keeps the callback, so it holds a Ref instead of a bare this and does
    // nothing once the controller is gone.
    Ref<ShopIAPController> self(this);
    PaymentRecovery::Set([self] {
        if (ShopIAPController* controller = self.Get()) {
            controller->RecoverIAP();
        }
    });
}

// Undoes what Awake and InitializePurchasing set up. The store object lives on, so it must stop
// calling this listener; clearing the flag lets the next controller run Initialize again and
// register itself.
void ShopIAPController::SingletonOnDestroy() {
    PaymentRecovery::Set(nullptr);
    if (Store()) {
        Store()->Detach(*this);
    }
    initialized = false;
}

void ShopIAPController::Start() {
    InitializePurchasing();
}

bool ShopIAPController::IsInitialized() const {
    return Store() && initialized;
}

// Offers the store those slots that have no coin (CoinId 0) and do have a product id; a slot with
// CoinId 0 but an empty IapId is left out. When a later controller gets here the store already
// exists, and Initialize just gives it the product list and the new listener.
void ShopIAPController::InitializePurchasing() {
    if (IsInitialized()) {
        return;
    }
    std::vector<std::string> products;
    for (const auto& row : MasterDataManager::instance().masterShopTableData.Table().ToList()) {
        if (row->CoinId == 0 && !row->IapId.empty()) {
            products.push_back(row->IapId);
        }
    }
    // The store is made once for the run: a sheet it has open answers into it.
    if (!Store()) {
        Store() = std::make_unique<PurchaseService>(
            GameDefine::IsAmazon() ? PurchaseService::AmazonApps : PurchaseService::GooglePlay, StoreSettings::UserId(),
            PurchaseService::CounterAt(StoreSettings::Url()), ConfirmSheet);
    }
    Store()->Initialize(products, *this);
}

// From here on IsInitialized() is true and BuyIAPItem accepts purchases.
void ShopIAPController::OnInitialized() {
    Log::Info("[IAP] purchasing is initialised");
    initialized = true;
    if (Store()->HasAmazonExtension()) {
        amazonUserId = Store()->AmazonUserId();
    }
}

// The flag stays false, so BuyIAPItem goes on refusing, while another call of InitializePurchasing
// would try again.
void ShopIAPController::OnInitializeFailed(const std::string& reason) {
    Log::Warning("[IAP] purchasing failed to initialise: {}", reason);
}

// Returns before the outcome is known: the store reports it later through ProcessPurchase or
// OnPurchaseFailed. ProcessPurchase looks the goods up again from the product id and replaces the
// shop id given here with StoreShopId.
void ShopIAPController::BuyIAPItem(int32_t shopId, std::shared_ptr<ShopWorkData::ShopItemData> item) {
    if (!IsInitialized()) {
        Log::Warning("[IAP] purchase faild. controller not initialized");
        return;
    }
    if (!item || !item->masterData) {
        return;
    }
    currentPurchaseShopId = shopId;
    currentPurchaseItem = item;
    if (!Store()->HasProduct(item->masterData->IapId)) {
        Log::Warning("[IAP] Buy product : {} failed, product not available", item->masterData->IapId);
        return;
    }
    AccountPersistentData* account = Account();
    Store()->Purchase(item->masterData->IapId, account ? account->id : std::string());
}

// Nothing was saved for this purchase, since saving happens in ProcessPurchase, so there is no
// state to undo.
void ShopIAPController::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Info("[IAP] purchase of {} failed: {}", productId, reason);
}

void ShopIAPController::OnProductUnavailable(const std::string& transactionId) {
    Log::Warning("[IAP] Purchase failed : {}", transactionId);
}

// Decides whether the store may forget a purchase. Pending leaves it with the store; Complete is
// returned just after the receipt has been saved on the account, because from then on the saved
// copy is what RecoverIAP can send again.
PurchaseService::ProcessingResult ShopIAPController::ProcessPurchase(const std::string& productId,
                                                                     const std::string& receipt) {
    // What cannot be kept or credited stays with the store, which offers it again; completing it would lose a
    // purchase that was paid.
    if (!Member(receipt, "Store")) {
        Log::Warning("[IAP] receipt info to json failed ! The purchase of {} stays with the store", productId);
        return PurchaseService::ProcessingResult::Pending;
    }
    std::shared_ptr<const ShopTable> row = RowOfProduct(productId);
    if (!row) {
        Log::Warning("[IAP] no goods slot sells {}; the purchase stays with the store", productId);
        return PurchaseService::ProcessingResult::Pending;
    }
    AccountPersistentData* account = Account();
    if (!account) {
        return PurchaseService::ProcessingResult::Pending;
    }
    // There is room for one unfinished purchase, and overwriting it would lose the earlier
    // receipt. The same receipt offered a second time passes: it is saved again and sent again,
    // while a different one waits as Pending.
    if (account->restoredIAPInfo && account->restoredIAPInfo->receipt != receipt) {
        Log::Warning("[IAP] an unfinished purchase is saved already; {} stays with the store", productId);
        return PurchaseService::ProcessingResult::Pending;
    }
    currentPurchaseShopId = StoreShopId;
    currentPurchaseItem = Goods(row);
    // Saving comes before Send, so a run that ends while the server is working still has the
    // receipt. Complete follows whatever Send returns, as the saved copy now stands for the
    // purchase.
    account->SaveIAPInfo(RestoredIAPInfo{StoreShopId, row->Id, receipt});
    TrackPayment();
    Send(receipt, false);
    return PurchaseService::ProcessingResult::Complete;
}

void ShopIAPController::RecoverIAP() {
    AccountPersistentData* account = Account();
    if (!account || !account->restoredIAPInfo) {
        return;
    }
    // A copy, because Send takes the receipt by reference and may itself call ClearIAPInfo on the
    // account record it came from.
    const RestoredIAPInfo info = *account->restoredIAPInfo;
    currentPurchaseShopId = info.shopId;
    // The save holds the row's Id, not its product id, so the lookup goes by key.
    std::shared_ptr<const ShopTable> row = MasterDataManager::instance().masterShopTableData.Get(info.shopTableId);
    if (!row) {
        Log::Warning("[IAP] the unfinished purchase names goods slot {}, which is gone; it is dropped",
                     info.shopTableId);
        account->ClearIAPInfo();
        Dialogs::Error(TextLookup::Get("error0001"), TextLookup::Get("error0046"));
        return;
    }
    currentPurchaseItem = Goods(row);
    TrackPayment();
    Send(info.receipt, true);
}

// Reports currentPurchaseItem, so callers set that first; without goods nothing is reported.
void ShopIAPController::TrackPayment() const {
    if (currentPurchaseItem && currentPurchaseItem->masterData) {
        Tracking().TrackPayment(currentPurchaseItem->masterData->IapId, 1, "JPY",
                                currentPurchaseItem->masterData->CoinValue);
    }
}

// The receipt is JSON with string members "Store" and "Payload". Payload goes whole to the Apple
// call, but for Google Play and Amazon it is itself JSON text, so Member is applied to it a second
// time. Shop id and slot come from the currentPurchase fields, which must be set beforehand. A
// true result means the request was started, not that it was credited.
bool ShopIAPController::Send(const std::string& receipt, bool recovering) {
    AccountPersistentData* account = Account();
    const std::string store = Member(receipt, "Store").value_or("");
    const std::string payload = Member(receipt, "Payload").value_or("");
    Ref<ShopIAPController> self(this);
    auto reply = [self](const proto::BuyItemResp& resp) {
        if (ShopIAPController* controller = self.Get()) {
            controller->OnRecieveResp(resp);
        }
    };
    // A refusal with a status goes to OnShopError, which may drop the saved purchase. Other
    // exceptions are just logged, so the receipt stays saved for RecoverIAP.
    auto failure = [self](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const RpcException& refused) {
            if (ShopIAPController* controller = self.Get()) {
                controller->OnShopError(refused);
            }
        } catch (const std::exception& other) {
            Log::Warning("[IAP] the purchase was not settled: {}", other.what());
        }
    };
    const int32_t shopItemId =
        currentPurchaseItem && currentPurchaseItem->masterData ? currentPurchaseItem->masterData->Id : 0;
    const int32_t shopId = currentPurchaseShopId;
    if (store == "AppleAppStore") {
        proto::BuyIosReq request;
        request.set_receiptbase64(payload);
        request.set_shopid(shopId);
        request.set_shopitemid(shopItemId);
        RpcManager::Call(&proto::Store::Stub::PrepareAsyncBuyIos, request).Subscribe(reply, failure).AddTo(Lifetime());
        return true;
    }
    if (store == "GooglePlay") {
        std::optional<std::string> json = Member(payload, "json");
        std::optional<std::string> signature = Member(payload, "signature");
        if (!json || !signature) {
            // Nothing the server could check: kept for now, dropped when it comes back at recovery.
            Log::Warning("[IAP] the Google Play receipt lacks its purchase data or signature");
            if (recovering && account) {
                account->ClearIAPInfo();
                Dialogs::Error(TextLookup::Get("error0001"), TextLookup::Get("error0046"));
            }
            return false;
        }
        proto::BuyAndroidReq request;
        request.set_receiptjson(*json);
        request.set_signature(*signature);
        request.set_shopid(shopId);
        request.set_shopitemid(shopItemId);
        RpcManager::Call(&proto::Store::Stub::PrepareAsyncBuyAndroid, request)
            .Subscribe(reply, failure)
            .AddTo(Lifetime());
        return true;
    }
    if (store == "AmazonApps") {
        proto::BuyAmazonReq request;
        request.set_receiptid(Member(payload, "receiptId").value_or(""));
        request.set_userid(Member(payload, "userId").value_or(""));
        request.set_shopid(shopId);
        request.set_shopitemid(shopItemId);
        RpcManager::Call(&proto::Store::Stub::PrepareAsyncBuyAmazon, request)
            .Subscribe(reply, failure)
            .AddTo(Lifetime());
        return true;
    }
    Log::Warning("[IAP] a receipt of store \"{}\" cannot be sent", store);
    // As with an incomplete Google Play receipt, the first send keeps it and recovery drops it,
    // here without a dialog. Kept any longer, a receipt that no call can carry would go on
    // blocking the shop.
    if (recovering && account) {
        account->ClearIAPInfo();
    }
    return false;
}

// Books the granted items, shows them, and then clears the saved purchase, which lets
// ShopItemPlate::OnClick accept taps again. The store list is reloaded afterwards, and just when
// the detail screen is open.
void ShopIAPController::OnRecieveResp(const proto::BuyItemResp& resp) {
    WorkDataManager* work = WorkDataManager::instance();
    std::vector<proto::MessageEntity> messages;
    if (work) {
        messages = work->OnRecieveItemEntities(resp.items());
    }
    if (!resp.items().empty()) {
        Dialogs::AwardItems({resp.items().begin(), resp.items().end()}, nullptr);
    }
    if (AccountPersistentData* account = Account()) {
        account->ClearIAPInfo();
    }
    // The server learns of the ships' short messages as from every other grant.
    if (!messages.empty()) {
        proto::MessageList list;
        for (const proto::MessageEntity& message : messages) {
            *list.add_messages() = message;
        }
        RpcManager::Call(&proto::Flag::Stub::PrepareAsyncAddMessage, list).Subscribe().AddTo(Lifetime());
    }
    ShopDetailScreen* screen = ShopDetailScreen::Current();
    if (!screen) {
        return;
    }
    // Taken by value now, because currentPurchaseItem may name other goods by the time the store
    // list arrives.
    const int32_t slotId =
        currentPurchaseItem && currentPurchaseItem->masterData ? currentPurchaseItem->masterData->Id : 0;
    Ref<ShopDetailScreen> shown(screen);
    RpcManager::Call(&proto::Store::Stub::PrepareAsyncAllStore, proto::EmptyMessage())
        .Subscribe([shown, slotId](const proto::AllStoreResp& stores) {
            // The fresh store data goes in first; RaiseBoughtNum and UpdatePage then work on top
            // of it.
            if (WorkDataManager* data = WorkDataManager::instance(); data && data->shopWorkData) {
                data->shopWorkData->OnRecieveAllStoreData(stores);
            }
            if (ShopDetailScreen* detail = shown.Get()) {
                detail->RaiseBoughtNum(slotId);
                detail->UpdatePage();
            }
        })
        .AddTo(Lifetime());
}

// Both ends of the range count: 12008 clears the saved purchase and frees the shop, while 12009
// leaves it saved, so taps stay refused until a later send settles it.
void ShopIAPController::OnShopError(const RpcException& error) {
    if (error.StatusCode() >= 12001 && error.StatusCode() <= 12008) {
        if (AccountPersistentData* account = Account()) {
            account->ClearIAPInfo();
        }
        Dialogs::Error(TextLookup::Get("error0001"), TextLookup::Get("error0046"));
        return;
    }
    Log::Info("[IAP] the purchase stays unfinished after status {}", error.StatusCode());
}

} // namespace zorvan
