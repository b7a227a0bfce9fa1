/*
 * Opens and closes the two popups of the equipment list screen, the detail of a piece and the sort
 * and filter. `currentPopup` links the steps: the end of an opening sets it, `OnClickCancel` reads
 * it to choose what to close, and the end of the closing resets it and redraws the list.
 * `OnClickCancel` does nothing while it is None, which includes the time a first popup is still
 * opening.
 */
#include "game/equipment/EquipListPopupManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/TextLookup.h"
#include "game/equipment/EquipmentDetailPopup.h"
#include "game/equipment/EquipmentFilterPopup.h"
#include "game/equipment/EquipmentListScreen.h"
#include "game/equipment/SimpleEquipPlate.h"
#include "ui/StretchFromOriginPopup.h"

namespace zorvan {

void EquipListPopupManager::Reflect(TypeBuilder<EquipListPopupManager>& type) {
    type.Field("detailTemplate", &EquipListPopupManager::detailTemplate)
        .Field("filterFrameTemplate", &EquipListPopupManager::filterFrameTemplate)
        .Field("filterTemplate", &EquipListPopupManager::filterTemplate)
        .Field("filterOrigin", &EquipListPopupManager::filterOrigin)
        .Field("screen", &EquipListPopupManager::screen)
        .Method("OpenFilterPopup", &EquipListPopupManager::OpenFilterPopup)
        .Method("OnClickCancel", &EquipListPopupManager::OnClickCancel);
}

EquipListPopupManager* EquipListPopupManager::Find(World& world) {
    return world.FindObjectOfType<EquipListPopupManager>();
}

void EquipListPopupManager::OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData,
                                                     SimpleEquipPlate* plate) {
    // Built and initialised on the first call only. If the template gives no detail popup the
    // reference stays empty, and the next call tries again.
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
    // Kept only after the checks above, so a call that opens nothing leaves the plate of the last
    // detail in place.
    cachedPlate = plate;
    popup->SetData(std::move(equipData));
    Ref<EquipListPopupManager> self(this);
    // Closing by way of `OnClickCancel` is what brings the redraw of the grid and the plate; the
    // button therefore doesn't close the popup directly.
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

void EquipListPopupManager::OpenFilterPopup() {
    RectTransform* origin = filterOrigin.Get();
    // While another popup is recorded as open the filter stays shut, since `currentPopup` can name
    // only one.
    if (!origin || IsPopupOpen()) {
        return;
    }
    Ref<EquipListPopupManager> self(this);
    EquipmentFilterPopup::Open(
        filterFrame, equipmentFilterPopup, filterFrameTemplate, filterTemplate, GetObject(), *origin,
        [self] {
            if (EquipListPopupManager* manager = self.Get()) {
                manager->currentPopup = ePopupType::Filter;
            }
        },
        [self] {
            EquipListPopupManager* manager = self.Get();
            if (!manager) {
                return;
            }
            // Reset before the list is refreshed, so that the refresh already finds no popup open.
            manager->currentPopup = ePopupType::None;
            if (EquipmentListScreen* list = manager->screen.Get()) {
                list->RefreshList();
            }
        });
}

void EquipListPopupManager::OnClickCancel() {
    if (currentPopup == ePopupType::Filter) {
        if (StretchFromOriginPopup* frame = filterFrame.Get()) {
            // The frame's own back button closes it and builds the page again.
            if (frame->buttons.size() > 1 && frame->buttons[1]) {
                // The reset of `currentPopup` comes from the closing callback given in
                // `OpenFilterPopup`, so this branch returns without touching it.
                frame->buttons[1]->onClick.Invoke();
            }
        }
        return;
    }
    if (currentPopup != ePopupType::EquipmentDetail) {
        return;
    }
    EquipmentDetailPopup* popup = detailPopup.Get();
    if (!popup) {
        return;
    }
    Ref<EquipListPopupManager> self(this);
    // Hooked up before `Close`, so that even a closing that ends at once finds it.
    popup->SetOnFinishClose([self] {
        EquipListPopupManager* manager = self.Get();
        if (!manager) {
            return;
        }
        manager->currentPopup = ePopupType::None;
        if (EquipmentListScreen* list = manager->screen.Get()) {
            list->RefreshCurrentGridData();
        }
        // The plate stays remembered after this; the next detail replaces it.
        if (SimpleEquipPlate* plate = manager->cachedPlate.Get()) {
            plate->Refresh();
        }
    });
    popup->Close();
}

} // namespace zorvan
