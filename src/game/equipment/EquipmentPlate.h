#pragma once

#include "data/model/CommonTempData.h"
#include "game/equipment/SimpleEquipPlate.h"

#include <vector>

namespace zorvan {

class EquipmentEditListGridAdapter;
class EquipmentEditScreen;

/// A plate of the equipment edit grid: the common look, and, in the cost display, up to four bonus rows at the
/// piece's level with its cost. A piece that already sits in a slot of the edit is marked and refuses a tap.
class EquipmentPlate : public SimpleEquipPlate {
public:
    Ref<Object> selectMark;
    Ref<Object> equipInfo;
    std::vector<Ref<Label>> typeLabel;
    std::vector<Ref<Label>> valueLabel;
    Ref<Label> costLabel;
    Ref<EquipmentEditListGridAdapter> adapter;
    Ref<EquipmentEditScreen> editScreen;

    void SetUI() override;
    void SwitchShowType(CommonTempData::eShowType type);
    void SetMarks();
    void Click();
    void LongClick();

    static void Reflect(TypeBuilder<EquipmentPlate>& type);
};

} // namespace zorvan
