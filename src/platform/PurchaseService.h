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
/// No app store can be reached on this platform, so this is the local store: it sells the products of the
/// catalogue at once after the sheet's confirmation, and signs each purchase as the Google Play store does, with
/// the key that the game server checks receipts against. Without a key it does not initialise.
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
    };

    /// The store's confirmation sheet: shows the product and calls `answer` with the player's choice.
    using ConfirmSheet = std::function<void(const std::string& productId, std::function<void(bool)> answer)>;

    static constexpr const char* StoreName = "GooglePlay";

    PurchaseService(std::string signingKey, ConfirmSheet sheet);

    /// Registers the products and the listener, hands over again what was left pending, and reports success.
    void Initialize(const std::vector<std::string>& productIds, Listener& listener);
    bool HasProduct(const std::string& productId) const;
    /// Asks the sheet, then hands the purchase over or reports it failed ("UserCancelled").
    void Purchase(const std::string& productId);
    /// The listener goes away: the store holds what it would have handed over until the next `Initialize`.
    void Detach(const Listener& gone);
    /// The game has taken a pending purchase; the store forgets it.
    void ConfirmPendingPurchase(const std::string& transactionId);

    /// The receipt text of a purchase as this store writes it.
    static std::string Receipt(const std::string& signingKey, const std::string& productId,
                               const std::string& transactionId);

private:
    struct Bought {
        std::string productId;
        /// Made once, when the purchase is confirmed: the store hands the same receipt over every time.
        std::string receipt;
    };

    void Deliver(const std::string& transactionId, const Bought& bought);

    std::string signingKey;
    ConfirmSheet sheet;
    std::vector<std::string> products;
    Listener* listener = nullptr;
    /// Transaction id to its purchase, in the order bought.
    std::map<std::string, Bought> pending;
};

} // namespace zorvan
