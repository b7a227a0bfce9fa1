/*
 * Fills the plates of the result screen with what was drawn. A ship plate loads its picture
 * asynchronously and starts its endless cross-fade only once that picture is there, while an
 * equipment plate takes its picture from the sprites the research center scene already holds.
 * Tapping an equipment plate opens the detail popup, which calls Refresh on the plate when it
 * closes.
 */
#include "game/gacha/GachaResultPlates.h"

#include "core/Format.h"
#include "data/model/EquipmentWorkData.h"
#include "data/state/WorkDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/util/UtilityGraphics.h"
#include "game/gacha/GachaResultPopupManager.h"
#include "game/port/RoomScenes.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/RarityController.h"

namespace zorvan {

namespace {

/// Entry `index` of `sprites`, or none.
std::shared_ptr<const SpriteAsset> Entry(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites, int index) {
    // The sign is tested before the cast, since -1 as size_t would be a huge index. Callers can
    // thus pass an unchecked id minus its base.
    return index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)] : nullptr;
}

} // namespace

void GachaResultShipPlate::Reflect(TypeBuilder<GachaResultShipPlate>& type) {
    type.Field("shipIcon", &GachaResultShipPlate::shipIcon)
        .Field("shipTypeIcon", &GachaResultShipPlate::shipTypeIcon)
        .Field("shipItem", &GachaResultShipPlate::shipItem)
        .Field("shipName", &GachaResultShipPlate::shipName)
        .Field("duplicateTag", &GachaResultShipPlate::duplicateTag)
        .Field("rarity", &GachaResultShipPlate::rarity)
        .Field("shipItemSprites", &GachaResultShipPlate::shipItemSprites)
        .Field("uiAnimation", &GachaResultShipPlate::uiAnimation);
}

void GachaResultShipPlate::SetData(const std::shared_ptr<const Ship>& ship, int32_t shipItemId) {
    // Stored before the load starts, because the load's callback reads it to decide on the
    // cross-fade. An id of 0 means the ship was not a duplicate.
    itemId = shipItemId;
    Ref<GachaResultShipPlate> self(this);
    if (Image* item = shipItem.Get(); item && shipItemId > 0) {
        // Item 4201 takes entry 0 and 4203 entry 2; an id beyond the list leaves the image without
        // a sprite, and StartSwitch then does nothing.
        item->sprite = Entry(shipItemSprites, shipItemId - 4201);
    }
    if (Object* tag = duplicateTag.Get()) {
        tag->SetActive(shipItemId > 0);
    }
    if (!ship) {
        return;
    }
    if (Image* picture = shipIcon.Get()) {
        // The image stays transparent until its sprite has arrived, so no blank or earlier picture
        // is seen.
        picture->color = {1, 1, 1, 0};
        Ref<Image> target(picture);
        iconLoad.Set(Utility::LoadImage(*picture, Format("Ship/{0}/Icon_L", ship->Id), [self, target] {
            if (self && target && target->sprite) {
                target->color = {1, 1, 1, 1};
                if (self->itemId > 0) {
                    self->StartSwitch();
                }
            }
        }));
    }
    if (Image* typeIcon = shipTypeIcon.Get()) {
        BaseUI* layer = BaseUI::instance();
        typeIcon->sprite = layer ? layer->GetShipTypeIconUI(ship->ShipType) : nullptr;
        typeIcon->color = {1, 1, 1, typeIcon->sprite ? 1.0f : 0.0f};
    }
    if (Label* name = shipName.Get()) {
        name->SetText(ship->ShipName);
    }
    if (RarityController* stars = rarity.Get()) {
        stars->SetRarity(ship->Rarity);
    }
}

