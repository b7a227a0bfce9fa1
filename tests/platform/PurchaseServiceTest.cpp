// The local store: the sheet's answer, the counter's receipts, purchases that the game leaves pending, and the
// Amazon store's extension.

#include "platform/PurchaseService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorvan {
namespace {

// A listener that notes what the store reports and returns `answer` from each hand-over. A test
// sets `answer` to Pending or Complete before the call that hands a purchase over, since it is
// read at that moment.
class Recorder : public PurchaseService::Listener {
public:
    void OnInitialized() override { initialized = true; }
    void OnInitializeFailed(const std::string& reason) override { failed = reason; }
    PurchaseService::ProcessingResult ProcessPurchase(const std::string& productId,
                                                      const std::string& receipt) override {
        // Noted whatever the answer is, so the size of `receipts` counts hand-overs and not
        // completed purchases: one purchase left pending and handed over again counts as two.
        receipts.push_back(receipt);
        products.push_back(productId);
        return answer;
    }
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override {
        failures.push_back(productId + " " + reason);
    }
    void OnProductUnavailable(const std::string& transactionId) override { unavailable.push_back(transactionId); }

    bool initialized = false;
    // Stays empty until a failure with a reason arrives, so a non-empty text shows that the
    // callback ran.
    std::string failed;
    PurchaseService::ProcessingResult answer = PurchaseService::ProcessingResult::Complete;
    std::vector<std::string> receipts;
    std::vector<std::string> products;
    std::vector<std::string> failures;
    std::vector<std::string> unavailable;
};

/// A counter that answers at once with a receipt naming what it was asked, or declines when `sells` is false.
struct FakeCounter {
    bool sells = true;
    // Goes up only on a sale. A declined request uses no number, so the first sale after it is
    // still T1.
    int sold = 0;
    std::vector<std::string> asked;

