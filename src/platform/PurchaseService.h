#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// The app stores' in-app purchase service as the game uses it: a catalogue of consumable products, a purchase
/// that the store confirms with the player on a sheet of its own and then hands over as a receipt text
/// {"Store", "TransactionID", "Payload"}, and the completion of a purchase once the game has taken it. A purchase
/// the game leaves pending stays with the store and is handed over again when the service is next initialised.
///
/// No app store can be reached on this platform, so this is the local store: after the sheet's confirmation its
/// counter (`CounterAt`, the local server's stand-in for the store) sells the product to the game account it is
/// bought for and writes the receipt, signed on the counter's side as "GooglePlay" or "AmazonApps" would. Nothing on
/// this side can sign. Without a counter it does not initialise.
class PurchaseService {
public:
    enum class ProcessingResult { Complete, Pending };

    /// What the game answers to the store. Every call arrives on the thread that started the purchase.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitialized() = 0;
        virtual void OnInitializeFailed(const std::string& reason) = 0;
        virtual ProcessingResult ProcessPurchase(const std::string& productId, const std::string& receipt) = 0;
        virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
        /// The Amazon store: a purchase of a product that the catalogue no longer offers cannot be fulfilled. It
        /// stays with the store.
        virtual void OnProductUnavailable(const std::string& transactionId) = 0;
    };

    /// The store's confirmation sheet: shows the product and calls `answer` with the player's choice.
    using ConfirmSheet = std::function<void(const std::string& productId, std::function<void(bool)> answer)>;
    /// Sells a product to an account and calls `done` with the receipt text, empty when the sale failed.
    using Counter =
        std::function<void(const std::string& store, const std::string& productId, const std::string& accountId,
                           const std::string& userId, std::function<void(std::string receipt)> done)>;

    static constexpr const char* GooglePlay = "GooglePlay";
    static constexpr const char* AmazonApps = "AmazonApps";

    /// `store` is the store this build sells through; `userId` the device's user there, which the Amazon store
    /// reports and names in its receipts.
    PurchaseService(std::string store, std::string userId, Counter counter, ConfirmSheet sheet);
    ~PurchaseService();
    PurchaseService(const PurchaseService&) = delete;
    PurchaseService& operator=(const PurchaseService&) = delete;

    /// The counter of the local server's store at `url`, over HTTP: a POST of {"store", "productId", "accountId",
    /// "userId"} that answers with the receipt. Empty for an empty address.
    static Counter CounterAt(std::string url);

    /// Registers the products and the listener, hands over again what was left pending, and reports success.
    void Initialize(const std::vector<std::string>& productIds, Listener& listener);
    bool HasProduct(const std::string& productId) const;
    /// Asks the sheet, then sells to `accountId` and hands the purchase over, or reports it failed
    /// ("UserCancelled", "ProductUnavailable", "PaymentDeclined" when the counter did not sell).
    void Purchase(const std::string& productId, const std::string& accountId);
    /// The listener goes away: the store holds what it would have handed over until the next `Initialize`.
    void Detach(const Listener& gone);
    /// The game has taken a pending purchase; the store forgets it.
    void ConfirmPendingPurchase(const std::string& transactionId);

    /// The Amazon store's extension, which only a build for that store has.
    bool HasAmazonExtension() const { return store == AmazonApps; }
    /// The extension's user id query: the device's user on the Amazon store; empty on any other store.
    std::string AmazonUserId() const { return HasAmazonExtension() ? userId : std::string(); }

private:
    struct Bought {
        std::string productId;
        /// Written once, by the counter: the store hands the same receipt over every time.
        std::string receipt;
    };

    void Deliver(const std::string& transactionId, const Bought& bought);

    std::string store;
    std::string userId;
    Counter counter;
    ConfirmSheet sheet;
    std::vector<std::string> products;
    Listener* listener = nullptr;
    /// Transaction id to its purchase, in the order bought.
    std::map<std::string, Bought> pending;
    /// Set to false when the service goes, so that a sale still on its way finds nobody.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace zorvan
