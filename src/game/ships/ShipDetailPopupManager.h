#pragma once

#include "data/model/EquipmentData.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <memory>

namespace zorvan {

class UIPopup;

/// The popups of the ship detail: the detail of a fitted piece of equipment. The popup is made once, on first use,
/// from `equipmentDetailPopupFrameTemplate` by the equipment screens' popup maker, and kept for the next time.
class ShipDetailPopupManager : public Component {
public:
    enum class ePopupType : int32_t { None = 0, EquipmentDetail = 1 };

    /// Makes the equipment detail popup from `from` under `parent` and returns it showing the piece, or shows the
    /// piece in `made`, the one it made before.
    using PopupMaker = std::function<UIPopup*(const ItemTemplate& from, Object& parent, UIPopup* made,
                                              const std::shared_ptr<EquipmentWorkData::EquipmentData>&)>;

    /// The equipment screens install their popup here.
    static void SetEquipmentDetailPopupMaker(PopupMaker maker);

    ItemTemplate equipmentDetailPopupFrameTemplate;
    ePopupType currentPopup = ePopupType::None;

    bool IsPopupOpen() const { return currentPopup != ePopupType::None; }
    /// Opens the detail of `equipData`; `onClosed` runs once it has closed, so that its slot shows what the popup
    /// changed (an upgrade or a lock). Without an equipment popup in the program nothing opens.
    void OpenEquipmentDetailPopup(const std::shared_ptr<EquipmentWorkData::EquipmentData>& equipData,
                                  std::function<void()> onClosed);
    void OnClickCancel();
    /// A slot's request for the detail of its piece: `equipData` when the player may look into it, or none, which
    /// only sounds an error, as does a screen without its popup manager. The detail opens with a popup's sound.
    static void OpenFromSlot(ShipDetailPopupManager* popups,
                             const std::shared_ptr<EquipmentWorkData::EquipmentData>& equipData,
                             std::function<void()> onClosed);

    static void Reflect(TypeBuilder<ShipDetailPopupManager>& type) {
        type.Field("equipmentDetailPopupFrameTemplate", &ShipDetailPopupManager::equipmentDetailPopupFrameTemplate);
    }

private:
    Ref<UIPopup> equipmentDetailPopup;
    std::function<void()> cachedRefresh;
};

} // namespace zorvan
