#pragma once

#include "data/state/shop/ShopWorkData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

/// What a goods slot costs and how many of it can be bought, the same on the plate, in the buy popup and in the
/// local payment.
namespace ShopGoods {

/// Stands for "no limit" in a count limit.
inline constexpr int32_t NoLimit = 2147483647;

/// The price of one unit: (100 - Discount) x CoinValue as an integer, scaled by 0.01 in single precision and
/// floored. Single precision is what the server charges: 13500 x 0.01 gives 135 here and 134 in double.
int32_t UnitPrice(const ShopTable& row);
/// n units cost n unit prices.
int64_t Price(const ShopTable& row, int32_t units);

/// Bought as often as the stock allows, or more; a slot without stock (below 1) never sells out.
bool IsSoldOut(const ShopWorkData::ShopItemData& goods);

/// The goods list's order: what can still be bought by slot, then what is sold out by slot. A count past the
/// stock sorts with the sold out, so that the order stays a strict weak order.
bool Before(const ShopWorkData::ShopItemData& a, const ShopWorkData::ShopItemData& b);
/// Sorts stably in that order.
void Sort(std::vector<std::shared_ptr<ShopWorkData::ShopItemData>>& goods);

/// How many units the player may buy now, the smallest of the limits that apply: the item's possession limit
/// (`possessionLimit` below 1 for none, less the owned count), the stock left, and what the owned currency pays
/// for. Goods that cost nothing have no money limit; goods paid with real money are bought one unit at a time, as
/// the store sells one product a purchase.
int32_t CanBuyNum(const ShopWorkData::ShopItemData& goods, int32_t possessionLimit, int32_t ownedItems,
                  int32_t ownedCurrency);

} // namespace ShopGoods

} // namespace zorvan
