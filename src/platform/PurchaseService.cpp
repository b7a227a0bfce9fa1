#include "platform/PurchaseService.h"

#include "core/Log.h"
#include "platform/HttpClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zorvan {

PurchaseService::PurchaseService(std::string store, std::string userId, Counter counter, ConfirmSheet sheet)
    : store(std::move(store)), userId(std::move(userId)), counter(std::move(counter)), sheet(std::move(sheet)) {}

PurchaseService::~PurchaseService() {
    *alive = false;
}

PurchaseService::Counter PurchaseService::CounterAt(std::string url) {
    if (url.empty()) {
        return nullptr;
    }
    auto client = std::make_shared<HttpClient>();
    return [client, url](const std::string& store, const std::string& productId, const std::string& accountId,
                         const std::string& userId, std::function<void(std::string)> done) {
        HttpRequest request;
        request.method = HttpMethod::Post;
        request.url = url;
        request.headers.Add("Content-Type", "application/json");
        request.body =
            nlohmann::json{{"store", store}, {"productId", productId}, {"accountId", accountId}, {"userId", userId}}
                .dump();
        request.timeoutSeconds = 30;
        client->Send(std::move(request), [done = std::move(done)](HttpTransfer& transfer) {
            const HttpResponse& response = transfer.Response();
            if (!response.Succeeded() || response.code != 200) {
                Log::Info("[Store] the store did not sell: {} {}", response.code, response.error);
                done({});
                return;
            }
            done(response.body);
        });
    };
}

void PurchaseService::Initialize(const std::vector<std::string>& productIds, Listener& target) {
    listener = &target;
    if (!counter) {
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

void PurchaseService::Purchase(const std::string& productId, const std::string& accountId) {
    if (!listener) {
        return;
    }
    if (!HasProduct(productId)) {
        listener->OnPurchaseFailed(productId, "ProductUnavailable");
        return;
    }
    std::weak_ptr<bool> present = alive;
    auto answer = [this, present, productId, accountId](bool confirmed) {
        if (present.expired()) {
            return;
        }
        if (!confirmed) {
            if (listener) {
                listener->OnPurchaseFailed(productId, "UserCancelled");
            }
            return;
        }
        counter(store, productId, accountId, userId, [this, present, productId](std::string receipt) {
            if (present.expired()) {
                return;
            }
            nlohmann::json read = nlohmann::json::parse(receipt, nullptr, false);
            auto transaction = read.is_object() ? read.find("TransactionID") : read.end();
            if (!read.is_object() || transaction == read.end() || !transaction->is_string()) {
                if (listener) {
                    listener->OnPurchaseFailed(productId, "PaymentDeclined");
                }
                return;
            }
            Deliver(transaction->get<std::string>(), Bought{productId, std::move(receipt)});
        });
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
    // The Amazon store fulfils only what its catalogue offers; it says so and keeps the purchase.
    if (HasAmazonExtension() && !HasProduct(bought.productId)) {
        pending.insert_or_assign(transactionId, bought);
        listener->OnProductUnavailable(transactionId);
        return;
    }
    if (listener->ProcessPurchase(bought.productId, bought.receipt) == ProcessingResult::Pending) {
        pending.insert_or_assign(transactionId, bought);
        Log::Info("[Store] purchase {} of {} stays pending", transactionId, bought.productId);
    } else {
        pending.erase(transactionId);
    }
}

} // namespace zorvan
