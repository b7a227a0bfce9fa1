#pragma once

#include "data/model/ShipData.h"
#include "engine/scene/Reflection.h"
#include "ui/BasePlate.h"

#include <functional>
#include <memory>

namespace zorvan {

class FleetShipParts;
class ShipDeckListGridAdapter;

/// A ship of the fleet screen's list: a tap adds it to the fleet, a long press opens its details; it is marked
/// while it is in the fleet and dimmed while it is busy.
class ShipDeckListPlateHandler : public BasePlate<std::shared_ptr<ShipWorkData::ShipData>> {
public:
    bool isSelected = false;
    std::function<void(int32_t)> onClick;
    Ref<ShipDeckListGridAdapter> adapter;
    Ref<FleetShipParts> parts;
    Ref<Object> _selectedMark;
    Ref<Object> _attrGroup;
    Ref<Object> _iconMask;
    Ref<Object> _longPressEffect;

    void SetUI() override;
    void SetSelected();
    void SetAttrInfo();
    void SwitchShowType();
    void OnClick();
    void OnLongClick();

    static void Reflect(TypeBuilder<ShipDeckListPlateHandler>& type);
};

} // namespace zorvan
