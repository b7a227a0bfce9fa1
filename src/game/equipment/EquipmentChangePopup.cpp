#include "game/equipment/EquipmentChangePopup.h"

#include "game/equipment/EquipmentDetail.h"

namespace zorvan {

void EquipmentChangePopup::Reflect(TypeBuilder<EquipmentChangePopup>& type) {
    type.Base<UIPopupWithAnimationSeq>()
        .Field("left", &EquipmentChangePopup::left)
        .Field("right", &EquipmentChangePopup::right);
}

void EquipmentChangePopup::SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> leftData,
                                   std::shared_ptr<EquipmentWorkData::EquipmentData> rightData) {
    if (EquipmentDetail* panel = left.Get()) {
        panel->SetData(std::move(leftData));
    }
    if (EquipmentDetail* panel = right.Get()) {
        panel->SetData(std::move(rightData));
    }
}

} // namespace zorvan