void GachaResultShipPlate::StartSwitch() {
    Image* picture = shipIcon.Get();
    Image* item = shipItem.Get();
    // An active sequence is left alone, as a second one would fade the same two images against it.
    if (!picture || !item || !item->sprite || iconTweenSequence.IsActive()) {
        return;
    }
    // The ship and her material by turns, one second per fade.
    item->color = {1, 1, 1, 0};
    iconTweenSequence = Tweens::NewSequence(GetWorld());
    auto fade = [](Image& image, float to) { return Tweens::Fade(image, to, 1).SetEase(Ease::Linear); };
    // One round takes four seconds: ship out, material in, material out, ship in. It ends as it
    // began, with the ship opaque and the material transparent, so the loop repeats without a
    // jump.
    iconTweenSequence.Append(fade(*picture, 0))
        .Append(fade(*item, 1))
        .Append(fade(*item, 0))
        .Append(fade(*picture, 1))
        .SetLoops(-1)
        .SetOwner(*this);
}

void GachaResultEquipPlate::Reflect(TypeBuilder<GachaResultEquipPlate>& type) {
    type.Field("icon", &GachaResultEquipPlate::icon)
        .Field("iconFrame", &GachaResultEquipPlate::iconFrame)
        .Field("rarityFrame", &GachaResultEquipPlate::rarityFrame)
        .Field("equipName", &GachaResultEquipPlate::equipName)
        .Field("rarity", &GachaResultEquipPlate::rarity)
        .Field("iconFrameSprites", &GachaResultEquipPlate::iconFrameSprites)
        .Field("rarityFrameSprites", &GachaResultEquipPlate::rarityFrameSprites)
        .Field("uiAnimation", &GachaResultEquipPlate::uiAnimation)
        .Method("OnClick", &GachaResultEquipPlate::OnClick);
}

void GachaResultEquipPlate::SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> data) {
    equipData = std::move(data);
    // Without a master row the plate keeps its current look, although `equipData` has already been
    // replaced.
    const Equipment* row = equipData ? equipData->masterdata.get() : nullptr;
    if (!row) {
        return;
    }
    if (Image* picture = icon.Get()) {
        SceneManager* manager = SceneManager::instance();
        auto* scene = manager ? dynamic_cast<ResearchCenterScene*>(manager->currentScene->Value().Get()) : nullptr;
        // The empty iterator only fills the other branch of the conditional; with no scene it is
        // never compared, because the next line tests `scene` first.
        auto cached = scene ? scene->equipSprites.find(row->ImageId) : decltype(scene->equipSprites.end()){};
        picture->sprite = scene && cached != scene->equipSprites.end() ? cached->second : nullptr;
        picture->color = {1, 1, 1, picture->sprite ? 1.0f : 0.0f};
    }
    if (RarityController* stars = rarity.Get()) {
        stars->SetRarity(row->Rarity);
    }
    if (Label* name = equipName.Get()) {
        name->SetText(row->Name);
    }
    if (Image* frame = iconFrame.Get()) {
        // Rarity 1 uses entry 0 and rarity 5 entry 4; any value outside the list clears the frame.
        frame->sprite = Entry(iconFrameSprites, row->Rarity - 1);
    }
    if (Image* frame = rarityFrame.Get()) {
        frame->sprite = Entry(rarityFrameSprites, row->Rarity - 1);
    }
}

void GachaResultEquipPlate::OnClick() {
    GachaResultPopupManager* popups = GetWorld().FindObjectOfType<GachaResultPopupManager>();
    if (!popups || !equipData) {
        return;
    }
    popups->OpenEquipmentDetailPopup(equipData, this);
}

// Looks the piece up again by its Uuid, since the owned data may have changed while the popup was
// open. If it is no longer found, the plate stays as it is.
void GachaResultEquipPlate::Refresh() {
    WorkDataManager* work = WorkDataManager::instance();
    if (work && work->equipmentWorkData && equipData) {
        if (auto fresh = work->equipmentWorkData->GetEquipmentData(equipData->Uuid)) {
            SetData(fresh);
        }
    }
}

} // namespace zorvan
