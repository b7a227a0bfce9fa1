#pragma once

#include "core/EnumNames.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Where a dragged piece may be let go on the edit screen: the grid (`EquipList`) takes a piece dragged off the
/// selected slot, a slot (`EquipSlot`) a dragged plate. Its mark lights while a slot's piece is dragged over it.
class EquipmentEditDropPool : public Component,
                              public DropHandler,
                              public PointerEnterHandler,
                              public PointerExitHandler {
public:
    ZORVAN_NESTED_ENUM(ePoolType, int32_t, EquipSlot = 0, EquipList = 1);

    ePoolType type = ePoolType::EquipList;
    Ref<Object> dropMark;

    void OnDrop(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    static void Reflect(TypeBuilder<EquipmentEditDropPool>& type);

protected:
    void Start() override;
};

} // namespace zorvan
