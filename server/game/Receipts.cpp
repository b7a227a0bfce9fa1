#include "server/game/Receipts.h"

#include "platform/Crypto.h"
#include "server/base/Secrets.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <vector>

namespace zorvan::Receipts {

namespace {

bool Signed(std::string_view key, std::string_view text, std::string_view signature) {
    return !key.empty() && Secrets::SameText(Crypto::HmacSha256Hex(key, text), signature);
}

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

} // namespace

std::optional<Purchase> ReadSigned(std::string_view key, std::string_view json, std::string_view signature) {
    if (!Signed(key, json, signature)) {
        return std::nullopt;
    }
    nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object() || !data.contains("orderId") || !data["orderId"].is_string() || !data.contains("productId") ||
        !data["productId"].is_string()) {
        return std::nullopt;
    }
    Purchase purchase;
    purchase.transactionId = data["orderId"].get<std::string>();
    purchase.productId = data["productId"].get<std::string>();
    purchase.purchased = data.value("purchaseState", -1) == 0;
    if (purchase.transactionId.empty()) {
        return std::nullopt;
    }
    return purchase;
}

std::optional<Purchase> ReadAppStore(std::string_view key, std::string_view receiptBase64) {
    std::optional<std::string> text = DecodeBase64(receiptBase64);
    if (!text) {
        return std::nullopt;
    }
    nlohmann::json receipt = nlohmann::json::parse(*text, nullptr, false);
    if (!receipt.is_object() || !receipt.contains("json") || !receipt["json"].is_string() ||
        !receipt.contains("signature") || !receipt["signature"].is_string()) {
        return std::nullopt;
    }
    return ReadSigned(key, receipt["json"].get<std::string>(), receipt["signature"].get<std::string>());
}

std::optional<Purchase> ReadAmazon(std::string_view key, std::string_view receiptId, std::string_view userId,
                                   std::string_view productId) {
    size_t dot = receiptId.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    std::string_view transaction = receiptId.substr(0, dot);
    if (!Signed(key, std::string(transaction) + ":" + std::string(userId), receiptId.substr(dot + 1))) {
        return std::nullopt;
    }
    return Purchase{std::string(transaction), std::string(productId), true};
}

} // namespace zorvan::Receipts
