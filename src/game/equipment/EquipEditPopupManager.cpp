/*
 * Opens and closes the popups of the equipment edit screen. `currentPopup` is the state they
 * share: it is set once a popup has finished opening, tells `OnClickCancel` which one to close,
 * and goes back to None when the closing has finished. The detail also remembers the plate or slot
 * it was opened from, so that its closing can redraw that one. The callbacks run later than the
 * call that sets them, so they hold a Ref and check that the manager is still there.
 */
#include "game/equipment/EquipEditPopupManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/TextLookup.h"
#include "game/equipment/EquipmentChangePopup.h"
#include "game/equipment/EquipmentDetailPopup.h"
#include "game/equipment/EquipmentEditListGridAdapter.h"
#include "game/equipment/EquipmentEditScreen.h"
#include "game/equipment/EquipmentEditSlot.h"
#include "game/equipment/EquipmentFilterPopup.h"
#include "game/equipment/EquipmentPlate.h"
#include "ui/StretchFromOriginPopup.h"

namespace zorvan {

namespace {

// Gives the popup kept in `held`; the first call builds it under `parent` and runs its `Init`,
// which later calls skip. Null when the template builds nothing or the built object has no such
// component; `held` then stays empty and the next call tries again.
template <typename Popup>
Popup* Made(Ref<Popup>& held, const ItemTemplate& from, Object& parent) {
    if (!held) {
        Object* built = from.Instantiate(parent);
        held = built ? built->GetComponent<Popup>() : nullptr;
        if (Popup* popup = held.Get()) {
            popup->Init();
        }
    }
    return held.Get();
}

} // namespace

void EquipEditPopupManager::Reflect(TypeBuilder<EquipEditPopupManager>& type) {
    type.Field("detailTemplate", &EquipEditPopupManager::detailTemplate)
        .Field("changeTemplate", &EquipEditPopupManager::changeTemplate)
        .Field("filterFrameTemplate", &EquipEditPopupManager::filterFrameTemplate)
        .Field("filterTemplate", &EquipEditPopupManager::filterTemplate)
        .Field("filterOrigin", &EquipEditPopupManager::filterOrigin)
        .Method("OpenFilterPopup", &EquipEditPopupManager::OpenFilterPopup)
        .Method("OnClickCancel", &EquipEditPopupManager::OnClickCancel);
}

// The type is recorded at the end of the opening, not at its start. Until then `currentPopup`
// keeps its former value, so with None before, `IsPopupOpen` is still false and `OnClickCancel`
// closes nothing.
void EquipEditPopupManager::WhenOpened(UIPopup& popup, ePopupType type) {
    Ref<EquipEditPopupManager> self(this);
    popup.SetOnFinishOpen([self, type] {
        if (EquipEditPopupManager* manager = self.Get()) {
            manager->currentPopup = type;
        }
    });
}

void EquipEditPopupManager::OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData,
                                                     EquipmentPlate* plate) {
    // Only kept here; the plate is redrawn and let go when the detail has closed. The overload for
    // a slot does the same with `cachedSlot`.
    cachedPlate = plate;
    OpenDetail(std::move(equipData));
}

void EquipEditPopupManager::OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData,
                                                     EquipmentEditSlot* slot) {
    cachedSlot = slot;
    OpenDetail(std::move(equipData));
}

void EquipEditPopupManager::OpenDetail(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData) {
    EquipmentDetailPopup* popup = Made(detailPopup, detailTemplate, GetObject());
    if (!popup || !equipData) {
        return;
    }
    popup->SetData(std::move(equipData));
    Ref<EquipEditPopupManager> self(this);
    // The button goes through `OnClickCancel` instead of closing the popup itself, because the
    // redraw that follows the closing is hooked up there.
    popup->SetButton({UIPopup::ButtonData(UIPopup::eButtonType::Left, TextLookup::Get("common0006"), [self] {
        if (EquipEditPopupManager* manager = self.Get()) {
            manager->OnClickCancel();
        }
    })});
    WhenOpened(*popup, ePopupType::EquipmentDetail);
    popup->Open();
}

