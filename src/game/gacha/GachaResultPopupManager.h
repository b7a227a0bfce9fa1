#pragma once

#include "data/model/EquipmentData.h"
#include "engine/canvas/ItemTemplate.h"
#include "ui/CommonPopupManager.h"

#include <memory>
#include <string>

namespace zorvan {

class CommonPopup;
class EquipmentDetailPopup;
class GachaResultEquipPlate;
class MessagePopup;

/// The popups of the gacha result: the detail of a drawn piece, where it can be examined, locked or upgraded, and a
/// one-button message (frame template 0). Closing the detail redraws the plate it was opened from, so that a lock or
/// an upgrade made there shows.
class GachaResultPopupManager : public CommonPopupManager {
public:
    ItemTemplate equipmentDetailTemplate;
    ItemTemplate gachaResultPopupTemplate;

    void OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData,
                                  GachaResultEquipPlate* plate);
    void OpenGachaResultPopup(const std::string& message);
    /// Closes the message or else the detail; false when neither is open.
    bool ClosePopup();

    static void Reflect(TypeBuilder<GachaResultPopupManager>& type);

private:
    Ref<CommonPopup> _commonPopupFrame;
    Ref<MessagePopup> _gachaResultPopup;
    Ref<EquipmentDetailPopup> equipmentDetailPopup;
    Ref<GachaResultEquipPlate> cachedPlate;
};

} // namespace zorvan
