// The buy popup of equipment: its face and its rarity frame follow the piece's rarity.

#include "data/master/ShopTable.h"
#include "data/state/StateFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "game/shop/ShopBuyItemPopup.h"

namespace zorvan {
namespace {

using BuyPopup = StateFixture;

// Names each sprite by its index, "face0", "face1" and so on, so the name found on an image tells
// which entry was picked.
std::vector<std::shared_ptr<const SpriteAsset>> Sprites(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<const SpriteAsset>> sprites;
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->name = prefix + std::to_string(i);
        sprites.push_back(sprite);
    }
    return sprites;
}

// Rarity 4 takes index 3, counting from 0. With five faces that gives "face3" and "rim3". With
// three faces the last index is 2, so both images fall back to index 0, the rim too, although its
// own list of five does reach index 3.
TEST_F(BuyPopup, TheEquipmentsFacesFollowItsRarityWithinTheListOfFaces) {
    struct Case {
        int faces;
        const char* face;
        const char* rim;
    };
    // The piece of the fixture has rarity 4; a list of faces shorter than that gives both their first entry.
    const Case cases[] = {{5, "face3", "rim3"}, {3, "face0", "rim0"}};
    for (const Case& c : cases) {
        Object& object = world->CreateObject("BuyItem");
        object.AddComponent<RectTransform>();
        // The popup is wired by hand instead of from a template, and its images and sprite lists
        // have to be in place before `SetData` chooses from them.
        auto& popup = object.AddComponent<ShopBuyItemPopup>();
        Object& face = world->CreateObject("Equip", &object);
        popup.equipFrame = &face.AddComponent<Image>();
        Object& rim = world->CreateObject("Frame", &face);
        popup.equipRarityFrame = &rim.AddComponent<Image>();
        Object& item = world->CreateObject("Item", &object);
        popup.itemFrame = &item;
        popup.frameSprites = Sprites("face", c.faces);
        popup.rarityFrameSprites = Sprites("rim", 5);

        auto row = std::make_shared<ShopTable>();
        row->Id = 1;
        // The goods type makes the popup show the equipment face and hide the item frame, as the
        // last two checks confirm.
        row->GoodsType = GameDefine::eShopGoodsType::Equip;
        row->GoodsId = 900;
        row->Num = 1;
        row->CoinId = GameDefine::FREE_DIAMOND_ID;
        row->CoinValue = 100;
        auto goods = std::make_shared<ShopWorkData::ShopItemData>();
        goods->masterData = row;
        popup.SetData(goods, nullptr);

        // Stops here if either sprite is null, since the next lines read their names.
        ASSERT_TRUE(popup.equipFrame->sprite && popup.equipRarityFrame->sprite) << c.faces << " faces";
        EXPECT_EQ(popup.equipFrame->sprite->name, c.face) << c.faces << " faces";
        EXPECT_EQ(popup.equipRarityFrame->sprite->name, c.rim) << c.faces << " faces";
        EXPECT_TRUE(face.ActiveSelf());
        EXPECT_FALSE(item.ActiveSelf());
    }
}

} // namespace
} // namespace zorvan
