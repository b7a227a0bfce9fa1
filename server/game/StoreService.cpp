/*
 * Each call runs its body through Calls::Run and refuses by throwing a GameError. Purchases for
 * game currency and paid reloads first look for a kept answer, then check, take payment, do the
 * work and keep the new answer as the last step. The three real-money calls differ in how they
 * read the receipt and in their error codes; all end in Credit, which recognises a repeat by its
 * transaction id in store_receipts. Both kinds of purchase hand out goods through Deliver and
 * count them with ShopRules::AddBought, the counts that Describe reports.
 */
#include "server/game/StoreService.h"

#include "platform/Database.h"
#include "server/base/GameCalendar.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Calls.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Receipts.h"
#include "server/game/Replies.h"
#include "server/game/ResultCode.h"
#include "server/game/ShopRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <optional>

namespace zorvan {

namespace {

// Shared by the shop list and the reload. It reads the reload and purchase counts from the
// database as they stand, so a caller that changes them must do so first.
void Describe(CallScope& scope, const MasterSnapshot::Shop& shop, proto::StoreDetail& detail) {
    detail.set_shoptype(shop.shopType);
    detail.set_tableid(shop.tableId);
    detail.set_nextreloadtime(ShopRules::NextReload(shop, scope.now));
    detail.set_reloadtimes(ShopRules::ReloadTimes(scope.db, scope.player, shop, scope.now));
    // A shop whose table has no goods still goes out, with its header fields and an empty list.
    auto goods = scope.master.shopGoods.find(shop.tableId);
    if (goods == scope.master.shopGoods.end()) {
        return;
    }
    // A rotating line-up is exactly what is listed, so every slot goes out, zeros too; a fixed one offers its
    // whole table and lists only what was bought.
    for (int32_t slot : goods->second) {
        int32_t bought = ShopRules::Bought(scope.db, scope.player, shop, slot, scope.now);
        // Suppose a table has slots 1, 2 and 3 and the player bought two of slot 2: a fixed shop
        // lists only 2 with the value 2, while a rotating one lists 1 with 0, 2 with 2 and 3 with
        // 0.
        if (shop.rotates || bought > 0) {
            proto::StoreDetail::BoughtItemsEntry* entry = detail.add_boughtitems();
            entry->set_key(slot);
            entry->set_value(bought);
        }
    }
}

/// Gives `units` of a goods slot and adds them to the response.
void Deliver(CallScope& scope, const MasterSnapshot::ShopGoods& goods, int32_t units, proto::BuyItemResp& response) {
    // Multiplied in 64 bits, since 1,000 a unit times 3,000,000 units is already past the
    // 2,147,483,647 that an int32_t holds. The check comes before anything is given, and it makes
    // the narrowing cast below lossless at the upper end.
    const int64_t amount = int64_t{goods.num} * units;
    if (amount > INT32_MAX) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, "the purchase gives too much");
    }
    for (proto::ItemEntity& entry : Grants::Give(scope.db, scope.master, scope.player, goods.kind, goods.goodsId,
                                                 static_cast<int32_t>(amount), scope.now)) {
        *response.add_items() = std::move(entry);
    }
    if (goods.kind == Grants::Package && goods.goodsId == ShopRules::MonthlyPassPackageId) {
        // The pass is extended on top of whatever the package itself contains, once for each unit.
        // Both callers pass a single unit for a package, so the loop runs once.
        for (int32_t i = 0; i < units; ++i) {
            ShopRules::ExtendMonthlyPass(scope.db, scope.player, scope.now);
        }
    }
}

/// The error codes of one store.
struct StoreCodes {
    // Also written to the store column of store_receipts and compared with it later. If it
    // changed, receipts already kept would look as if another store had credited them.
    const char* name;
    // Covers more than a bad signature: a slot not sold for real money, another product and
    // another account are answered with it too.
    int verifyFailed;
    int duplicate;
    // For a receipt that reads correctly but whose purchase is not complete.
    int notPurchased;
};

// The App Store and Amazon entries reuse their verification code for an incomplete purchase;
// Google Play has a separate one.
constexpr StoreCodes AppStore{"AppleAppStore", ResultCode::IOS_Receipt_Verify_Failed, ResultCode::IOS_Payment_Duplicate,
                              ResultCode::IOS_Receipt_Verify_Failed};
