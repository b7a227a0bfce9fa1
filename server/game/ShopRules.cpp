/*
 * Works out shop prices and periods from the master data and keeps each player's purchases, paid
 * reloads and monthly pass in the database. Bought counts are tied to a line-up number made of the
 * period and the reloads used in it. A new period or a paid reload changes that number, so old
 * counts stop matching without being deleted. Pay takes the cost through Inventory and does not
 * record the purchase, which is left to AddBought and ExtendMonthlyPass.
 */
#include "server/game/ShopRules.h"

#include "platform/Database.h"
#include "server/base/GameCalendar.h"
#include "server/game/GameError.h"
#include "server/game/Inventory.h"
#include "server/game/ResultCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace zorvan::ShopRules {

int32_t UnitPrice(const MasterSnapshot::ShopGoods& goods) {
    // Multiplied as integers first, so that rounding happens once: a value of 99 at discount 15
    // gives 8415, then 84.15, then 84.
    const int32_t scaled = (100 - goods.discount) * goods.coinValue;
    return static_cast<int32_t>(std::floor(static_cast<float>(scaled) * 0.01f));
}

const MasterSnapshot::Shop* FindShop(const MasterSnapshot& master, int32_t shopId, int64_t now) {
    for (const MasterSnapshot::Shop& shop : master.shops) {
        if (shop.id == shopId && GameCalendar::InPeriod(shop.startTime, shop.endTime, now)) {
            return &shop;
        }
    }
    return nullptr;
}

// A slot names a table and not a shop, so the first shop in its period that uses the same table is
// taken.
const MasterSnapshot::Shop* ShopOfSlot(const MasterSnapshot& master, int32_t slotId, int64_t now) {
    auto slot = master.shopSlots.find(slotId);
    if (slot == master.shopSlots.end()) {
        return nullptr;
    }
    for (const MasterSnapshot::Shop& shop : master.shops) {
        if (shop.tableId == slot->second.tableId && GameCalendar::InPeriod(shop.startTime, shop.endTime, now)) {
            return &shop;
        }
    }
    return nullptr;
}

int64_t Period(const MasterSnapshot::Shop& shop, int64_t now) {
    // Also keeps a reload time of 0 from reaching the division.
    if (!shop.rotates || shop.reloadSeconds <= 0) {
        return 0;
    }
    // Counted from the Unix epoch, so the line-up turns at the same moment for all players. With
    // 21600 seconds, 50000 lies in period 2 and the next reload is at 64800.
    return now / shop.reloadSeconds;
}

int64_t NextReload(const MasterSnapshot::Shop& shop, int64_t now) {
    if (!shop.rotates || shop.reloadSeconds <= 0) {
        return 0;
    }
    return (Period(shop, now) + 1) * shop.reloadSeconds;
}

namespace {

/// The line-up a count belongs to: the period, and for each paid reload in it a fresh line-up of its own.
int64_t Lineup(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int64_t now) {
    // Period 2 with 3 paid reloads gives 2003. The numbers of two periods stay apart as long as a
    // period has fewer than 1000 reloads.
    return Period(shop, now) * 1000 + ReloadTimes(db, player, shop, now);
}

} // namespace

int32_t Bought(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int32_t slotId, int64_t now) {
    DatabaseStatement read =
        db.Prepare("SELECT count FROM shop_bought WHERE player_id = ? AND slot_id = ? AND period = ?");
    // A row left from an earlier line-up does not match, so the slot reads as 0 bought.
    read.Bind(1, std::string(player)).Bind(2, int64_t{slotId}).Bind(3, Lineup(db, player, shop, now));
    return read.Step() ? static_cast<int32_t>(read.Int64(0)) : 0;
}

void AddBought(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int32_t slotId, int32_t units,
               int64_t now) {
    // With 2 units stored and 3 more bought, the same line-up gives 5 and a later one gives 3.
    const int64_t lineup = Lineup(db, player, shop, now);
    // A count of an earlier line-up is replaced, not added to.
    DatabaseStatement add =
        db.Prepare("INSERT INTO shop_bought (player_id, slot_id, period, count) VALUES (?, ?, ?, ?) "
                   "ON CONFLICT (player_id, slot_id) DO UPDATE SET count = CASE WHEN period = excluded.period "
                   "THEN count + excluded.count ELSE excluded.count END, period = excluded.period");
    add.Bind(1, std::string(player)).Bind(2, int64_t{slotId}).Bind(3, lineup).Bind(4, int64_t{units});
    add.Step();
}

