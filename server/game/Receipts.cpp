#include "server/game/Receipts.h"

#include "server/base/ReceiptSigning.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <vector>

namespace zorvan::Receipts {

namespace {

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
    int length =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The block decoder counts the padding as bytes.
    size_t size = static_cast<size_t>(length);
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) {
        --size;
    }
    return std::string(reinterpret_cast<const char*>(out.data()), size);
}

std::string Text(const nlohmann::json& data, const char* name) {
    auto found = data.find(name);
    return found != data.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

std::optional<Purchase> ReadSigned(std::string_view publicKey, std::string_view json, std::string_view signature) {
    if (!ReceiptSignature::Valid(publicKey, json, signature)) {
        return std::nullopt;
    }
    nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object()) {
        return std::nullopt;
    }
    Purchase purchase{Text(data, "orderId"), Text(data, "productId"), Text(data, "obfuscatedAccountId")};
    purchase.purchased = data.value("purchaseState", -1) == 0;
    if (purchase.transactionId.empty() || purchase.productId.empty() || purchase.accountId.empty()) {
        return std::nullopt;
    }
    return purchase;
}

std::optional<Purchase> ReadAppStore(std::string_view publicKey, std::string_view receiptBase64) {
    std::optional<std::string> text = DecodeBase64(receiptBase64);
    if (!text) {
        return std::nullopt;
    }
    nlohmann::json receipt = nlohmann::json::parse(*text, nullptr, false);
    if (!receipt.is_object()) {
        return std::nullopt;
    }
    return ReadSigned(publicKey, Text(receipt, "json"), Text(receipt, "signature"));
}

std::optional<Purchase> ReadAmazon(std::string_view publicKey, std::string_view receiptId, std::string_view userId,
                                   std::string_view productId, std::string_view accountId) {
    size_t dot = receiptId.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || productId.empty() || accountId.empty()) {
        return std::nullopt;
    }
    std::string_view transaction = receiptId.substr(0, dot);
    if (!ReceiptSignature::Valid(publicKey,
                                 ReceiptSignature::AmazonSignedText(transaction, productId, userId, accountId),
                                 receiptId.substr(dot + 1))) {
        return std::nullopt;
    }
    return Purchase{std::string(transaction), std::string(productId), std::string(accountId), true};
}

} // namespace zorvan::Receipts