constexpr StoreCodes GooglePlay{"GooglePlay", ResultCode::Android_Receipt_Verify_Failed,
                                ResultCode::Android_Payment_Duplicate,
                                ResultCode::Android_Receipt_Purchase_State_Error};
constexpr StoreCodes AmazonApps{"AmazonApps", ResultCode::Amazon_Receipt_Verify_Failed,
                                ResultCode::Amazon_Payment_Duplicate, ResultCode::Amazon_Receipt_Verify_Failed};

// Finds the slot a receipt is to pay for. It must have no coin and must name a store product;
// BuyItem refuses slots without a coin, so no slot can be bought both ways. The reference points
// into the master snapshot and is valid only as long as that is.
const MasterSnapshot::ShopGoods& RealMoneySlot(CallScope& scope, const StoreCodes& codes, int32_t slotId) {
    auto slot = scope.master.shopSlots.find(slotId);
    if (slot == scope.master.shopSlots.end() || slot->second.coinId != 0 || slot->second.iapId.empty()) {
        throw GameError(codes.verifyFailed, fmt::format("goods slot {} is not sold for real money", slotId));
    }
    return slot->second;
}

/// Credits a checked store purchase once, to the account it was bought for. A transaction credited before is answered
/// with what it gave then when it comes again in the same session (the answer was lost); in a later session the goods
/// came with the login's state, so it gives nothing more. Another player's transaction, or one credited through
/// another store's call, is a duplicate payment.
void Credit(CallScope& scope, const StoreCodes& codes, const std::optional<Receipts::Purchase>& purchase,
            int32_t slotId, proto::BuyItemResp& response) {
    if (!purchase) {
        throw GameError(codes.verifyFailed, "the receipt does not bear the store's signature");
    }
    const MasterSnapshot::ShopGoods& goods = RealMoneySlot(scope, codes, slotId);
    // The slot comes from the request and the product from the receipt, so they have to agree
    // before the slot decides what is given.
    if (purchase->productId != goods.iapId) {
        throw GameError(codes.verifyFailed,
                        fmt::format("the receipt is for {}, not for {}", purchase->productId, goods.iapId));
    }
    if (purchase->accountId != scope.player) {
        throw GameError(codes.verifyFailed, "the receipt's purchase was made for another account");
    }
    // Checked before the transaction is looked up or recorded, so an order that is still pending
    // leaves no row and can be offered again once it is complete.
    if (!purchase->purchased) {
        throw GameError(codes.notPurchased, "the receipt's purchase is not complete");
    }
    const std::string session = SessionHash(scope);
    // The same signed order can be offered through any of the store calls; it counts once, whichever came first.
    DatabaseStatement seen = scope.db.Prepare(
        "SELECT player_id, session_hash, reply, store FROM store_receipts WHERE transaction_id = ? ORDER BY store");
    seen.Bind(1, purchase->transactionId);
    if (seen.Step()) {
        // The owner is compared before the store, so another player's transaction is reported as
        // such whichever call it came through.
        if (seen.Text(0) != scope.player) {
            throw GameError(codes.duplicate,
                            fmt::format("transaction {} was credited to another player", purchase->transactionId));
        }
        if (seen.Text(3) != codes.name) {
            throw GameError(codes.duplicate, fmt::format("transaction {} was credited through {}",
                                                         purchase->transactionId, seen.Text(3)));
        }
        // Decode fills the response as a side effect, and the && lets it run only when the session
        // is the same. From a later session the response stays empty and the call still succeeds.
        if (seen.Text(1) == session && !Replies::Decode(seen.Text(2), response)) {
            throw GameError(grpc::StatusCode::INTERNAL, "a kept answer does not read");
        }
        return;
    }
    Deliver(scope, goods, 1, response);
    // The purchase is already paid, so neither the stock nor a shop that has closed holds it back.
    // Without a current shop for the slot there is simply no count to raise.
    if (const MasterSnapshot::Shop* shop = ShopRules::ShopOfSlot(scope.master, slotId, scope.now)) {
        ShopRules::AddBought(scope.db, scope.player, *shop, slotId, 1, scope.now);
    }
    // Written after the delivery because the kept reply must hold what was given. The row is what
    // stops a second credit, so it has to be saved together with the goods.
    DatabaseStatement keep = scope.db.Prepare("INSERT INTO store_receipts (store, transaction_id, player_id, "
                                              "session_hash, reply) VALUES (?, ?, ?, ?, ?)");
    keep.Bind(1, std::string(codes.name))
        .Bind(2, purchase->transactionId)
        .Bind(3, scope.player)
        .Bind(4, session)
        .Bind(5, Replies::Encode(response));
    keep.Step();
}

} // namespace

