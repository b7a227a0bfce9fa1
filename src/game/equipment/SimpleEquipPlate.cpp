#include "game/equipment/SimpleEquipPlate.h"

#include "core/Log.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/WorkDataManager.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/loader/AssetLoader.h"
#include "game/equipment/EquipListPopupManager.h"
#include "ui/items/ItemSprites.h"
#include "ui/widgets/RarityController.h"

#include <fmt/format.h>

namespace zorvan {

void SimpleEquipPlate::Reflect(TypeBuilder<SimpleEquipPlate>& type) {
    type.Field("equipRarityBackground", &SimpleEquipPlate::equipRarityBackground)
        .Field("equipRarityFrame", &SimpleEquipPlate::equipRarityFrame)
        .Field("rarityController", &SimpleEquipPlate::rarityController)
        .Field("equipIcon", &SimpleEquipPlate::equipIcon)
        .Field("equipNameLabel", &SimpleEquipPlate::equipNameLabel)
        .Field("equipedMark", &SimpleEquipPlate::equipedMark)
        .Field("lockedMark", &SimpleEquipPlate::lockedMark)
        .Field("combatMark", &SimpleEquipPlate::combatMark)
        .Field("level", &SimpleEquipPlate::level)
        .Field("levelFrame", &SimpleEquipPlate::levelFrame)
        .Method("OnClick", &SimpleEquipPlate::OnClick);
}

void SimpleEquipPlate::SetUI() {
    if (!data || !data->masterdata) {
        return;
    }
    const Equipment& row = *data->masterdata;
    if (Image* background = equipRarityBackground.Get()) {
        ItemSprites::SetRaritySprite(*background, row.Rarity, ZorvanUtility::eRaritySpriteType::Background);
    }
    if (Image* frame = equipRarityFrame.Get()) {
        ItemSprites::SetRaritySprite(*frame, row.Rarity, ZorvanUtility::eRaritySpriteType::ItemFrame);
    }
    if (RarityController* stars = rarityController.Get()) {
        stars->SetRarity(row.Rarity);
    }
    if (Image* icon = equipIcon.Get()) {
        icon->color = {1, 1, 1, 0};
        shownImage = row.ImageId;
        Ref<SimpleEquipPlate> self(this);
        Ref<Image> target(icon);
        int32_t asked = row.ImageId;
        J::AssetLoader::Load<SpriteAsset>(fmt::format("EquipIcon/{}", asked))
            .Subscribe(
                [self, target, asked](const std::shared_ptr<SpriteAsset>& sprite) {
                    // A late picture for a plate that now shows another piece is dropped.
                    Image* shown = target.Get();
                    if (self && shown && sprite && self->shownImage == asked) {
                        shown->sprite = sprite;
                        shown->color = {1, 1, 1, 1};
                    }
                },
                [](std::exception_ptr) {})
            .AddTo(Lifetime());
    }
    if (Label* name = equipNameLabel.Get()) {
        name->SetText(ZorvanUtility::GetCutString(row.Name, 7));
    }
    if (Object* combat = combatMark.Get()) {
        combat->SetActive(false);
    }
    bool fitted = data->ShipId > 0;
    if (Object* equipped = equipedMark.Get()) {
        equipped->SetActive(fitted);
    }
    if (Object* combat = combatMark.Get(); combat && fitted) {
        WorkDataManager* work = WorkDataManager::instance();
        combat->SetActive(work && work->GetShipState(data->ShipId) != WorkDataManager::eShipState::Idle);
    }
    if (Object* frame = levelFrame.Get()) {
        frame->SetActive(data->Lv > 0);
    }
    if (Label* text = level.Get()) {
        text->SetText("+" + std::to_string(data->Lv));
    }
    if (Object* locked = lockedMark.Get()) {
        locked->SetActive(data->isLocked);
    }
}

void SimpleEquipPlate::OnClick() {
    EquipListPopupManager* popups = EquipListPopupManager::Find(GetWorld());
    if (popups && data) {
        popups->OpenEquipmentDetailPopup(data, this);
    }
}

void SimpleEquipPlate::Refresh() {
    WorkDataManager* work = WorkDataManager::instance();
    auto piece =
        data && work && work->equipmentWorkData ? work->equipmentWorkData->GetEquipmentData(data->Uuid) : nullptr;
    if (!piece) {
        Log::Info("no such data : {}", data ? data->Uuid : std::string());
        return;
    }
    SetData(piece, true);
}

} // namespace zorvan
