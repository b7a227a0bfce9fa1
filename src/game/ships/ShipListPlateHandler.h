#pragma once

#include "engine/canvas/PointerEvents.h"
#include "game/ships/ShipPlateBase.h"

namespace zorvan {

class Label;
class ShipListGridAdapter;

/// The plate of one cell of the ship list: the ship's parts, and its main attributes while the list shows them.
/// A tap opens the ship's detail, or makes the ship the player's support ship while the list chooses one.
class ShipListPlateHandler : public ShipPlateBase, public PointerClickHandler {
public:
    // Its own pending load and picture, in place of the base's.
    SerialDisposable disposable;
    Ref<Image> cachedIcon;
    Ref<ShipListGridAdapter> _adapter;
    Ref<Object> _attrGroup;
    Ref<Label> _gunPowerLabel;
    Ref<Label> _torpedoLabel;
    Ref<Label> _armorValue;
    Ref<Label> _gunPowerValue;
    Ref<Label> _torpedoValue;
    Ref<Label> _antiAirValue;

    void SetUI() override;
    void SetAttrInfo();
    void SwitchShowType();
    void SetAdapter(ShipListGridAdapter& adapter) { _adapter = &adapter; }
    void OnPointerClick(PointerEvent& event) override;
    /// Makes the plate's ship the support ship; on the server's answer the admiral room opens.
    void SetSupport();

    static void Reflect(TypeBuilder<ShipListPlateHandler>& type);

protected:
    void OnDestroy() override;
};

} // namespace zorvan