    // The returned function keeps a pointer to this object, so the FakeCounter must outlive the
    // store it is given to. In exchange a test can change `sells` between purchases.
    PurchaseService::Counter Make() {
        return [this](const std::string& store, const std::string& product, const std::string& account,
                      const std::string& user, std::function<void(std::string)> done) {
            // Noted before `sells` is looked at, so a declined request leaves its line too.
            asked.push_back(store + " " + product + " " + account + " " + user);
            if (!sells) {
                // An empty receipt is how the counter declines; the store turns it into
                // PaymentDeclined.
                done("");
                return;
            }
            done(nlohmann::json{{"Store", store}, {"TransactionID", "T" + std::to_string(++sold)}, {"Payload", "p"}}
                     .dump());
        };
    }
};

// Holds a reference to the caller's variable, not its value at this moment, so a test can change
// the answer after the store is built. The argument must therefore be a variable that outlives the
// store, not a literal.
PurchaseService::ConfirmSheet Answering(const bool& confirm) {
    return [&confirm](const std::string&, std::function<void(bool)> answer) { answer(confirm); };
}

TEST(PurchaseService, ABoughtProductComesAsTheCountersReceiptForTheAccount) {
    bool confirm = false;
    FakeCounter counter;
    PurchaseService store(PurchaseService::GooglePlay, "device", counter.Make(), Answering(confirm));
    Recorder game;
    store.Initialize({"gem"}, game);
    ASSERT_TRUE(game.initialized);
    EXPECT_FALSE(store.HasAmazonExtension());
    EXPECT_EQ(store.AmazonUserId(), "");
    store.Purchase("gem", "player-1");
    // The sheet would still answer no here, yet ProductUnavailable is expected and not
    // UserCancelled: a product outside the list given to Initialize fails for that reason first.
    store.Purchase("other", "player-1");
    confirm = true;
    // The sheet now agrees, so this purchase gets as far as the counter and fails there.
    counter.sells = false;
    store.Purchase("gem", "player-1");
    EXPECT_EQ(game.failures,
              (std::vector<std::string>{"gem UserCancelled", "other ProductUnavailable", "gem PaymentDeclined"}));
    counter.sells = true;
    store.Purchase("gem", "player-1");
    ASSERT_EQ(game.receipts.size(), 1u);
    // T1 although three attempts came before it, as none of them was a sale.
    EXPECT_EQ(nlohmann::json::parse(game.receipts[0])["TransactionID"], "T1");
    // "player-1" comes from the Purchase call, "device" from the store's constructor.
    EXPECT_EQ(counter.asked.back(), "GooglePlay gem player-1 device");
}

TEST(PurchaseService, APendingPurchaseIsHandedOverAgainUntilItIsTaken) {
    // Keeps the sheet's answer function while `hold` is set, so that the test can give the answer
    // later, after the listener has gone.
    std::function<void(bool)> open;
    bool hold = false;
    FakeCounter counter;
    PurchaseService store(PurchaseService::GooglePlay, "", counter.Make(),
                          [&](const std::string&, std::function<void(bool)> answer) {
                              if (hold) {
                                  open = answer;
                              } else {
                                  answer(true);
                              }
                          });
    Recorder game;
    game.answer = PurchaseService::ProcessingResult::Pending;
    store.Initialize({"gem"}, game);
    store.Purchase("gem", "p");
    // Changed before Initialize, because that call hands the pending purchase over again and reads
    // the answer then.
    game.answer = PurchaseService::ProcessingResult::Complete;
    store.Initialize({"gem"}, game);
    ASSERT_EQ(game.receipts.size(), 2u);
    // A second sale would carry T2, so equal receipts show that the counter was not asked again.
    EXPECT_EQ(game.receipts[1], game.receipts[0]) << "the same purchase, not a new one";
    store.Initialize({"gem"}, game);
    EXPECT_EQ(game.receipts.size(), 2u) << "taken once completed";

    // A purchase confirmed on the sheet after the game's listener went away waits for the next one.
    hold = true;
    store.Purchase("gem", "p");
    // Must come before open(true): the purchase then completes with no listener attached, and
    // `game` stays at two receipts.
    store.Detach(game);
    open(true);
    EXPECT_EQ(game.receipts.size(), 2u);
    Recorder next;
    store.Initialize({"gem"}, next);
    EXPECT_EQ(next.receipts.size(), 1u);
}

TEST(PurchaseService, TheAmazonStoreReportsItsUserAndAPurchaseItCannotFulfil) {
    bool confirm = true;
    FakeCounter counter;
    PurchaseService store(PurchaseService::AmazonApps, "amzn1.account.X", counter.Make(), Answering(confirm));
    Recorder game;
    game.answer = PurchaseService::ProcessingResult::Pending;
    store.Initialize({"gem"}, game);
    ASSERT_TRUE(store.HasAmazonExtension());
    EXPECT_EQ(store.AmazonUserId(), "amzn1.account.X");
    store.Purchase("gem", "p");
    EXPECT_EQ(counter.asked.back(), "AmazonApps gem p amzn1.account.X");

    // The product has left the catalogue: the purchase is not handed over, and stays with the store.
    store.Initialize({"other"}, game);
    EXPECT_EQ(game.unavailable, std::vector<std::string>{"T1"});
    EXPECT_EQ(game.receipts.size(), 1u);
    game.answer = PurchaseService::ProcessingResult::Complete;
    // With "gem" listed again the same purchase is handed over, which makes two receipts.
    store.Initialize({"gem"}, game);
    EXPECT_EQ(game.receipts.size(), 2u);
}

TEST(PurchaseService, WithoutACounterTheStoreSellsNothing) {
    bool confirm = true;
    PurchaseService store(PurchaseService::GooglePlay, "", PurchaseService::CounterAt(""), Answering(confirm));
    Recorder game;
    store.Initialize({"gem"}, game);
    // Both callbacks are checked, so a store that stays silent fails the test as well.
    EXPECT_FALSE(game.initialized);
    EXPECT_FALSE(game.failed.empty());
}

} // namespace
} // namespace zorvan
