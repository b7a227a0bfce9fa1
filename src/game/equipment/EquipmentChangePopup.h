#pragma once

#include "data/model/EquipmentData.h"
#include "ui/UIPopupWithAnimationSeq.h"

#include <memory>

namespace zorvan {

class EquipmentDetail;

/// Asks before a slot's piece is replaced: the piece the slot holds beside the one offered.
class EquipmentChangePopup : public UIPopupWithAnimationSeq {
public:
    Ref<EquipmentDetail> left;
    Ref<EquipmentDetail> right;

    void SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> leftData,
                 std::shared_ptr<EquipmentWorkData::EquipmentData> rightData);

    static void Reflect(TypeBuilder<EquipmentChangePopup>& type);
};

} // namespace zorvan
