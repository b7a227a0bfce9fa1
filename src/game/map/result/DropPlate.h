#pragma once

#include "engine/scene/Reflection.h"
#include "ui/items/CommonItemPlate.h"

namespace zorvan {

/// One possible drop of a stage, or one reward of an expedition; a plate without an entry shows its placeholder.
class DropPlate : public CommonItemPlate {
public:
    Ref<Object> _views;
    Ref<Object> _none;
    /// The strip under ships and equipment.
    Ref<Object> _bottomPanel;

    void SetUI() override;
    /// Only the strip: the stars and the amount are left as they are.
    void SetBottomPanel(bool isShipOrEquipment) override;

    static void Reflect(TypeBuilder<DropPlate>& type);
};

} // namespace zorvan
