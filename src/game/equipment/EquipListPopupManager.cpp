#include "game/equipment/EquipListPopupManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/TextLookup.h"
#include "game/equipment/EquipmentDetailPopup.h"
#include "game/equipment/EquipmentListScreen.h"
#include "game/equipment/SimpleEquipPlate.h"

namespace zorvan {

void EquipListPopupManager::Reflect(TypeBuilder<EquipListPopupManager>& type) {
    type.Field("detailTemplate", &EquipListPopupManager::detailTemplate)
        .Field("screen", &EquipListPopupManager::screen)
        .Method("OnClickCancel", &EquipListPopupManager::OnClickCancel);
}

EquipListPopupManager* EquipListPopupManager::Find(World& world) {
    return world.FindObjectOfType<EquipListPopupManager>();
}

void EquipListPopupManager::OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData,
                                                     SimpleEquipPlate* plate) {
    if (!detailPopup) {
        Object* built = detailTemplate.Instantiate(GetObject());
        detailPopup = built ? built->GetComponent<EquipmentDetailPopup>() : nullptr;
        if (EquipmentDetailPopup* popup = detailPopup.Get()) {
            popup->Init();
        }
    }
    EquipmentDetailPopup* popup = detailPopup.Get();
    if (!popup || !equipData) {
        return;
    }
    cachedPlate = plate;
    popup->SetData(std::move(equipData));
    Ref<EquipListPopupManager> self(this);
    popup->SetButton({UIPopup::ButtonData(UIPopup::eButtonType::Left, TextLookup::Get("common0006"), [self] {
        if (EquipListPopupManager* manager = self.Get()) {
            manager->OnClickCancel();
        }
    })});
    popup->SetOnFinishOpen([self] {
        if (EquipListPopupManager* manager = self.Get()) {
            manager->currentPopup = ePopupType::EquipmentDetail;
        }
    });
    popup->Open();
}

void EquipListPopupManager::OnClickCancel() {
    if (currentPopup != ePopupType::EquipmentDetail) {
        return;
    }
    EquipmentDetailPopup* popup = detailPopup.Get();
    if (!popup) {
        return;
    }
    Ref<EquipListPopupManager> self(this);
    popup->SetOnFinishClose([self] {
        EquipListPopupManager* manager = self.Get();
        if (!manager) {
            return;
        }
        manager->currentPopup = ePopupType::None;
        if (EquipmentListScreen* list = manager->screen.Get()) {
            list->RefreshCurrentGridData();
        }
        if (SimpleEquipPlate* plate = manager->cachedPlate.Get()) {
            plate->Refresh();
        }
    });
    popup->Close();
}

} // namespace zorvan
