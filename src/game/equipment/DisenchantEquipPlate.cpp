/*
 * Draws one piece on the disenchant page and passes taps on it to the list screen. The mark's
 * active state mirrors the list's selection: `SetData` takes it from the list, and `Click` flips
 * it and then tells the list which way it went.
 */
#include "game/equipment/DisenchantEquipPlate.h"

#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "game/equipment/EquipmentListScreen.h"

namespace zorvan {

void DisenchantEquipPlate::Reflect(TypeBuilder<DisenchantEquipPlate>& type) {
    type.Base<SimpleEquipPlate>()
        .Field("selectMark", &DisenchantEquipPlate::selectMark)
        .Method("Click", &DisenchantEquipPlate::Click)
        .Method("LongClick", &DisenchantEquipPlate::LongClick);
}

void DisenchantEquipPlate::SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> value, bool setUI) {
    SimpleEquipPlate::SetData(std::move(value), setUI);
    EquipmentListScreen* list = screen.Get();
    // Without a list, a piece or a selection the mark goes off, so a plate given another piece
    // doesn't keep the mark of the one before.
    if (Object* mark = selectMark.Get()) {
        mark->SetActive(list && data && list->IsSelected(*data));
    }
}

void DisenchantEquipPlate::Click() {
    Object* mark = selectMark.Get();
    EquipmentListScreen* list = screen.Get();
    if (!mark || !data) {
        return;
    }
    // The mark itself is the state a tap reads: shown means chosen, so this tap lets the piece go.
    if (mark->ActiveSelf()) {
        mark->SetActive(false);
        if (list) {
            list->OnRemoveDisenchantEquip(data);
        }
    } else {
        mark->SetActive(true);
        if (list) {
            list->OnAddDisenchantEquip(data);
        }
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
}

void DisenchantEquipPlate::LongClick() {
    OnClick();
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
}

} // namespace zorvan