// A fixed shop stays in period 0, so its reloads add up without ever starting over.
int32_t ReloadTimes(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int64_t now) {
    DatabaseStatement read =
        db.Prepare("SELECT times FROM shop_reloads WHERE player_id = ? AND shop_id = ? AND period = ?");
    read.Bind(1, std::string(player)).Bind(2, int64_t{shop.id}).Bind(3, Period(shop, now));
    return read.Step() ? static_cast<int32_t>(read.Int64(0)) : 0;
}

// Leaves shop_bought alone: raising the count moves Lineup on by one, and that empties the bought
// counts. The first reload of a new period starts again at 1.
void Reload(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int64_t now) {
    DatabaseStatement add =
        db.Prepare("INSERT INTO shop_reloads (player_id, shop_id, period, times) VALUES (?, ?, ?, 1) "
                   "ON CONFLICT (player_id, shop_id) DO UPDATE SET times = CASE WHEN period = excluded.period "
                   "THEN times + 1 ELSE 1 END, period = excluded.period");
    add.Bind(1, std::string(player)).Bind(2, int64_t{shop.id}).Bind(3, Period(shop, now));
    add.Step();
}

void Pay(Database& db, const MasterSnapshot& master, std::string_view player, int32_t coinId, int64_t cost,
         int64_t now) {
    // Also keeps a negative cost from turning into a gift of items.
    if (cost <= 0) {
        return;
    }
    const bool diamonds = coinId == PaidDiamondId || coinId == FreeDiamondId;
    const int64_t free = diamonds ? Inventory::Amount(db, master, player, FreeDiamondId, now) : 0;
    const int64_t held = diamonds ? free + Inventory::Amount(db, master, player, PaidDiamondId, now)
                                  : Inventory::Amount(db, master, player, coinId, now);
    // Compares the whole cost before the first change, with both kinds of diamonds added together.
    if (held < cost) {
        throw GameError(ResultCode::Store_Resource_Not_Enough, fmt::format("{} of item {} are not held", cost, coinId));
    }
    if (!diamonds) {
        Inventory::Change(db, master, player, coinId, static_cast<int32_t>(-cost), now);
        return;
    }
    // With 30 free and 100 paid diamonds, a cost of 50 takes 30 free ones and then 30 - 50 = -20
    // from the paid ones.
    const int64_t fromFree = std::min(free, cost);
    if (fromFree > 0) {
        Inventory::Change(db, master, player, FreeDiamondId, static_cast<int32_t>(-fromFree), now);
    }
    if (cost > fromFree) {
        Inventory::Change(db, master, player, PaidDiamondId, static_cast<int32_t>(fromFree - cost), now);
    }
}

int32_t MonthlyPassDays(Database& db, std::string_view player, int64_t now) {
    DatabaseStatement read = db.Prepare("SELECT ends_at FROM monthly_passes WHERE player_id = ?");
    read.Bind(1, std::string(player));
    if (!read.Step() || read.Int64(0) <= now) {
        return 0;
    }
    // Adding 86399 rounds up: 1 second left gives 1 day, 86400 still 1, and 86401 gives 2.
    return static_cast<int32_t>((read.Int64(0) - now + 86399) / 86400);
}

// Counts from the later of the old end and now: 5 days left become 35, while a pass that ended
// long ago gets a full 30 from now.
void ExtendMonthlyPass(Database& db, std::string_view player, int64_t now) {
    DatabaseStatement extend =
        db.Prepare("INSERT INTO monthly_passes (player_id, ends_at) VALUES (?, ?) ON CONFLICT (player_id) DO UPDATE "
                   "SET ends_at = max(ends_at, ?) + ?");
    extend.Bind(1, std::string(player)).Bind(2, now + MonthlyPassSeconds).Bind(3, now).Bind(4, MonthlyPassSeconds);
    extend.Step();
}

} // namespace zorvan::ShopRules