void EquipEditPopupManager::OpenEquipmentChangePopup(std::shared_ptr<EquipmentWorkData::EquipmentData> leftData,
                                                     std::shared_ptr<EquipmentWorkData::EquipmentData> rightData) {
    EquipmentChangePopup* popup = Made(changePopup, changeTemplate, GetObject());
    if (!popup || !rightData) {
        return;
    }
    // `rightData` is copied and not moved, since its Uuid is read just below. `leftData` isn't
    // checked here and goes on as it came.
    popup->SetData(std::move(leftData), rightData);
    Ref<EquipEditPopupManager> self(this);
    std::string uuid = rightData->Uuid;
    // The buttons keep their template's words; only what they do is set anew.
    auto answer = [&](size_t index, std::function<void()> action) {
        if (Button* button = index < popup->buttons.size() ? popup->buttons[index].Get() : nullptr) {
            // The popup is kept between openings, so the listeners of the last opening must go
            // first; otherwise one tap would also confirm the piece offered then.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(std::move(action));
        }
    };
    // The screen gets the uuid first, then the popup closes. It closes too when no edit screen is
    // found.
    answer(0, [self, uuid] {
        EquipEditPopupManager* manager = self.Get();
        if (!manager) {
            return;
        }
        if (auto* screen = manager->GetWorld().FindObjectOfType<EquipmentEditScreen>()) {
            screen->OnConfirmChangeEquip(uuid);
        }
        manager->OnClickCancel();
    });
    answer(1, [self] {
        if (EquipEditPopupManager* manager = self.Get()) {
            manager->OnClickCancel();
        }
    });
    WhenOpened(*popup, ePopupType::EquipmentChange);
    popup->Open();
}

void EquipEditPopupManager::OpenFilterPopup() {
    RectTransform* origin = filterOrigin.Get();
    if (!origin || IsPopupOpen()) {
        return;
    }
    Ref<EquipEditPopupManager> self(this);
    // The first callback marks the filter as the open popup. The second one frees `currentPopup`
    // for the next popup before it has the screen build its data again.
    EquipmentFilterPopup::Open(
        filterFrame, filterPopup, filterFrameTemplate, filterTemplate, GetObject(), *origin,
        [self] {
            if (EquipEditPopupManager* manager = self.Get()) {
                manager->currentPopup = ePopupType::Filter;
            }
        },
        [self] {
            EquipEditPopupManager* manager = self.Get();
            if (!manager) {
                return;
            }
            manager->currentPopup = ePopupType::None;
            if (auto* screen = manager->GetWorld().FindObjectOfType<EquipmentEditScreen>()) {
                screen->UpdateData();
            }
        });
}

void EquipEditPopupManager::OnClickCancel() {
    Ref<EquipEditPopupManager> self(this);
    switch (currentPopup) {
    case ePopupType::EquipmentDetail:
        if (EquipmentDetailPopup* popup = detailPopup.Get()) {
            // Set before `Close`, so that it is in place however soon the closing ends.
            popup->SetOnFinishClose([self] {
                EquipEditPopupManager* manager = self.Get();
                if (!manager) {
                    return;
                }
                // Whichever of plate and slot is missing is skipped. Both are then cleared, so
                // that closing a later detail doesn't redraw the one that opened this.
                manager->currentPopup = ePopupType::None;
                if (EquipmentPlate* plate = manager->cachedPlate.Get()) {
                    plate->Refresh();
                }
                manager->cachedPlate = nullptr;
                if (EquipmentEditSlot* slot = manager->cachedSlot.Get()) {
                    slot->Refresh();
                }
                manager->cachedSlot = nullptr;
                if (auto* screen = manager->GetWorld().FindObjectOfType<EquipmentEditScreen>()) {
                    if (EquipmentEditListGridAdapter* grid = screen->scrollview.Get()) {
                        grid->RefreshData();
                    }
                    screen->UpdateSlot();
                }
            });
            popup->Close();
        }
        break;
    case ePopupType::EquipmentChange:
        if (EquipmentChangePopup* popup = changePopup.Get()) {
            // Nothing is redrawn here: a confirmed change has already reached the screen through
            // the first button, before the closing began.
            popup->SetOnFinishClose([self] {
                if (EquipEditPopupManager* manager = self.Get()) {
                    manager->currentPopup = ePopupType::None;
                }
            });
            popup->Close();
        }
        break;
    case ePopupType::Filter:
        // `currentPopup` isn't touched here; the second callback given in `OpenFilterPopup` resets
        // it. A frame with fewer than two buttons is left as it is.
        if (StretchFromOriginPopup* frame = filterFrame.Get();
            frame && frame->buttons.size() > 1 && frame->buttons[1]) {
            // The frame's own back button closes it and builds the grid again.
            frame->buttons[1]->onClick.Invoke();
        }
        break;
    case ePopupType::None:
        break;
    }
}

} // namespace zorvan
