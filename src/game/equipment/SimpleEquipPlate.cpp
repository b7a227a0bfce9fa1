/*
 * Draws one owned piece from its work data and its master row. SetUI writes the widgets that are
 * present and skips the others, so a layout may leave parts out. Refresh looks the piece up again
 * by uuid and passes the result to SetData, while OnClick gives the held piece and the plate
 * itself to the popup manager.
 */
#include "game/equipment/SimpleEquipPlate.h"

#include "core/Log.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/WorkDataManager.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "game/equipment/EquipIcon.h"
#include "game/equipment/EquipListPopupManager.h"
#include "ui/items/ItemSprites.h"
#include "ui/widgets/RarityController.h"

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

// Without data or a master row it returns before touching a widget, so the previous look stays
// instead of being blanked.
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
        iconLoad.Set(EquipIcon::Load(*icon, row.ImageId));
    }
    if (Label* name = equipNameLabel.Get()) {
        name->SetText(ZorvanUtility::GetCutString(row.Name, 7));
    }
    // Switched off first because the later step touches the mark only for a fitted piece;
    // otherwise a reused plate could keep the mark of its previous piece.
    if (Object* combat = combatMark.Get()) {
        combat->SetActive(false);
    }
    // A ShipId of 0 or less counts as not fitted.
    bool fitted = data->ShipId > 0;
    if (Object* equipped = equipedMark.Get()) {
        equipped->SetActive(fitted);
    }
    if (Object* combat = combatMark.Get(); combat && fitted) {
        WorkDataManager* work = WorkDataManager::instance();
        // Every ship state but Idle shows the mark; without work data it stays off.
        combat->SetActive(work && work->GetShipState(data->ShipId) != WorkDataManager::eShipState::Idle);
    }
    if (Object* frame = levelFrame.Get()) {
        // At level 0 the frame is hidden, though the label below still receives "+0"; at level 3
        // the frame shows and the label reads "+3".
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
    // An empty plate, missing work data and an unknown uuid all end as a null piece, which is
    // logged and leaves the plate as it was.
    auto piece =
        data && work && work->equipmentWorkData ? work->equipmentWorkData->GetEquipmentData(data->Uuid) : nullptr;
    if (!piece) {
        Log::Info("no such data : {}", data ? data->Uuid : std::string());
        return;
    }
    SetData(piece, true);
}

} // namespace zorvan
