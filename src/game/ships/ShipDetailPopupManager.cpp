/*
 * Opens and closes one reused equipment popup that a registered maker supplies. OpenFromSlot picks
 * the sound and hands on to OpenEquipmentDetailPopup, whose back button leads to OnClickCancel;
 * closing ends with the caller's callback. currentPopup changes only when an opening or closing
 * has finished.
 */
#include "game/ships/ShipDetailPopupManager.h"

#include "core/Log.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "ui/UIPopup.h"

namespace zorvan {

namespace {

// A static inside the function is built on first use, so a maker can be installed during static
// initialization as well.
ShipDetailPopupManager::PopupMaker& Maker() {
    static ShipDetailPopupManager::PopupMaker maker;
    return maker;
}

} // namespace

void ShipDetailPopupManager::SetEquipmentDetailPopupMaker(PopupMaker maker) {
    Maker() = std::move(maker);
}

void ShipDetailPopupManager::OpenEquipmentDetailPopup(
    const std::shared_ptr<EquipmentWorkData::EquipmentData>& equipData, std::function<void()> onClosed) {
    if (!Maker()) {
        Log::Warning("[ShipDetailPopupManager] The program has no equipment detail popup");
        return;
    }
    // The former popup is passed along, so the maker can show the new piece in it. If it returns
    // null, the stored popup and callback stay as they were.
    UIPopup* popup = Maker()(equipmentDetailPopupFrameTemplate, GetObject(), equipmentDetailPopup.Get(), equipData);
    if (!popup) {
        return;
    }
    equipmentDetailPopup = popup;
    cachedRefresh = std::move(onClosed);
    Ref<ShipDetailPopupManager> self(this);
    UIPopup::ButtonData back(UIPopup::eButtonType::Left, TextLookup::Get("common0006"), [self] {
        if (self) {
            self->OnClickCancel();
        }
    });
    popup->SetButton({back});
    popup->SetOnFinishOpen([self] {
        if (self) {
            self->currentPopup = ePopupType::EquipmentDetail;
        }
    });
    popup->Open();
}

void ShipDetailPopupManager::OpenFromSlot(ShipDetailPopupManager* popups,
                                          const std::shared_ptr<EquipmentWorkData::EquipmentData>& equipData,
                                          std::function<void()> onClosed) {
    AudioManager* audio = AudioManager::instance();
    if (!popups || !equipData) {
        if (audio) {
            audio->PlaySE(SoundDefine::eSE::ClickError);
        }
        return;
    }
    if (audio) {
        audio->PlaySE(SoundDefine::eSE::UIOpen);
    }
    popups->OpenEquipmentDetailPopup(equipData, std::move(onClosed));
}

void ShipDetailPopupManager::OnClickCancel() {
    UIPopup* popup = equipmentDetailPopup.Get();
    // A cancel while the popup is still opening does nothing, as currentPopup is set only once the
    // opening has finished.
    if (currentPopup != ePopupType::EquipmentDetail || !popup) {
        return;
    }
    Ref<ShipDetailPopupManager> self(this);
    popup->SetOnFinishClose([self] {
        if (!self) {
            return;
        }
        // The state is reset before the callback, so IsPopupOpen is already false when the slots
        // refresh.
        self->currentPopup = ePopupType::None;
        if (self->cachedRefresh) {
            self->cachedRefresh();
        }
    });
    popup->Close();
}

} // namespace zorvan
