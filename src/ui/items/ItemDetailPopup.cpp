/*
 * Shows one item's picture, name, description, rarity and ownership in a popup. SetUI first
 * restores the parts an emblem may have hidden, then a switch on the award type collects the
 * values from master data and sets the bottom panel. The code after the switch applies the
 * collected values in one place. Ownership comes from the player's work data, not from the entry
 * passed in.
 */
#include "ui/items/ItemDetailPopup.h"

#include "core/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/util/UtilityGraphics.h"
#include "ui/items/ItemSprites.h"

#include <optional>
#include <string>

namespace zorvan {
namespace {

void Show(Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Switches the whole object a component sits on, and ignores an empty Ref. Calls that pass
// `_bottomPanel.Get()` use the pointer overload above instead.
template <typename T>
void Show(const Ref<T>& part, bool shown) {
    if (T* found = part.Get()) {
        Show(&found->GetObject(), shown);
    }
}

} // namespace

void ItemDetailPopup::Reflect(TypeBuilder<ItemDetailPopup>& type) {
    type.Field("_icon", &ItemDetailPopup::_icon)
        .Field("_rarityFrame", &ItemDetailPopup::_rarityFrame)
        .Field("_rarityBackground", &ItemDetailPopup::_rarityBackground)
        .Field("_emblemBackground", &ItemDetailPopup::_emblemBackground)
        .Field("_name", &ItemDetailPopup::_name)
        .Field("_description", &ItemDetailPopup::_description)
        .Field("_numText", &ItemDetailPopup::_numText)
        .Field("_bottomPanel", &ItemDetailPopup::_bottomPanel);
}

void ItemDetailPopup::SetUI(const CommonItemData& data) {
    // The frames come back for whatever follows an emblem; only an emblem hides them.
    Show(_emblemBackground, false);
    Show(_rarityFrame, true);
    Show(_rarityBackground, true);
    // These defaults are what a missing master row leaves behind: empty texts and rarity 0, which
    // replace those of the item shown before.
    std::optional<std::string> iconPath;
    std::string name;
    std::string description;
    int rarity = 0;
    auto& master = MasterDataManager::instance();
    auto iconSize = [this](float size) {
        if (Image* icon = _icon.Get()) {
            if (auto* rect = icon->GetComponent<RectTransform>()) {
                rect->SetSizeDelta({size, size});
            }
        }
    };
    switch (data.type) {
    case GameDefine::eAwardType::Equipment:
        iconSize(80);
        if (auto row = master.masterEquipmentData.Get(data.id)) {
            // The picture is named by the row's ImageId, not by the entry's id, so a path exists
            // just when the row does.
            iconPath = Format(GameDefine::EQUIP_ICON_PATH, row->ImageId);
            name = row->Name;
            rarity = row->Rarity;
            description = row->Desc;
        }
        Show(_bottomPanel.Get(), false);
        break;
    case GameDefine::eAwardType::Item: {
        iconSize(80);
        // Built from the id itself, before the row lookup, so the picture is requested even if the
        // row is missing.
        iconPath = Format(GameDefine::ITEM_ICON_PATH, data.id);
        if (auto row = master.masterItemData.Get(data.id)) {
            name = row->Name;
            rarity = row->Rarity;
            description = row->Description;
            bool emblem = row->Type == GameDefine::EMBLEM_TYPE;
            // An emblem swaps the rarity frame and background for its own background and hides the
            // amount panel; other items get the reverse.
            Show(_emblemBackground, emblem);
            Show(_rarityFrame, !emblem);
            Show(_rarityBackground, !emblem);
            Show(_bottomPanel.Get(), !emblem);
        } else {
            Show(_bottomPanel.Get(), true);
        }
        WorkDataManager* work = WorkDataManager::instance();
        // Reads as 0 while the work data or its item part does not exist.
        int32_t owned = work && work->itemWorkData ? work->itemWorkData->GetItemAmount(data.id) : 0;
        if (Label* count = _numText.Get()) {
            count->text = "所持: " + std::to_string(owned);
        }
        break;
    }
    case GameDefine::eAwardType::Package:
        iconSize(80);
        // Of the rows that belong to a package, the first supplies the icon, title, rarity and
        // description.
        if (auto row = master.FirstPackageRow(data.id)) {
            iconPath = Format(GameDefine::PRESENT_BOX_ICON_PATH, row->Icon);
            name = row->Title;
            rarity = row->Rarity;
            description = row->Desc;
        }
        Show(_bottomPanel.Get(), false);
        break;
    case GameDefine::eAwardType::Ship: {
        iconSize(90);
        iconPath = Format(GameDefine::SHIP_FACE_ICON_PATH, data.id, 0);
        if (auto row = master.masterShipData.Get(data.id)) {
            name = row->ShipName;
            rarity = row->Rarity;
            description = row->Desc;
        }
        Show(_bottomPanel.Get(), true);
        WorkDataManager* work = WorkDataManager::instance();
        // Any missing link in the chain counts as not owned.
        bool owned = work && work->shipWorkData && work->shipWorkData->HasShip(data.id);
        if (Label* count = _numText.Get()) {
            // Ships use the amount label for an owned or not-owned text, where items show a count.
            count->text = owned ? "獲得済み" : "未獲得";
        }
        break;
    }
    default:
        // A costume, or a kind this popup does not know: no picture, no texts, nothing to count.
        Show(_bottomPanel.Get(), false);
        break;
    }
    if (iconPath) {
        if (Image* icon = _icon.Get()) {
            // The previous load is dropped before the new one starts, so a late picture of the
            // item shown before does not land on this one.
            iconLoad.Dispose();
            iconLoad = Utility::LoadImage(*icon, *iconPath, nullptr);
        }
    }
    if (Label* label = _name.Get()) {
        label->text = name;
    }
    if (Label* label = _description.Get()) {
        label->text = description;
    }
    // Relies on the switch having set visibility already: for an emblem the frame and background
    // are inactive by now and keep their old sprites. They are given fresh ones with the next item
    // that shows them.
    if (Image* frame = _rarityFrame.Get(); frame && frame->GetObject().ActiveSelf()) {
        ItemSprites::SetRaritySprite(*frame, rarity, ZorvanUtility::eRaritySpriteType::ItemFrame);
    }
    if (Image* background = _rarityBackground.Get(); background && background->GetObject().ActiveSelf()) {
        ItemSprites::SetRaritySprite(*background, rarity, ZorvanUtility::eRaritySpriteType::Background);
    }
}

} // namespace zorvan
