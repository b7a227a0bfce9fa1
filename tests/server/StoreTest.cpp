// Buying in the shops, paid reloads, and real-money purchases credited from signed receipts, over a real channel.

#include "ServerFixture.h"
#include "platform/Crypto.h"
#include "platform/Database.h"
#include "protocol/player/store.grpc.pb.h"
#include "server/base/Faults.h"
#include "server/base/ReceiptSigning.h"
#include "server/content/MasterData.h"
#include "server/game/Inventory.h"
#include "server/store/StateDatabase.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <tuple>
#include <vector>

namespace zorvan::testing_server {
namespace {

class Store : public ServerTest {
protected:
    void Give(const Session& session, int32_t itemId, int32_t num) {
        GameContext& game = server->Game();
        auto master = game.master.Current();
        game.state.Transaction(
            [&](Database& db) { Inventory::Change(db, *master, session.playerId, itemId, num, game.clock.Now()); });
    }
    int32_t Held(const Session& session, int32_t itemId) {
        GameContext& game = server->Game();
        auto master = game.master.Current();
        int32_t amount = 0;
        game.state.Transaction(
            [&](Database& db) { amount = Inventory::Amount(db, *master, session.playerId, itemId, game.clock.Now()); });
        return amount;
    }

    Answer<proto::BuyItemResp> Buy(const Session& session, int32_t shop, int32_t slot, int32_t units,
                                   const std::string& requestId = "") {
        proto::BuyItemReq request;
        request.set_shopid(shop);
        request.set_shopitemid(slot);
        request.set_itemnum(units);
        return Run<proto::BuyItemResp>(&session, [&](grpc::ClientContext& context, proto::BuyItemResp& reply) {
            if (!requestId.empty()) {
                context.AddMetadata("requestid", requestId);
            }
            return proto::Store::NewStub(channel)->BuyItem(&context, request, &reply);
        });
    }
    Answer<proto::StoreDetail> Reload(const Session& session, int32_t shop) {
        proto::RefreshStoreReq request;
        request.set_shopid(shop);
        return Run<proto::StoreDetail>(&session, [&](grpc::ClientContext& context, proto::StoreDetail& reply) {
            return proto::Store::NewStub(channel)->RefreshStore(&context, request, &reply);
        });
    }
    proto::AllStoreResp Shops(const Session& session) {
        return Run<proto::AllStoreResp>(&session,
                                        [&](grpc::ClientContext& context, proto::AllStoreResp& reply) {
                                            return proto::Store::NewStub(channel)->AllStore(
                                                &context, proto::EmptyMessage(), &reply);
                                        })
            .reply;
    }
    Answer<proto::BuyItemResp> Pay(const Session& session, const std::string& json, const std::string& signature,
                                   int32_t slot = 102) {
        proto::BuyAndroidReq request;
        request.set_receiptjson(json);
        request.set_signature(signature);
        request.set_shopid(1);
        request.set_shopitemid(slot);
        return Run<proto::BuyItemResp>(&session, [&](grpc::ClientContext& context, proto::BuyItemResp& reply) {
            return proto::Store::NewStub(channel)->BuyAndroid(&context, request, &reply);
        });
    }
    Answer<proto::BuyItemResp> PayAmazon(const Session& session, const std::string& receiptId,
                                         const std::string& userId, int32_t slot = 102) {
        proto::BuyAmazonReq request;
        request.set_receiptid(receiptId);
        request.set_userid(userId);
        request.set_shopid(1);
        request.set_shopitemid(slot);
        return Run<proto::BuyItemResp>(&session, [&](grpc::ClientContext& context, proto::BuyItemResp& reply) {
            return proto::Store::NewStub(channel)->BuyAmazon(&context, request, &reply);
        });
    }

    /// A purchase from the local store's counter, as the client makes it: the receipt's payload.
    nlohmann::json FromCounter(const std::string& store, const std::string& product, const std::string& account,
                               const std::string& user = "amzn1.account.T") {
        httplib::Client client("127.0.0.1", server->ContentPort());
        auto answer = client.Post(
            "/store/purchase",
            nlohmann::json{{"store", store}, {"productId", product}, {"accountId", account}, {"userId", user}}.dump(),
            "application/json");
        if (!answer || answer->status != 200) {
            ADD_FAILURE() << "the counter did not sell";
            return nlohmann::json::object();
        }
        return nlohmann::json::parse(nlohmann::json::parse(answer->body)["Payload"].get<std::string>());
    }

