/*
 * Opens and closes the two popups of the result screen, the equipment detail and a plain message.
 * The detail popup is built on first use and reused afterwards. ClosePopup is the common way out
 * for the detail's button and the screen's back key, and it is there that the refresh of the
 * tapped plate is attached.
 */
#include "game/gacha/GachaResultPopupManager.h"

#include "engine/scene/Object.h"
#include "framework/TextLookup.h"
#include "game/equipment/EquipmentDetailPopup.h"
#include "game/gacha/GachaResultPlates.h"
#include "ui/ClosingButton.h"
#include "ui/CommonPopup.h"
#include "ui/MessagePopup.h"

namespace zorvan {

namespace {

constexpr int MessageKey = 1;

} // namespace

void GachaResultPopupManager::Reflect(TypeBuilder<GachaResultPopupManager>& type) {
    type.Base<CommonPopupManager>()
        .Field("equipmentDetailTemplate", &GachaResultPopupManager::equipmentDetailTemplate)
        .Field("gachaResultPopupTemplate", &GachaResultPopupManager::gachaResultPopupTemplate);
}

void GachaResultPopupManager::OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData,
                                                       GachaResultEquipPlate* plate) {
    // Instantiated once; Init belongs to this first build and is not repeated on later openings.
    if (!equipmentDetailPopup) {
        Object* built = equipmentDetailTemplate.Instantiate(GetObject());
        equipmentDetailPopup = built ? built->GetComponent<EquipmentDetailPopup>() : nullptr;
        if (EquipmentDetailPopup* popup = equipmentDetailPopup.Get()) {
            popup->Init();
        }
    }
    EquipmentDetailPopup* popup = equipmentDetailPopup.Get();
    if (!popup || !equipData) {
        return;
    }
    // Remembered for ClosePopup, which has to know the plate to redraw.
    cachedPlate = plate;
    popup->SetData(std::move(equipData));
    Ref<GachaResultPopupManager> self(this);
    // The button goes through ClosePopup rather than closing the popup directly, because only that
    // path refreshes the plate.
    popup->SetButton({UIPopup::ButtonData(UIPopup::eButtonType::Left, TextLookup::Get("common0006"), [self] {
        if (GachaResultPopupManager* manager = self.Get()) {
            manager->ClosePopup();
        }
    })});
    popup->Open();
}

void GachaResultPopupManager::OpenGachaResultPopup(const std::string& message) {
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(0), _commonPopupFrame.Get());
    _commonPopupFrame = frame;
    if (!frame) {
        return;
    }
    _gachaResultPopup = InitPopup(gachaResultPopupTemplate, MessageKey, frame, _gachaResultPopup.Get(), nullptr);
    frame->SetButton({ClosingButton(UIPopup::eButtonType::Left, TextLookup::Get("common0005"), frame)});
    frame->SetTitleText(TextLookup::Get("common0033"));
    if (MessagePopup* popup = _gachaResultPopup.Get()) {
        popup->SetMessage(message);
    }
    frame->Open();
}

bool GachaResultPopupManager::ClosePopup() {
    // The message goes first when both are open, so one call closes one popup and the detail needs
    // a second call.
    if (CommonPopup* frame = _commonPopupFrame.Get(); frame && frame->isOpen) {
        frame->CloseThen({});
        return true;
    }
    EquipmentDetailPopup* popup = equipmentDetailPopup.Get();
    if (!popup || !popup->isOpen) {
        return false;
    }
    // The callback holds its own reference, so opening the detail for another plate later does not
    // change which plate this closing redraws.
    Ref<GachaResultEquipPlate> plate(cachedPlate);
    popup->SetOnFinishClose([plate] {
        if (GachaResultEquipPlate* shown = plate.Get()) {
            shown->Refresh();
        }
    });
    popup->Close();
    return true;
}

} // namespace zorvan
