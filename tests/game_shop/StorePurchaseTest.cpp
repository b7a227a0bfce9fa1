// What the purchase controller does with what the store hands over, and with the saved purchase at recovery.

#include "core/Log.h"
#include "data/state/StateFixture.h"
#include "data/state/title/AccountPersistentData.h"
#include "framework/GameDefine.h"
#include "framework/Settings.h"
#include "game/shop/ShopIAPController.h"

#include <nlohmann/json.hpp>

namespace zorvan {
namespace {

class StorePurchase : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        controller = &world->CreateObject("Store").AddComponent<ShopIAPController>();
    }
    AccountPersistentData& Account() { return *persistent->accountPersistentData; }

    // The payload is dumped to text first and then placed in the receipt, so whoever reads it has
    // to parse twice.
    static std::string GooglePlay(const nlohmann::json& payload) {
        return nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", "T"}, {"Payload", payload.dump()}}.dump();
    }

    ShopIAPController* controller = nullptr;
};

TEST_F(StorePurchase, WhatCannotBeKeptStaysWithTheStoreAndTheSavedPurchaseIsNotReplaced) {
    using Result = PurchaseService::ProcessingResult;
    EXPECT_EQ(controller->ProcessPurchase("zorvan.gem", "not a receipt"), Result::Pending);
    // The receipt is complete this time, so the unknown product is what leaves the purchase
    // pending and nothing saved.
    EXPECT_EQ(controller->ProcessPurchase("no.such.product", GooglePlay({{"json", "{}"}, {"signature", "s"}})),
              Result::Pending);
    EXPECT_FALSE(Account().restoredIAPInfo);

    RestoredIAPInfo first{1, 7001, GooglePlay({{"json", "{\"orderId\":\"A\"}"}})};
    // One purchase is saved already, so the next has to wait with the store instead of taking its
    // place, even though the saved receipt lacks a signature.
    Account().SaveIAPInfo(first);
    EXPECT_EQ(controller->ProcessPurchase("zorvan.gem", GooglePlay({{"json", "{}"}, {"signature", "s"}})),
              Result::Pending);
    ASSERT_TRUE(Account().restoredIAPInfo);
    EXPECT_EQ(*Account().restoredIAPInfo, first) << "the only copy of the first purchase";
}

TEST_F(StorePurchase, ASavedPurchaseThatNoServerCouldCheckIsDroppedAtRecovery) {
    // Each case spoils one thing: the first two lack half of the payload, the third names another
    // store, and the last has a whole receipt but points at slot 9999 instead of 7001.
    struct Case {
        const char* why;
        RestoredIAPInfo info;
    } cases[] = {
        {"no signature", {1, 7001, GooglePlay({{"json", "{}"}})}},
        {"no purchase data", {1, 7001, GooglePlay({{"signature", "s"}})}},
        {"another store", {1, 7001, nlohmann::json{{"Store", "Elsewhere"}, {"Payload", ""}}.dump()}},
        {"a goods slot that is gone", {1, 9999, GooglePlay({{"json", "{}"}, {"signature", "s"}})}},
    };
    for (const Case& c : cases) {
        Account().SaveIAPInfo(c.info);
        // No frame runs before the checks, so the purchase has to be dropped within this call.
        controller->RecoverIAP();
        EXPECT_FALSE(Account().restoredIAPInfo) << c.why;
        EXPECT_EQ(controller->currentPurchaseShopId, 1) << c.why;
    }
}

TEST_F(StorePurchase, OnTheAmazonStoreTheUserIdIsKeptAndAnUnfulfillablePurchaseIsLogged) {
    // The folder is read before Configure puts new settings in place, and is handed on so that the
    // data path stays the same.
    const std::string folder = GameDefine::PersistentDataPath();
    GameDefine::Configure(MemorySettings{{"PersistentDataPath", folder},
                                         {"CdnNode0", "https://cdn.test"},
                                         {"AppIdentifier", "jp.zorvan.navy.amazon"},
                                         {"PurchaseStoreUrl", "http://127.0.0.1:9/store/purchase"},
                                         {"PurchaseStoreUserId", "amzn1.account.LOCAL1"}});
    controller->InitializePurchasing();
    // The plain settings come back before the checks, so a failing assertion cannot leave the
    // Amazon ones to later tests; the user id has to be held by the controller itself.
    GameDefine::Configure(MemorySettings{{"PersistentDataPath", folder}, {"CdnNode0", "https://cdn.test"}});
    ASSERT_TRUE(controller->IsInitialized());
    EXPECT_EQ(controller->amazonUserId, "amzn1.account.LOCAL1");

    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    controller->OnProductUnavailable("LOCAL.7");
    // The sink writes into a local vector, so it is taken off before that vector goes out of
    // scope.
    Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Purchase failed : LOCAL.7"), std::string::npos);
}

} // namespace
} // namespace zorvan
