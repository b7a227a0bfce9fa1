// The local store: the sheet's answer, signed receipts, and purchases that the game leaves pending.

#include "platform/PurchaseService.h"

#include "platform/Crypto.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorvan {
namespace {

class Recorder : public PurchaseService::Listener {
public:
    void OnInitialized() override { initialized = true; }
    void OnInitializeFailed(const std::string& reason) override { failed = reason; }
    PurchaseService::ProcessingResult ProcessPurchase(const std::string& productId,
                                                      const std::string& receipt) override {
        receipts.push_back(receipt);
        products.push_back(productId);
        return answer;
    }
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override {
        failures.push_back(productId + " " + reason);
    }

    bool initialized = false;
    std::string failed;
    PurchaseService::ProcessingResult answer = PurchaseService::ProcessingResult::Complete;
    std::vector<std::string> receipts;
    std::vector<std::string> products;
    std::vector<std::string> failures;
};

TEST(PurchaseService, ABoughtProductComesAsAReceiptSignedWithTheStoresKey) {
    bool confirm = false;
    PurchaseService store("key", [&](const std::string&, std::function<void(bool)> answer) { answer(confirm); });
    Recorder game;
    store.Initialize({"gem"}, game);
    ASSERT_TRUE(game.initialized);
    store.Purchase("gem");
    store.Purchase("other");
    EXPECT_EQ(game.failures, (std::vector<std::string>{"gem UserCancelled", "other ProductUnavailable"}));
    confirm = true;
    store.Purchase("gem");
    ASSERT_EQ(game.receipts.size(), 1u);
    nlohmann::json receipt = nlohmann::json::parse(game.receipts[0]);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    nlohmann::json payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const std::string json = payload["json"];
    EXPECT_EQ(payload["signature"], Crypto::HmacSha256Hex("key", json));
    EXPECT_EQ(nlohmann::json::parse(json)["orderId"], receipt["TransactionID"]);
    EXPECT_EQ(nlohmann::json::parse(json)["productId"], "gem");
}

TEST(PurchaseService, APendingPurchaseIsHandedOverAgainUntilItIsTaken) {
    std::function<void(bool)> open;
    bool hold = false;
    PurchaseService store("key", [&](const std::string&, std::function<void(bool)> answer) {
        if (hold) {
            open = answer;
        } else {
            answer(true);
        }
    });
    Recorder game;
    game.answer = PurchaseService::ProcessingResult::Pending;
    store.Initialize({"gem"}, game);
    store.Purchase("gem");
    game.answer = PurchaseService::ProcessingResult::Complete;
    store.Initialize({"gem"}, game);
    ASSERT_EQ(game.receipts.size(), 2u);
    EXPECT_EQ(game.receipts[1], game.receipts[0]) << "the same purchase, not a new one";
    store.Initialize({"gem"}, game);
    EXPECT_EQ(game.receipts.size(), 2u) << "taken once completed";

    // A purchase confirmed on the sheet after the game's listener went away waits for the next one.
    hold = true;
    store.Purchase("gem");
    store.Detach(game);
    open(true);
    EXPECT_EQ(game.receipts.size(), 2u);
    Recorder next;
    store.Initialize({"gem"}, next);
    EXPECT_EQ(next.receipts.size(), 1u);
}

TEST(PurchaseService, WithoutAKeyTheStoreSellsNothing) {
    PurchaseService store("", [](const std::string&, std::function<void(bool)> answer) { answer(true); });
    Recorder game;
    store.Initialize({"gem"}, game);
    EXPECT_FALSE(game.initialized);
    EXPECT_FALSE(game.failed.empty());
}

} // namespace
} // namespace zorvan
