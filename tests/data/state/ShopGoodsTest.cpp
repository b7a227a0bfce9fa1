// What goods slots cost, how the goods list orders them, and how many units the buy popup allows.

#include "data/state/shop/ShopGoods.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// A stock of 0 means unlimited, a coinId of 0 means real money, and the discount is a percentage.
// The row id is kept apart from the slot, so code that mixes up the two cannot pass unnoticed.
std::shared_ptr<ShopWorkData::ShopItemData> Goods(int32_t slot, int32_t stock, int32_t bought, int32_t coinId = 1003,
                                                  int32_t value = 100, int32_t discount = 0) {
    auto row = std::make_shared<ShopTable>();
    row->Id = 100 + slot;
    row->SlotId = slot;
    row->Stock = stock;
    row->CoinId = coinId;
    row->CoinValue = value;
    row->Discount = discount;
    auto goods = std::make_shared<ShopWorkData::ShopItemData>();
    goods->masterData = row;
    goods->boughtNum = bought;
    return goods;
}

TEST(ShopGoods, UnitPricesAreScaledInSinglePrecisionAndFloored) {
    struct Case {
        int32_t value, discount, unit;
    } cases[] = {{150, 10, 135}, {99, 20, 79}, {13500, 99, 135}, {100, 100, 0}, {480, 0, 480}};
    for (const Case& c : cases) {
        auto goods = Goods(1, 0, 0, 1003, c.value, c.discount);
        // 99 less 20% is 79.2 and floors to 79. 13500 less 99% is exactly 135, so a product that
        // lands just below it would show up as 134.
        EXPECT_EQ(ShopGoods::UnitPrice(*goods->masterData), c.unit) << c.value << " less " << c.discount << "%";
    }
    EXPECT_EQ(ShopGoods::Price(*Goods(1, 0, 0, 1003, 150, 10)->masterData, 3), 405);
}

TEST(ShopGoods, SoldOutSlotsSortLastAlsoWhenMoreWereBoughtThanStocked) {
    // Slots 3, 5 and 4 have reached or passed their stock. Slot 1 has no limit and slot 2 has four
    // left, so these two lead, and each group is ordered by slot.
    std::vector<std::shared_ptr<ShopWorkData::ShopItemData>> list = {Goods(3, 2, 2), Goods(5, 1, 4), Goods(1, 0, 9),
                                                                     Goods(2, 5, 1), Goods(4, 3, 5)};
    ShopGoods::Sort(list);
    std::vector<int32_t> slots;
    for (const auto& goods : list) {
        slots.push_back(goods->masterData->SlotId);
    }
    EXPECT_EQ(slots, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(ShopGoods::IsSoldOut(*Goods(1, 0, 9))) << "no stock, no limit";
    EXPECT_TRUE(ShopGoods::IsSoldOut(*Goods(1, 3, 5)));
}

TEST(ShopGoods, TheCountIsTheSmallestLimitAFreeSlotHasNoMoneyLimitAndRealMoneyBuysOne) {
    // Owned 1000, price 300, stock 5 with 4 bought, no possession limit.
    EXPECT_EQ(ShopGoods::CanBuyNum(*Goods(1, 5, 4, 1003, 300), 0, 0, 1000), 1);
    EXPECT_EQ(ShopGoods::CanBuyNum(*Goods(1, 0, 0, 1003, 300), 0, 0, 1000), 3);
    // The money would pay for 333, but 99 held against a limit of 99 leaves no room. The zeros in
    // the other calls mean no limit.
    EXPECT_EQ(ShopGoods::CanBuyNum(*Goods(1, 0, 0, 1003, 300), 99, 99, 100000), 0) << "held to the limit";
    // A discount of 100 makes the price 0, so the division by price has to be skipped.
    EXPECT_EQ(ShopGoods::CanBuyNum(*Goods(1, 0, 0, 1003, 300, 100), 0, 0, 0), ShopGoods::NoLimit) << "free";
    EXPECT_EQ(ShopGoods::CanBuyNum(*Goods(1, 2, 0, 0, 480), 0, 0, 0), 1) << "real money, one a purchase";
    EXPECT_EQ(ShopGoods::CanBuyNum(*Goods(1, 0, 0, 0, 480), 0, 0, 0), 1) << "real money, no stock";
    EXPECT_EQ(ShopGoods::CanBuyNum(*Goods(1, 2, 2, 0, 480), 0, 0, 0), 0) << "real money, sold out";
    // 3 in stock minus 5 bought is -2, which is raised to 0.
    EXPECT_EQ(ShopGoods::CanBuyNum(*Goods(1, 3, 5, 1003, 1), 0, 0, 10), 0) << "never below 0";
}

} // namespace
} // namespace zorvan
