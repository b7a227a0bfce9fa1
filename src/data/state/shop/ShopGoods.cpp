/*
 * Computes the prices, the sold-out state, the list order and the buyable count of a goods slot
 * from its master row and bought count, without changing the slot. The total price and the buyable
 * count both rest on the same unit price, and the order rests on the sold-out test.
 */
#include "data/state/shop/ShopGoods.h"

#include <algorithm>
#include <cmath>

namespace zorvan::ShopGoods {

int32_t UnitPrice(const ShopTable& row) {
    // A discount of 15 on 99 gives 85 x 99 = 8415, scaled to 84.15 and floored to 84.
    const int32_t scaled = (100 - row.Discount) * row.CoinValue;
    const float price = static_cast<float>(scaled) * 0.01f;
    return static_cast<int32_t>(std::floor(price));
}

int64_t Price(const ShopTable& row, int32_t units) {
    return int64_t{UnitPrice(row)} * units;
}

bool IsSoldOut(const ShopWorkData::ShopItemData& goods) {
    return goods.masterData && goods.masterData->Stock >= 1 && goods.boughtNum >= goods.masterData->Stock;
}

bool Before(const ShopWorkData::ShopItemData& a, const ShopWorkData::ShopItemData& b) {
    const bool aOut = IsSoldOut(a);
    const bool bOut = IsSoldOut(b);
    if (aOut != bOut) {
        // The states differ here, so b being sold out means a is not and goes first.
        return bOut;
    }
    const int32_t aSlot = a.masterData ? a.masterData->SlotId : 0;
    const int32_t bSlot = b.masterData ? b.masterData->SlotId : 0;
    return aSlot < bSlot;
}

void Sort(std::vector<std::shared_ptr<ShopWorkData::ShopItemData>>& goods) {
    // Null entries go last, and two nulls count as equal.
    std::stable_sort(goods.begin(), goods.end(),
                     [](const auto& a, const auto& b) { return a && b ? Before(*a, *b) : static_cast<bool>(a); });
}

int32_t CanBuyNum(const ShopWorkData::ShopItemData& goods, int32_t possessionLimit, int32_t ownedItems,
                  int32_t ownedCurrency) {
    if (!goods.masterData) {
        return 0;
    }
    const ShopTable& row = *goods.masterData;
    // Each limit can only lower this value. With 4 left to own, 3 left in stock and 1000 currency
    // at a price of 400, the result is 2.
    int64_t limit = NoLimit;
    if (possessionLimit >= 1) {
        limit = std::min<int64_t>(limit, int64_t{possessionLimit} - ownedItems);
    }
    if (row.Stock >= 1) {
        limit = std::min<int64_t>(limit, int64_t{row.Stock} - goods.boughtNum);
    }
    const int32_t price = UnitPrice(row);
    if (row.CoinId == 0) {
        // A slot paid with real money is one store purchase, of one unit.
        limit = std::min<int64_t>(limit, 1);
    } else if (price > 0) {
        limit = std::min<int64_t>(
            limit, static_cast<int64_t>(std::floor(static_cast<float>(ownedCurrency) / static_cast<float>(price))));
    }
    // A limit can be negative, as when 12 are owned of 10 allowed; that means none can be bought.
    return static_cast<int32_t>(std::max<int64_t>(limit, 0));
}

} // namespace zorvan::ShopGoods