    Answer<proto::BuyItemResp> PayIos(const Session& session, const std::string& receiptBase64, int32_t slot = 102) {
        proto::BuyIosReq request;
        request.set_receiptbase64(receiptBase64);
        request.set_shopid(1);
        request.set_shopitemid(slot);
        return Run<proto::BuyItemResp>(&session, [&](grpc::ClientContext& context, proto::BuyItemResp& reply) {
            return proto::Store::NewStub(channel)->BuyIos(&context, request, &reply);
        });
    }
    static std::string Base64(const std::string& text) {
        std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
        int written =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        out.resize(static_cast<size_t>(written));
        return out;
    }

    /// A receipt signed by a store that is not this server's.
    static std::string ForgedSignature(const std::string& json) { return ReceiptSigner::Generate().Sign(json); }
};

int32_t Bought(const proto::StoreDetail& detail, int32_t slot) {
    int32_t count = -1;
    for (const auto& entry : detail.boughtitems()) {
        if (entry.key() == slot) {
            count = entry.value();
        }
    }
    return count;
}

TEST_F(Store, BuyingTakesTheDiscountedPriceFreeDiamondsFirstAndKeepsToTheStock) {
    Session session = NewPlayer();
    const int32_t paid = Held(session, 1001);
    Give(session, 1003, 400 - Held(session, 1003));
    Give(session, 1001, 10);

    Answer<proto::BuyItemResp> bought = Buy(session, 1, 101, 3);
    ASSERT_EQ(bought.code, 0);
    ASSERT_EQ(bought.reply.items_size(), 1);
    EXPECT_EQ(bought.reply.items(0).num(), 30) << "ten per unit";
    EXPECT_EQ(Held(session, 1003), 0) << "3 x 135 = 405: the free diamonds go first";
    EXPECT_EQ(Held(session, 1001), paid + 5);
    EXPECT_EQ(Bought(Shops(session).storelist(0), 101), 3);

    Give(session, 1003, 1000);
    EXPECT_EQ(Buy(session, 1, 101, 3).code, 10002) << "2 of 5 are left";
    EXPECT_EQ(Buy(session, 2, 101, 1).code, 10001) << "another shop's goods";
    EXPECT_EQ(Buy(session, 3, 301, 1).code, 10005) << "the shop's period is over";
    EXPECT_EQ(Buy(session, 1, 102, 1).code, static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT))
        << "real-money goods come only with a receipt";
    EXPECT_EQ(Held(session, 1003), 1000);
}

TEST_F(Store, APriceInPaidDiamondsIsScaledInSinglePrecisionAndStillTakesFreeOnesFirst) {
    Session session = NewPlayer();
    Give(session, 1003, 135 - Held(session, 1003));
    const int32_t paid = Held(session, 1001);
    Give(session, 1201, 1000);
    ASSERT_EQ(Buy(session, 2, 202, 1).code, 0);
    EXPECT_EQ(Held(session, 1003), 0) << "1 x 13500 x 0.01 comes to 135 in single precision";
    EXPECT_EQ(Held(session, 1001), paid);
    EXPECT_EQ(Buy(session, 2, 202, 1).code, paid >= 135 ? 0 : 10004);
}

TEST_F(Store, ARetriedPurchaseIsAnsweredAgainWithoutBuyingTwice) {
    Session session = NewPlayer();
    Give(session, 1003, 1000);
    const int32_t before = Held(session, 1003);
    Answer<proto::BuyItemResp> first = Buy(session, 1, 101, 2, "a1");
    Answer<proto::BuyItemResp> again = Buy(session, 1, 101, 2, "a1");
    ASSERT_EQ(first.code, 0);
    ASSERT_EQ(again.code, 0);
    EXPECT_EQ(again.reply.SerializeAsString(), first.reply.SerializeAsString());
    EXPECT_EQ(Held(session, 1003), before - 270);
    EXPECT_EQ(Bought(Shops(session).storelist(0), 101), 2);
    ASSERT_EQ(Buy(session, 1, 101, 2, "a2").code, 0) << "a new purchase of the same goods";
    EXPECT_EQ(Held(session, 1003), before - 540);
}

TEST_F(Store, APaidReloadCostsItsPriceEmptiesTheLineUpAndStopsAtTheLimit) {
    Session session = NewPlayer();
    Give(session, 1201, 1000);
    Give(session, 1003, 500);
    const int32_t diamonds = Held(session, 1003);
    ASSERT_EQ(Buy(session, 2, 201, 1).code, 0);
    EXPECT_EQ(Buy(session, 2, 201, 1).code, 10002);

    Answer<proto::StoreDetail> reloaded = Reload(session, 2);
    ASSERT_EQ(reloaded.code, 0);
    EXPECT_EQ(reloaded.reply.reloadtimes(), 1);
    EXPECT_EQ(Bought(reloaded.reply, 201), 0) << "a fresh line-up, listed whole";
    EXPECT_EQ(Bought(reloaded.reply, 202), 0);
    EXPECT_GT(reloaded.reply.nextreloadtime(), server->Game().clock.Now());
    EXPECT_EQ(Held(session, 1003), diamonds - 50);
    EXPECT_EQ(Buy(session, 2, 201, 1).code, 0);
    ASSERT_EQ(Reload(session, 2).code, 0);
    EXPECT_EQ(Reload(session, 2).code, 10003);
    EXPECT_EQ(Reload(session, 1).code, 10005) << "a fixed line-up does not reload";
    EXPECT_EQ(Shops(session).storelist(1).reloadtimes(), 2);
}

TEST_F(Store, AReloadWhoseAnswerWasLostIsAnsweredAgainAndPaidOnce) {
    Session session = NewPlayer();
    Give(session, 1003, 500);
    const int32_t diamonds = Held(session, 1003);
    requestId = "reload-1";
    server->Game().faults.Set("Store.RefreshStore", Fault{Fault::Kind::Cut});
    Reload(session, 2);
    server->Game().faults.Clear();
    EXPECT_EQ(Held(session, 1003), diamonds - 50) << "the reload was made";
    Answer<proto::StoreDetail> again = Reload(session, 2);
    ASSERT_EQ(again.code, 0);
    EXPECT_EQ(again.reply.reloadtimes(), 1) << "the lost answer, not a second reload";
    EXPECT_EQ(Reload(session, 2).reply.SerializeAsString(), again.reply.SerializeAsString());
    EXPECT_EQ(Held(session, 1003), diamonds - 50) << "paid once";
    EXPECT_EQ(Shops(session).storelist(1).reloadtimes(), 1);
}

TEST_F(Store, AReceiptIsCreditedOnceAndOnlyWithTheStoresSignature) {
    Session session = NewPlayer();
    const int32_t before = Held(session, 1003);
    nlohmann::json sold = FromCounter("GooglePlay", "zorvan.crystal100", session.playerId);
    const std::string json = sold["json"];
    const std::string signature = sold["signature"];

    EXPECT_EQ(Pay(session, json + " ", signature).code, 12004) << "data the store did not sign";
    EXPECT_EQ(Pay(session, json, signature, 101).code, 12004) << "goods sold for game currency";
    EXPECT_EQ(Held(session, 1003), before);

    Answer<proto::BuyItemResp> credited = Pay(session, json, signature);
    ASSERT_EQ(credited.code, 0);
    ASSERT_EQ(credited.reply.items_size(), 1);
    EXPECT_EQ(Held(session, 1003), before + 100);
    Answer<proto::BuyItemResp> replayed = Pay(session, json, signature);
    ASSERT_EQ(replayed.code, 0);
    EXPECT_EQ(replayed.reply.SerializeAsString(), credited.reply.SerializeAsString())
        << "a lost answer comes again in the same session";
    EXPECT_EQ(Held(session, 1003), before + 100);

    Session later = session;
    later.sessionToken = GameStart(session.playerId, session.token).reply.sessiontoken();
    ASSERT_FALSE(later.sessionToken.empty());
    Answer<proto::BuyItemResp> afterLogin = Pay(later, json, signature);
    ASSERT_EQ(afterLogin.code, 0);
    EXPECT_EQ(afterLogin.reply.items_size(), 0) << "the login's state already holds the goods";
    EXPECT_EQ(Held(session, 1003), before + 100);
}

TEST_F(Store, AReceiptForgedOrOfferedForOtherGoodsOrAnotherBuyerIsRefused) {
    Session buyer = NewPlayer();
    Session other = NewPlayer("別の提督");
    const int32_t before = Held(buyer, 1003);
    const int32_t otherBefore = Held(other, 1003);

    // Whatever the client's files hold, none of it signs: the settings carry no key, and a receipt signed with any
    // of their values, or by another store's key, does not verify.
    const std::string made = nlohmann::json{
        {"orderId", "LOCAL.forged"},
        {"productId", "zorvan.crystal100"},
        {"purchaseState", 0},
        {"obfuscatedAccountId",
         buyer.playerId}}.dump();
    for (const auto& [name, value] : server->ClientSettings()) {
        EXPECT_EQ(value.find("PRIVATE KEY"), std::string::npos) << name;
        EXPECT_EQ(Pay(buyer, made, Crypto::HmacSha256Hex(value, made)).code, 12004) << name;
    }
    EXPECT_EQ(Pay(buyer, made, ForgedSignature(made)).code, 12004);

    nlohmann::json small = FromCounter("GooglePlay", "zorvan.crystal100", buyer.playerId);
    EXPECT_EQ(Pay(buyer, small["json"], small["signature"], 103).code, 12004) << "bought the cheaper goods";
    EXPECT_EQ(Pay(other, small["json"], small["signature"]).code, 12004) << "bought for another account";
    nlohmann::json unpaid = nlohmann::json::parse(small["json"].get<std::string>());
    unpaid["purchaseState"] = 1;
    EXPECT_EQ(Pay(buyer, unpaid.dump(), small["signature"]).code, 12004) << "a change the store did not sign";

    // The Appstore's receipt id covers the product, the store's user and the account as well.
    nlohmann::json amazon = FromCounter("AmazonApps", "zorvan.crystal100", buyer.playerId, "amzn1.account.A");
    const std::string receiptId = amazon["receiptId"];
    EXPECT_EQ(amazon["userId"], "amzn1.account.A");
    EXPECT_EQ(PayAmazon(buyer, receiptId, "amzn1.account.B").code, 12008) << "another store user";
    EXPECT_EQ(PayAmazon(buyer, receiptId, "amzn1.account.A", 103).code, 12008) << "other goods";
    EXPECT_EQ(PayAmazon(other, receiptId, "amzn1.account.A").code, 12008) << "another account";
    EXPECT_EQ(Held(buyer, 1003), before);
    EXPECT_EQ(Held(other, 1003), otherBefore);

    ASSERT_EQ(PayAmazon(buyer, receiptId, "amzn1.account.A").code, 0);
    ASSERT_EQ(Pay(buyer, small["json"], small["signature"]).code, 0);
    EXPECT_EQ(Held(buyer, 1003), before + 200);
}

TEST_F(Store, OneOrderIsCreditedOnceWhicheverStoreCallBringsIt) {
    // The App Store call takes the same signed purchase data, wrapped; the order is still the one sale.
    for (bool androidFirst : {true, false}) {
        Session session = NewPlayer();
        const int32_t before = Held(session, 1003);
        nlohmann::json sold = FromCounter("GooglePlay", "zorvan.crystal100", session.playerId);
        const std::string wrapped = Base64(sold.dump());
        Answer<proto::BuyItemResp> first =
            androidFirst ? Pay(session, sold["json"], sold["signature"]) : PayIos(session, wrapped);
        ASSERT_EQ(first.code, 0) << androidFirst;
        EXPECT_EQ(Held(session, 1003), before + 100);
        if (androidFirst) {
            EXPECT_EQ(PayIos(session, wrapped).code, 12003);
        } else {
            EXPECT_EQ(Pay(session, sold["json"], sold["signature"]).code, 12006);
        }
        EXPECT_EQ(Held(session, 1003), before + 100) << androidFirst;
    }
}

/// Packages and costumes in the crystal shop (shop 1) beside its own goods: package 70 lists the costume of ship 7
/// before ship 7 herself and 5 FP, package 71 her costume alone, package 72 5 FP and the costume of ship 96, each 100
/// coins (slots 111, 112, 114); slot 113 sells the costume of ship 96 alone. Ship 7 turns into material 4201, of
/// which a player holds 1 at most.
class StorePackages : public Store {
public:
    void SetUp() override {
        Configure();
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
        db.Execute(R"sql(
INSERT INTO Item VALUES (4201, 1, 1), (4202, 1, 0), (4203, 1, 0), (4204, 1, 0);
CREATE TABLE ShipSkin (Id INTEGER PRIMARY KEY, ShipId INT);
INSERT INTO ShipSkin VALUES (701, 7), (9601, 96);
CREATE TABLE ItemPackage (Id INTEGER PRIMARY KEY, PackageId INT, ItemType INT, ItemId INT, Num INT);
INSERT INTO ItemPackage VALUES (1, 70, 4, 701, 1), (2, 70, 5, 7, 1), (3, 70, 2, 1801, 5), (4, 71, 4, 701, 1),
                               (5, 72, 2, 1801, 5), (6, 72, 4, 9601, 1);
INSERT INTO ShopTable VALUES (111, 10, 3, 70, 1, 0, 1201, 100, 0, ''), (112, 10, 3, 71, 1, 0, 1201, 100, 0, ''),
                             (113, 10, 4, 9601, 1, 0, 1201, 100, 0, ''), (114, 10, 3, 72, 1, 0, 1201, 100, 0, '');
)sql");
        Start();
    }

