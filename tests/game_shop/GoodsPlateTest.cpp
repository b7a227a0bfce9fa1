// The goods plate refilled with goods of another kind: what the earlier goods showed must not stay.

#include "data/master/ShopTable.h"
#include "data/state/StateFixture.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "game/shop/ShopItemPlate.h"

namespace zorvan {
namespace {

using GoodsPlate = StateFixture;

// Only the kind and the id differ between two goods made here; price, coin and number stay the
// same, so a change on the plate comes from those two.
std::shared_ptr<ShopWorkData::ShopItemData> Goods(GameDefine::eShopGoodsType kind, int32_t goodsId) {
    auto row = std::make_shared<ShopTable>();
    row->Id = 1;
    row->GoodsType = kind;
    row->GoodsId = goodsId;
    row->Num = 1;
    row->CoinId = GameDefine::FREE_DIAMOND_ID;
    row->CoinValue = 100;
    auto goods = std::make_shared<ShopWorkData::ShopItemData>();
    goods->masterData = row;
    return goods;
}

TEST_F(GoodsPlate, AShipAfterAPieceShowsNoneOfThePiecesStars) {
    Object& object = world->CreateObject("Plate");
    object.AddComponent<RectTransform>();
    auto& plate = object.AddComponent<ShopItemPlate>();
    for (int i = 0; i < 5; ++i) {
        Object& star = world->CreateObject("Star", &object);
        // No template wires the plate, so its stars are given by hand; with five of them, a rarity
        // of four leaves one dark.
        plate.stars.emplace_back(&star);
    }
    auto shown = [&] {
        int count = 0;
        for (const Ref<Object>& star : plate.stars) {
            count += star->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    plate.SetData(Goods(GameDefine::eShopGoodsType::Equip, 900), nullptr);
    EXPECT_EQ(shown(), 4) << "the piece's rarity";
    // The plate is not cleared in between, so SetData itself has to bring the count from four down
    // to zero.
    plate.SetData(Goods(GameDefine::eShopGoodsType::Character, 2), nullptr);
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace zorvan
