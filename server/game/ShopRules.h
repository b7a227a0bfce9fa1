#pragma once

#include "server/content/MasterSnapshot.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvan {

class Database;

/// What the shops hold for one player: bought counts, paid reloads, the monthly pass, and what a purchase costs.
namespace ShopRules {

inline constexpr int32_t PaidDiamondId = 1001;
inline constexpr int32_t FreeDiamondId = 1003;
inline constexpr int32_t MonthlyPassPackageId = 10007;
inline constexpr int64_t MonthlyPassSeconds = 30 * 86400;

/// The price of one unit: (100 - discount) x value as an integer, scaled by 0.01 in single precision and floored,
/// the way the client shows and deducts it: 13500 comes to 135, where double precision would give 134.
int32_t UnitPrice(const MasterSnapshot::ShopGoods& goods);

/// The available shop with that id in its period, or null.
const MasterSnapshot::Shop* FindShop(const MasterSnapshot& master, int32_t shopId, int64_t now);
/// The available shop in its period that offers `slotId`, or null.
const MasterSnapshot::Shop* ShopOfSlot(const MasterSnapshot& master, int32_t slotId, int64_t now);

/// The period of a rotating line-up that holds `now`; 0 for a fixed one, whose counts never turn over.
int64_t Period(const MasterSnapshot::Shop& shop, int64_t now);
/// Unix seconds of the next turn of a rotating line-up; 0 for a fixed one.
int64_t NextReload(const MasterSnapshot::Shop& shop, int64_t now);

/// Units of a slot bought in the current line-up.
int32_t Bought(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int32_t slotId, int64_t now);
void AddBought(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int32_t slotId, int32_t units,
               int64_t now);
/// Paid reloads used in the current period.
int32_t ReloadTimes(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int64_t now);
/// A paid reload: one more used, and a fresh line-up with nothing bought.
void Reload(Database& db, std::string_view player, const MasterSnapshot::Shop& shop, int64_t now);

/// Takes `cost` of an item, `Store_Resource_Not_Enough` when the player holds less. A diamond cost, on either
/// diamond id, takes the free diamonds first and the paid ones for the rest, as the client does.
void Pay(Database& db, const MasterSnapshot& master, std::string_view player, int32_t coinId, int64_t cost,
         int64_t now);

/// Whole days left on the monthly pass, rounded up; 0 when none runs.
int32_t MonthlyPassDays(Database& db, std::string_view player, int64_t now);
/// Adds a pass's length to the one running, or starts one.
void ExtendMonthlyPass(Database& db, std::string_view player, int64_t now);

} // namespace ShopRules

} // namespace zorvan
