#pragma once

#include "game/equipment/SimpleEquipPlate.h"

namespace zorvan {

/// A plate of the disenchant page: a tap chooses the piece for breaking down or lets it go again, a long press
/// shows its detail.
class DisenchantEquipPlate : public SimpleEquipPlate {
public:
    Ref<Object> selectMark;

    void SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> value, bool setUI) override;
    void Click();
    void LongClick();

    static void Reflect(TypeBuilder<DisenchantEquipPlate>& type);
};

} // namespace zorvan