    std::vector<int32_t> Costumes(const Session& session, int32_t shipId) {
        std::vector<int32_t> costumes;
        server->Game().state.Transaction([&](Database& db) {
            if (auto ship = Inventory::Ship(db, session.playerId, shipId)) {
                costumes.assign(ship->ownskinids().begin(), ship->ownskinids().end());
            }
        });
        return costumes;
    }
};

/// The kind, id and number of each entry of a reply.
using Lines = std::vector<std::tuple<int32_t, int32_t, int32_t>>;

Lines Entries(const proto::BuyItemResp& reply) {
    Lines entries;
    for (const proto::ItemEntity& entry : reply.items()) {
        entries.emplace_back(entry.type(), entry.id(), entry.num());
    }
    return entries;
}

TEST_F(StorePackages, APackageBringsAShipWithTheCostumeListedBeforeHerAndThenHerMaterialUpToItsLimit) {
    Session session = NewPlayer();
    Give(session, 1201, 1000);
    const int32_t coins = Held(session, 1201);
    const int32_t fp = Held(session, 1801);

    Answer<proto::BuyItemResp> first = Buy(session, 1, 111, 1);
    ASSERT_EQ(first.code, 0);
    EXPECT_EQ(Entries(first.reply), (Lines{{3, 70, 1}, {5, 7, 1}, {2, 1801, 5}, {4, 701, 1}}))
        << "her costume waits for her";
    EXPECT_EQ(first.reply.items(1).shipstatus().shipid(), 7);
    EXPECT_EQ(first.reply.items(1).shipitemid(), 0);
    EXPECT_EQ(Costumes(session, 7), std::vector<int32_t>{701});
    EXPECT_EQ(Held(session, 1201), coins - 100);
    EXPECT_EQ(Held(session, 1801), fp + 5);

    // Bought again, she is owned and arrives as her material, and the costume held already is not listed.
    Answer<proto::BuyItemResp> second = Buy(session, 1, 111, 1);
    ASSERT_EQ(second.code, 0);
    EXPECT_EQ(Entries(second.reply), (Lines{{3, 70, 1}, {5, 7, 1}, {2, 1801, 5}}));
    EXPECT_EQ(second.reply.items(1).shipitemid(), 4201);
    EXPECT_FALSE(second.reply.items(1).has_shipstatus());
    EXPECT_EQ(Held(session, 4201), 1);
    EXPECT_EQ(Costumes(session, 7), std::vector<int32_t>{701});

    // A third would pass the material's limit: nothing of it is given, nothing paid, nothing counted.
    EXPECT_EQ(Buy(session, 1, 111, 1).code, 3002);
    EXPECT_EQ(Held(session, 4201), 1);
    EXPECT_EQ(Held(session, 1801), fp + 10);
    EXPECT_EQ(Held(session, 1201), coins - 200);
    EXPECT_EQ(Bought(Shops(session).storelist(0), 111), 2);
}

TEST_F(StorePackages, ACostumeOfAShipNotOwnedOrHeldAlreadyIsNotSoldNorPaidFor) {
    Session session = NewPlayer();
    Give(session, 1201, 1000);
    const int32_t coins = Held(session, 1201);

    EXPECT_EQ(Buy(session, 1, 112, 1).code, static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT))
        << "ship 7 is not the player's";
    EXPECT_TRUE(Costumes(session, 7).empty());

