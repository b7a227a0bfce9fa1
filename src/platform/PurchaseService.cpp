#include "platform/PurchaseService.h"

#include "core/Log.h"
#include "platform/Crypto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace zorvan {

namespace {

std::string NewTransactionId() {
    static constexpr char digits[] = "0123456789abcdef";
    std::string id = "LOCAL.";
    for (uint8_t byte : Crypto::RandomBytes(12)) {
        id.push_back(digits[byte >> 4]);
        id.push_back(digits[byte & 0xf]);
    }
    return id;
}

} // namespace

PurchaseService::PurchaseService(std::string signingKey, ConfirmSheet sheet)
    : signingKey(std::move(signingKey)), sheet(std::move(sheet)) {}

void PurchaseService::Initialize(const std::vector<std::string>& productIds, Listener& target) {
    listener = &target;
    if (signingKey.empty()) {
        target.OnInitializeFailed("PurchasingUnavailable");
        return;
    }
    products = productIds;
    target.OnInitialized();
    const auto left = pending;
    for (const auto& [transactionId, bought] : left) {
        Deliver(transactionId, bought);
    }
}

bool PurchaseService::HasProduct(const std::string& productId) const {
    return std::find(products.begin(), products.end(), productId) != products.end();
}

void PurchaseService::Purchase(const std::string& productId) {
    if (!listener) {
        return;
    }
    if (!HasProduct(productId)) {
        listener->OnPurchaseFailed(productId, "ProductUnavailable");
        return;
    }
    auto answer = [this, productId](bool confirmed) {
        if (!confirmed) {
            if (listener) {
                listener->OnPurchaseFailed(productId, "UserCancelled");
            }
            return;
        }
        const std::string transactionId = NewTransactionId();
        Deliver(transactionId, Bought{productId, Receipt(signingKey, productId, transactionId)});
    };
    if (sheet) {
        sheet(productId, answer);
    } else {
        answer(false);
    }
}

void PurchaseService::Detach(const Listener& gone) {
    if (listener == &gone) {
        listener = nullptr;
    }
}

void PurchaseService::ConfirmPendingPurchase(const std::string& transactionId) {
    pending.erase(transactionId);
}

void PurchaseService::Deliver(const std::string& transactionId, const Bought& bought) {
    if (!listener) {
        pending.insert_or_assign(transactionId, bought);
        return;
    }
    if (listener->ProcessPurchase(bought.productId, bought.receipt) == ProcessingResult::Pending) {
        pending.insert_or_assign(transactionId, bought);
        Log::Info("[Store] purchase {} of {} stays pending", transactionId, bought.productId);
    } else {
        pending.erase(transactionId);
    }
}

std::string PurchaseService::Receipt(const std::string& signingKey, const std::string& productId,
                                     const std::string& transactionId) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string json = nlohmann::json{
        {"orderId", transactionId},
        {"productId", productId},
        {"purchaseTime", now},
        {"purchaseState", 0}}.dump();
    const std::string payload =
        nlohmann::json{{"json", json}, {"signature", Crypto::HmacSha256Hex(signingKey, json)}}.dump();
    return nlohmann::json{{"Store", StoreName}, {"TransactionID", transactionId}, {"Payload", payload}}.dump();
}

} // namespace zorvan
