#pragma once

#include "data/model/EquipmentData.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

class EquipmentChangePopup;
class EquipmentDetailPopup;
class EquipmentEditScreen;
class EquipmentEditSlot;
class EquipmentFilterPopup;
class EquipmentPlate;
class RectTransform;
class StretchFromOriginPopup;
class UIPopup;

/// The equipment edit screen's popups: a piece's detail (from a plate or a slot), the question before a slot's
/// piece is replaced, and the sort and filter of the grid. Each is made once, on first use, and kept.
class EquipEditPopupManager : public Component {
public:
    enum class ePopupType : int32_t { None = 0, Filter = 1, EquipmentDetail = 2, EquipmentChange = 3 };

    ItemTemplate detailTemplate;
    ItemTemplate changeTemplate;
    ItemTemplate filterFrameTemplate;
    ItemTemplate filterTemplate;
    /// The control the filter grows out of.
    Ref<RectTransform> filterOrigin;
    ePopupType currentPopup = ePopupType::None;

    void OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData, EquipmentPlate* plate);
    void OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData, EquipmentEditSlot* slot);
    void OpenEquipmentChangePopup(std::shared_ptr<EquipmentWorkData::EquipmentData> leftData,
                                  std::shared_ptr<EquipmentWorkData::EquipmentData> rightData);
    /// The sort and filter; once it has closed, confirmed or not, the grid is built again.
    void OpenFilterPopup();
    /// Closes the open popup.
    void OnClickCancel();
    bool IsPopupOpen() const { return currentPopup != ePopupType::None; }

    static void Reflect(TypeBuilder<EquipEditPopupManager>& type);

private:
    void OpenDetail(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData);
    void WhenOpened(UIPopup& popup, ePopupType type);

    Ref<EquipmentDetailPopup> detailPopup;
    Ref<EquipmentChangePopup> changePopup;
    Ref<StretchFromOriginPopup> filterFrame;
    Ref<EquipmentFilterPopup> filterPopup;
    Ref<EquipmentPlate> cachedPlate;
    Ref<EquipmentEditSlot> cachedSlot;
};

} // namespace zorvan
