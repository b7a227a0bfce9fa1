#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// The store receipts a real-money purchase brings, read and checked against the store's public key (PEM). The
/// purchase data is a JSON object with "orderId", "productId", "purchaseState" (0: bought) and
/// "obfuscatedAccountId" (the game account it was bought for), and its signature is the store's, in Base64.
namespace Receipts {

struct Purchase {
    std::string transactionId;
    std::string productId;
    /// The game account the store sold to.
    std::string accountId;
    bool purchased = false;
};

/// The purchase in `json` when `signature` is the store's signature of it; none when it is not, or when `json`
/// does not read as purchase data.
std::optional<Purchase> ReadSigned(std::string_view publicKey, std::string_view json, std::string_view signature);

/// An App Store receipt: Base64 of a JSON object {"json": purchase data, "signature": its signature}.
std::optional<Purchase> ReadAppStore(std::string_view publicKey, std::string_view receiptBase64);

/// An Appstore receipt id: "<transaction id>.<signature>", where the store signed the transaction, the product,
/// its user `userId` and the account (`ReceiptSignature::AmazonSignedText`). The id names neither product nor
/// account, so they are the ones the receipt is offered for: a receipt of another product or account does not
/// verify.
std::optional<Purchase> ReadAmazon(std::string_view publicKey, std::string_view receiptId, std::string_view userId,
                                   std::string_view productId, std::string_view accountId);

} // namespace Receipts

} // namespace zorvan
