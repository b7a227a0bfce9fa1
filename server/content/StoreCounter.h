#pragma once

#include <string>

namespace zorvan {

class ReceiptSigner;

/// The app store's side of a real-money purchase, standing in for the stores that cannot be reached here: it sells
/// a product to the game account the purchase is for, as the store it is asked to be, and answers with the receipt
/// text {"Store", "TransactionID", "Payload"} that the store hands the game. The order id is the store's own, and
/// the store's signature covers the product, the order and the account (and the store's user on the Appstore), so
/// the game server can check every one of them with the public key alone. Nothing is charged: the stand-in sells
/// whatever its sheet confirmed.
namespace StoreCounter {

/// The receipt of a purchase asked for by `request`, a JSON object {"store": "GooglePlay" or "AmazonApps",
/// "productId", "accountId", and on the Appstore "userId"}; empty when the request is not one.
std::string Sell(const ReceiptSigner& signer, const std::string& request, long long purchaseTimeMs);

} // namespace StoreCounter

} // namespace zorvan