grpc::Status StoreService::AllStore(grpc::ServerContext* context, const proto::EmptyMessage*,
                                    proto::AllStoreResp* response) {
    return calls.Run(context, "Store.AllStore", Calls::Access::Session, [&](CallScope& scope) {
        for (const MasterSnapshot::Shop& shop : scope.master.shops) {
            // Shops outside their period are left out of the list altogether.
            if (GameCalendar::InPeriod(shop.startTime, shop.endTime, scope.now)) {
                Describe(scope, shop, *response->add_storelist());
            }
        }
        response->set_monthlypasslefttime(ShopRules::MonthlyPassDays(scope.db, scope.player, scope.now));
    });
}

grpc::Status StoreService::BuyItem(grpc::ServerContext* context, const proto::BuyItemReq* request,
                                   proto::BuyItemResp* response) {
    return calls.Run(context, "Store.BuyItem", Calls::Access::Session, [&](CallScope& scope) {
        // An answer kept earlier goes out as it is. This stands before the checks because the
        // first purchase may have used up the stock or the coins, and the repeat would then be
        // refused.
        if (Replies::Find(scope, "Store.BuyItem", *response)) {
            return;
        }
        const MasterSnapshot::Shop* shop = ShopRules::FindShop(scope.master, request->shopid(), scope.now);
        if (!shop) {
            throw GameError(ResultCode::Store_Is_Not_Available, fmt::format("no shop {} now", request->shopid()));
        }
        auto slot = scope.master.shopSlots.find(request->shopitemid());
        // The slot lookup covers the goods of all shops, so the table must also be the one this
        // shop shows now.
        if (slot == scope.master.shopSlots.end() || slot->second.tableId != shop->tableId) {
            throw GameError(ResultCode::Store_Item_Expire,
                            fmt::format("shop {} does not offer {}", shop->id, request->shopitemid()));
        }
        const MasterSnapshot::ShopGoods& goods = slot->second;
        const int32_t units = request->itemnum();
        // A package, a ship or a costume is bought one at a time, as the buy popups offer them: several of a
        // costume would be paid for and given once.
        const bool single = goods.kind == Grants::Package || goods.kind == Grants::Ship || goods.kind == Grants::Skin;
        // The lower bound matters for the price as well: -2 units at 50 would ask Pay for -100.
        // Goods without a coin are those sold for real money, which go through Credit.
        if (units < 1 || goods.coinId == 0 || (single && units > 1)) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                            fmt::format("{} units of {} cannot be bought here", units, goods.id));
        }
        const int32_t bought = ShopRules::Bought(scope.db, scope.player, *shop, goods.id, scope.now);
        // A stock of 0 means no limit. With a stock of 5 and 3 bought, 2 more pass, while 3 more
        // would make 6 and are refused with "2 left". The sum is taken in 64 bits because the
        // number of units comes from the client and may be close to the int32_t limit.
        if (goods.stock > 0 && int64_t{bought} + units > goods.stock) {
            throw GameError(ResultCode::Store_Item_Reach_Stock,
                            fmt::format("{} has {} left", goods.id, goods.stock - bought));
        }
        // Payment comes before delivery, so coins contained in the goods cannot help to pay for
        // them. The total is formed in 64 bits.
        ShopRules::Pay(scope.db, scope.master, scope.player, goods.coinId, int64_t{ShopRules::UnitPrice(goods)} * units,
                       scope.now);
        Deliver(scope, goods, units, *response);
        // Goods that come to nothing, as a costume the player holds already, are not sold: the refusal undoes the
        // call's work, the payment with it. (A store purchase is paid before it arrives, so it settles as it is.)
        if (std::all_of(response->items().begin(), response->items().end(),
                        [](const proto::ItemEntity& entry) { return entry.type() == Grants::Package; })) {
            // The test above is true for an empty list as well as for one holding nothing but
            // package entries, so a package whose contents all came to nothing is refused too.
            throw GameError(ResultCode::Item_Full,
                            fmt::format("goods slot {} gives nothing the player lacks", goods.id));
        }
        // Counted only once the purchase stands; the next stock check and the shop list read this
        // count.
        ShopRules::AddBought(scope.db, scope.player, *shop, goods.id, units, scope.now);
        Replies::Keep(scope, "Store.BuyItem", *response);
    });
}