    // Two of one costume would be paid for twice and given once; two packages alike, as a package is bought singly.
    EXPECT_EQ(Buy(session, 1, 113, 2).code, static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    EXPECT_EQ(Buy(session, 1, 114, 2).code, static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    EXPECT_EQ(Held(session, 1201), coins);
    Answer<proto::BuyItemResp> costume = Buy(session, 1, 113, 1);
    ASSERT_EQ(costume.code, 0);
    EXPECT_EQ(Entries(costume.reply), (Lines{{4, 9601, 1}}));
    EXPECT_EQ(Costumes(session, 96), std::vector<int32_t>{9601});
    EXPECT_EQ(Buy(session, 1, 113, 1).code, 3002) << "it would give nothing";

    // In a package the costume held already is left out and the rest is given.
    Answer<proto::BuyItemResp> package = Buy(session, 1, 114, 1);
    ASSERT_EQ(package.code, 0);
    EXPECT_EQ(Entries(package.reply), (Lines{{3, 72, 1}, {2, 1801, 5}}));
    EXPECT_EQ(Held(session, 1201), coins - 200);
    proto::StoreDetail shop = Shops(session).storelist(0);
    EXPECT_EQ(Bought(shop, 112), -1);
    EXPECT_EQ(Bought(shop, 113), 1);
}

} // namespace
} // namespace zorvan::testing_server
