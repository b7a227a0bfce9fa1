#include "server/content/StoreCounter.h"

#include "server/base/ReceiptSigning.h"
#include "server/base/Secrets.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zorvan::StoreCounter {

namespace {

/// A name the store puts into what it signs: printable, without white space, and not too long. The Appstore's
/// signed text is one field a line, so a field may hold no line break.
bool Plain(const std::string& text) {
    return !text.empty() && text.size() <= 128 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

std::string Text(const nlohmann::json& request, const char* name) {
    auto found = request.find(name);
    return found != request.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

std::string Sell(const ReceiptSigner& signer, const std::string& text, long long purchaseTimeMs) {
    nlohmann::json request = nlohmann::json::parse(text, nullptr, false);
    if (!request.is_object()) {
        return {};
    }
    const std::string store = Text(request, "store");
    const std::string product = Text(request, "productId");
    const std::string account = Text(request, "accountId");
    if (!Plain(product) || !Plain(account)) {
        return {};
    }
    const std::string transaction = "LOCAL." + Secrets::RandomHex(12);
    std::string payload;
    if (store == "GooglePlay") {
        const std::string json = nlohmann::json{
            {"orderId", transaction},
            {"productId", product},
            {"purchaseTime", purchaseTimeMs},
            {"purchaseState", 0},
            {"obfuscatedAccountId",
             account}}.dump();
        payload = nlohmann::json{{"json", json}, {"signature", signer.Sign(json)}}.dump();
    } else if (store == "AmazonApps") {
        const std::string user = Text(request, "userId");
        if (!Plain(user)) {
            return {};
        }
        const std::string receiptId =
            transaction + "." + signer.Sign(ReceiptSignature::AmazonSignedText(transaction, product, user, account));
        payload = nlohmann::json{{"receiptId", receiptId}, {"userId", user}, {"isSandbox", true}}.dump();
    } else {
        return {};
    }
    return nlohmann::json{{"Store", store}, {"TransactionID", transaction}, {"Payload", payload}}.dump();
}

} // namespace zorvan::StoreCounter