grpc::Status StoreService::RefreshStore(grpc::ServerContext* context, const proto::RefreshStoreReq* request,
                                        proto::StoreDetail* response) {
    return calls.Run(context, "Store.RefreshStore", Calls::Access::Session, [&](CallScope& scope) {
        if (Replies::Find(scope, "Store.RefreshStore", *response)) {
            return;
        }
        const MasterSnapshot::Shop* shop = ShopRules::FindShop(scope.master, request->shopid(), scope.now);
        // Only a rotating shop can be reloaded; a fixed one gets the same answer as a shop that is
        // not there.
        if (!shop || !shop->rotates) {
            throw GameError(ResultCode::Store_Is_Not_Available,
                            fmt::format("shop {} has no line-up to reload now", request->shopid()));
        }
        // With a limit of 3, counts of 0 to 2 pass and 3 is refused; a limit of 0 allows no
        // reload. The check precedes the payment.
        if (ShopRules::ReloadTimes(scope.db, scope.player, *shop, scope.now) >= shop->reloadLimits) {
            throw GameError(ResultCode::Store_Reload_Time_Max, fmt::format("shop {} reloads no more", shop->id));
        }
        ShopRules::Pay(scope.db, scope.master, scope.player, shop->reloadCoinId, shop->reloadCoinValue, scope.now);
        ShopRules::Reload(scope.db, scope.player, *shop, scope.now);
        // Described after the reload, so that the reply carries the new state and not the one just
        // replaced.
        Describe(scope, *shop, *response);
        Replies::Keep(scope, "Store.RefreshStore", *response);
    });
}

grpc::Status StoreService::BuyIos(grpc::ServerContext* context, const proto::BuyIosReq* request,
                                  proto::BuyItemResp* response) {
    // No kept answer is looked for here or in the other two store calls, because Credit finds a
    // repeated purchase by its transaction.
    return calls.Run(context, "Store.BuyIos", Calls::Access::Session, [&](CallScope& scope) {
        Credit(scope, AppStore, Receipts::ReadAppStore(scope.game.options.receiptPublicKey, request->receiptbase64()),
               request->shopitemid(), *response);
    });
}

grpc::Status StoreService::BuyAndroid(grpc::ServerContext* context, const proto::BuyAndroidReq* request,
                                      proto::BuyItemResp* response) {
    return calls.Run(context, "Store.BuyAndroid", Calls::Access::Session, [&](CallScope& scope) {
        // The receipt text and its signature arrive as separate fields and are checked together.
        Credit(scope, GooglePlay,
               Receipts::ReadSigned(scope.game.options.receiptPublicKey, request->receiptjson(), request->signature()),
               request->shopitemid(), *response);
    });
}

grpc::Status StoreService::BuyAmazon(grpc::ServerContext* context, const proto::BuyAmazonReq* request,
                                     proto::BuyItemResp* response) {
    return calls.Run(context, "Store.BuyAmazon", Calls::Access::Session, [&](CallScope& scope) {
        // Amazon's reader takes the expected product and the player as arguments, so the slot is
        // looked up ahead of Credit. An unknown slot is not refused at this point: Credit does
        // that, with the same error code whether the receipt fails to read or the slot is not
        // found.
        auto slot = scope.master.shopSlots.find(request->shopitemid());
        std::string product = slot == scope.master.shopSlots.end() ? "" : slot->second.iapId;
        Credit(scope, AmazonApps,
               Receipts::ReadAmazon(scope.game.options.receiptPublicKey, request->receiptid(), request->userid(),
                                    product, scope.player),
               request->shopitemid(), *response);
    });
}

} // namespace zorvan
