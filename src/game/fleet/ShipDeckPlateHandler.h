#pragma once

#include "game/fleet/ShipDeckPlateControlBase.h"

#include <functional>

namespace zorvan {

class FleetShipParts;

/// A member plate of the fleet screen: a tap takes the ship out of the fleet, a long press opens its details. An
/// empty slot's plate is invisible and lets taps through; the support slot always shows.
class ShipDeckPlateHandler : public ShipDeckPlateControlBase {
public:
    /// Told the ship id of a member taken out.
    std::function<void(int32_t)> onClick;
    Ref<FleetShipParts> parts;
    Ref<Object> _supportIcon;
    Ref<Object> _supportLabel;
    Ref<Object> _levelGroup;
    Ref<Object> _costGroup;
    Ref<Object> _attrGroup;

    void SetUI() override;
    void SetAttrInfo();
    /// The attribute group follows the screen's attribute switch.
    void SwitchShowType();
    void OnClick();
    void OnLongClick();

    static void Reflect(TypeBuilder<ShipDeckPlateHandler>& type);
};

} // namespace zorvan
