/*
 * Turns one award entry, built from a server message or from plain values, into what an item plate
 * shows. GetItemPlateLook picks the master table by the entry's type and fills the icon, the
 * rarity and the stars-or-amount choice from the row. It keeps no state and reads the tables anew
 * on each call.
 */
#include "data/model/CommonItemData.h"

#include "core/Format.h"
#include "data/master/MasterDataManager.h"

namespace zorvan {

CommonItemData::CommonItemData(const proto::ItemEntity& itemEntity)
    : type(static_cast<GameDefine::eAwardType>(itemEntity.type())), id(itemEntity.id()), num(itemEntity.num()),
      shipItemId(itemEntity.shipitemid()) {}

CommonItemData::CommonItemData(GameDefine::eAwardType type, int id, int num) : type(type), id(id), num(num) {}

ItemPlateLook GetItemPlateLook(const CommonItemData& entry) {
    auto& master = MasterDataManager::instance();
    ItemPlateLook look;
    // A type without a case leaves the look as constructed: no icon, rarity 0 and showsRarity
    // unset.
    switch (entry.type) {
    case GameDefine::eAwardType::Equipment:
        look.showsRarity = true;
        if (auto row = master.masterEquipmentData.Get(entry.id)) {
            look.iconPath = Format(GameDefine::EQUIP_ICON_PATH, row->ImageId);
            look.rarity = row->Rarity;
        }
        break;
    case GameDefine::eAwardType::Item:
        look.showsRarity = false;
        // The path needs only the id, so an item without a row still gets a path, with rarity 0;
        // the Ship case works the same way.
        look.iconPath = Format(GameDefine::ITEM_ICON_PATH, entry.id);
        if (auto row = master.masterItemData.Get(entry.id)) {
            look.rarity = row->Rarity;
        }
        break;
    case GameDefine::eAwardType::Package:
        look.showsRarity = false;
        if (auto row = master.FirstPackageRow(entry.id)) {
            look.iconPath = Format(GameDefine::PRESENT_BOX_ICON_PATH, row->Icon);
            look.rarity = row->Rarity;
        }
        break;
    case GameDefine::eAwardType::Skin:
        look.showsRarity = false;
        break;
    case GameDefine::eAwardType::Ship:
        look.showsRarity = true;
        look.iconPath = Format(GameDefine::SHIP_FACE_ICON_PATH, entry.id, 0);
        if (auto row = master.masterShipData.Get(entry.id)) {
            look.rarity = row->Rarity;
        }
        break;
    }
    return look;
}

} // namespace zorvan
