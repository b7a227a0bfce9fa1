/*
 * Fills an item plate from one owned entry and opens that item's details on a tap. SetUI first
 * chooses between the empty look and the item group, then writes the plain parts at once through
 * SetItemUIContents, and last starts the icon load, which finishes later. The parts come from the
 * reflected uiContents list, so a plate may carry only some of them. One serial slot holds the
 * icon load, so a plate that is filled again drops the load of its former item.
 */
#include "game/admiral/ItemPlateBase.h"

#include "core/Format.h"
#include "data/model/CommonItemData.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "ui/BaseUI.h"
#include "ui/items/ItemSprites.h"
#include "ui/widgets/RarityController.h"

namespace zorvan {

namespace {

using eUIContent = ItemUIContent::eUIContent;

/// Fills every part the plate has from the entry.
void SetItemUIContents(const std::vector<ItemUIContent>& parts, const ItemWorkData::ItemData& entry) {
    // An entry without a master row still fills the plate: the rarity counts as 0, name and
    // description become empty, and the amount is shown as usual.
    const Item* row = entry.masterData.get();
    int rarity = row ? row->Rarity : 0;
    for (const ItemUIContent& part : parts) {
        Object* object = part.obj.Get();
        if (!object) {
            continue;
        }
        switch (part.uIContents) {
        case eUIContent::Num:
            if (Label* label = object->GetComponent<Label>()) {
                label->SetText(std::to_string(entry.amount));
            }
            break;
        case eUIContent::Rarity:
            if (RarityController* stars = object->GetComponent<RarityController>()) {
                stars->SetRarity(rarity);
            }
            break;
        case eUIContent::ItemName:
            if (Label* label = object->GetComponent<Label>()) {
                label->SetText(row ? row->Name : std::string());
            }
            break;
        case eUIContent::ItemDescription:
            if (Label* label = object->GetComponent<Label>()) {
                label->SetText(row ? row->Description : std::string());
            }
            break;
        case eUIContent::RarityFrame:
            if (Image* image = object->GetComponent<Image>()) {
                ItemSprites::SetRaritySprite(*image, rarity, ZorvanUtility::eRaritySpriteType::ItemFrame);
            }
            break;
        case eUIContent::RarityBackground:
            if (Image* image = object->GetComponent<Image>()) {
                ItemSprites::SetRaritySprite(*image, rarity, ZorvanUtility::eRaritySpriteType::Background);
            }
            break;
        // The icon needs an asset load, so SetUI handles it after this pass instead of setting it
        // here.
        case eUIContent::ItemIcon:
            break;
        }
    }
}

} // namespace

void ItemUIContent::Reflect(TypeBuilder<ItemUIContent>& type) {
    type.Field("uIContents", &ItemUIContent::uIContents).Field("obj", &ItemUIContent::obj);
}

void ItemPlateBase::Reflect(TypeBuilder<ItemPlateBase>& type) {
    type.Field("uiContents", &ItemPlateBase::uiContents)
        .Field("_none", &ItemPlateBase::_none)
        .Field("_itemGroup", &ItemPlateBase::_itemGroup);
}

Image* ItemPlateBase::Icon() {
    if (!iconSearched) {
        // Set before the search, so a plate without an icon part is searched once and not on every
        // refill. Parts changed after the first call are therefore not noticed.
        iconSearched = true;
        for (const ItemUIContent& part : uiContents) {
            if (part.uIContents == eUIContent::ItemIcon && part.obj) {
                cachedIcon = part.obj->GetComponent<Image>();
                break;
            }
        }
    }
    return cachedIcon.Get();
}

void ItemPlateBase::SetUI() {
    if (!data) {
        if (Object* none = _none.Get()) {
            none->SetActive(true);
        }
        if (Object* group = _itemGroup.Get()) {
            group->SetActive(false);
        }
        // Replacing the pending load with an empty one keeps a late icon from landing on a plate
        // that no longer has an entry.
        disposable.Set(Disposable());
        return;
    }
    if (Object* none = _none.Get()) {
        none->SetActive(false);
    }
    if (Object* group = _itemGroup.Get()) {
        group->SetActive(true);
    }
    SetItemUIContents(uiContents, *data);
    Image* icon = Icon();
    if (!icon) {
        return;
    }
    // The load can outlive the plate, so the callback holds a Ref and checks it again on arrival
    // instead of keeping the raw pointer.
    Ref<Image> target(icon);
    // An icon that does not load leaves the image as the template has it.
    disposable.Set(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::ITEM_ICON_PATH, data->id))
                       .Subscribe(
                           [target](const std::shared_ptr<SpriteAsset>& sprite) {
                               if (Image* image = target.Get()) {
                                   image->sprite = sprite;
                                   image->color = Color{1, 1, 1, 1};
                               }
                           },
                           [](std::exception_ptr) {}));
}

void ItemPlateBase::OnPointerClick(PointerEvent&) {
    // An empty plate has no id to open, and while input is closed the tap is dropped, not kept for
    // later.
    if (!data || !BaseUI::IsInteractable()) {
        return;
    }
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowItemDetailPopup(CommonItemData(GameDefine::eAwardType::Item, data->id, 0));
    }
}

} // namespace zorvan
