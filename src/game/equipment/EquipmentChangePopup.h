#pragma once

#include "data/model/EquipmentData.h"
#include "ui/UIPopup.h"

#include <memory>

namespace zorvan {

class EquipmentDetail;
class UITweenSequence;

/// Asks before a slot's piece is replaced: the piece the slot holds beside the one offered. Each side comes in
/// with a sequence of its own; the left one's end is the popup's.
class EquipmentChangePopup : public UIPopup {
public:
    Ref<EquipmentDetail> left;
    Ref<EquipmentDetail> right;
    Ref<UITweenSequence> leftAnimation;
    Ref<UITweenSequence> rightAnimation;

    void SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> leftData,
                 std::shared_ptr<EquipmentWorkData::EquipmentData> rightData);

    void Init() override;
    void Open() override;
    void Close() override;

    static void Reflect(TypeBuilder<EquipmentChangePopup>& type);

private:
    /// Counts openings and closings, so that the end of an opening cut short by a close is ignored.
    int turns = 0;
    bool opening = false;
    bool closing = false;
};

} // namespace zorvan
