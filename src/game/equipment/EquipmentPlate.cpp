/*
 * Fills a plate in two layers: the base class draws the common look, then SetUI adds the bonus
 * rows, the display mode, the mark and the cost. A tap hands the plate to the edit screen and a
 * long press opens the detail popup, both looked up in the world when needed. SetMarks writes the
 * active state of selectMark from what the edit screen holds, and Click reads that state to refuse
 * a tap, so SetMarks has to run again after the held pieces change.
 */
#include "game/equipment/EquipmentPlate.h"

#include "core/Format.h"
#include "data/model/ZorvanUtilityAttr.h"
#include "data/state/TempDataManager.h"
#include "data/state/ships/EquipTempData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "game/equipment/EquipEditPopupManager.h"
#include "game/equipment/EquipmentEditListGridAdapter.h"
#include "game/equipment/EquipmentEditScreen.h"

namespace zorvan {

void EquipmentPlate::Reflect(TypeBuilder<EquipmentPlate>& type) {
    type.Base<SimpleEquipPlate>()
        .Field("selectMark", &EquipmentPlate::selectMark)
        .Field("equipInfo", &EquipmentPlate::equipInfo)
        .Field("typeLabel", &EquipmentPlate::typeLabel)
        .Field("valueLabel", &EquipmentPlate::valueLabel)
        .Field("costLabel", &EquipmentPlate::costLabel)
        .Method("Click", &EquipmentPlate::Click)
        .Method("LongClick", &EquipmentPlate::LongClick);
}

void EquipmentPlate::SetUI() {
    SimpleEquipPlate::SetUI();
    if (!data || !data->masterdata) {
        return;
    }
    const Equipment& row = *data->masterdata;
    bool aircraft = row.Type == GameDefine::eEquipType::AirCraft;
    // Unset attributes leave no gap: with just GrowthType1 and AddStatus2 set, they take rows 0
    // and 1.
    std::vector<std::pair<UnitAttr, int>> rows;
    // Growth values are worked out for the piece's current level, while the AddStatus values below
    // come from the master row unchanged.
    if (row.GrowthType1 != UnitAttr{}) {
        rows.emplace_back(row.GrowthType1, data->GetGrowthValue1(data->Lv));
    }
    if (row.GrowthType2 != UnitAttr{}) {
        rows.emplace_back(row.GrowthType2, data->GetGrowthValue2(data->Lv));
    }
    if (row.AddStatus1 != UnitAttr{}) {
        rows.emplace_back(row.AddStatus1, row.AddStatusValue1);
    }
    if (row.AddStatus2 != UnitAttr{}) {
        rows.emplace_back(row.AddStatus2, row.AddStatusValue2);
    }
    // Runs over four positions even when fewer rows exist, so a plate reused for another piece
    // loses its old text: with two rows, positions 2 and 3 are set to empty strings. Label lists
    // shorter than four are tolerated.
    for (size_t i = 0; i < 4; ++i) {
        Label* name = i < typeLabel.size() ? typeLabel[i].Get() : nullptr;
        Label* value = i < valueLabel.size() ? valueLabel[i].Get() : nullptr;
        bool used = i < rows.size();
        if (name) {
            name->SetText(used ? ZorvanUtility::GetString(rows[i].first, aircraft) + ":" : std::string());
        }
        if (value) {
            value->SetText(used ? ZorvanUtility::GetValueString(rows[i].first, rows[i].second) : std::string());
        }
    }
    // Without temp data the Rarity display is assumed, which hides the info panel.
    TempDataManager* temp = TempDataManager::instance();
    SwitchShowType(temp && temp->commonTempData ? temp->commonTempData->equipmentShowType
                                                : CommonTempData::eShowType::Rarity);
    SetMarks();
    if (Label* cost = costLabel.Get()) {
        cost->SetText(Format(TextLookup::Get("equip0006"), row.Weight));
    }
}

// Toggles just the panel; SetUI has already written its labels even while hidden, so a change of
// display needs no refill.
void EquipmentPlate::SwitchShowType(CommonTempData::eShowType type) {
    if (Object* info = equipInfo.Get(); info && data) {
        info->SetActive(type != CommonTempData::eShowType::Rarity);
    }
}

void EquipmentPlate::SetMarks() {
    editScreen = GetWorld().FindObjectOfType<EquipmentEditScreen>();
    EquipmentEditScreen* screen = editScreen.Get();
    // With no edit screen in the world the mark is switched off.
    if (Object* mark = selectMark.Get()) {
        mark->SetActive(screen && data && screen->Holds(data->Uuid));
    }
}

void EquipmentPlate::Click() {
    AudioManager* audio = AudioManager::instance();
    Object* mark = selectMark.Get();
    // A plate without a mark object refuses a tap only when it has no data.
    if (!data || (mark && mark->ActiveSelf())) {
        if (audio) {
            audio->PlaySE(SoundDefine::eSE::ClickError);
        }
        return;
    }
    if (audio) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
    if (EquipmentEditScreen* screen = GetWorld().FindObjectOfType<EquipmentEditScreen>()) {
        screen->OnPutOnEquip(*this);
    }
}

void EquipmentPlate::LongClick() {
    // Neither while the grid scrolls under the finger nor while a fitted piece is being dragged off its slot.
    EquipmentEditListGridAdapter* grid = adapter.Get();
    TempDataManager* temp = TempDataManager::instance();
    bool dragging = (grid && grid->IsDragging()) || (temp && temp->equipTempData && temp->equipTempData->isDragging);
    if (!data || dragging) {
        return;
    }
    if (EquipEditPopupManager* popups = GetWorld().FindObjectOfType<EquipEditPopupManager>()) {
        popups->OpenEquipmentDetailPopup(data, this);
    }
}

} // namespace zorvan
