#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// The store receipts a real-money purchase brings, read and checked. The purchase data is a JSON object with
/// "orderId", "productId" and "purchaseState" (0: bought), signed with HMAC-SHA256 under the store's key, which
/// the server holds in its settings; the signature is lower-case hexadecimal.
namespace Receipts {

struct Purchase {
    std::string transactionId;
    std::string productId;
    bool purchased = false;
};

/// The purchase in `json` when `signature` is its signature under `key`; none when it is not, or when `json`
/// does not read as purchase data.
std::optional<Purchase> ReadSigned(std::string_view key, std::string_view json, std::string_view signature);

/// An App Store receipt: Base64 of a JSON object {"json": purchase data, "signature": its signature}.
std::optional<Purchase> ReadAppStore(std::string_view key, std::string_view receiptBase64);

/// An Appstore receipt id: "<transaction id>.<signature of transaction id, ':' and user id>". The product is the
/// goods slot's own, since the id names none.
std::optional<Purchase> ReadAmazon(std::string_view key, std::string_view receiptId, std::string_view userId,
                                   std::string_view productId);

} // namespace Receipts

} // namespace zorvan
