#pragma once

#include "engine/canvas/PointerEvents.h"
#include "game/fleet/ShipDeckSlotBase.h"

namespace zorvan {

class FormationScreen;

/// A slot of the formation screen: a tap opens the fleet screen to change members; a drop also tells the screen
/// whether the fleet now differs from the stored one.
class ShipFormationPlateSlotHandler : public ShipDeckSlotBase, public PointerClickHandler {
public:
    Ref<FormationScreen> screen;

    /// Passes the information mode to the plate inside.
    void SwitchInfo();
    void OnPointerClick(PointerEvent& event) override;
    void OnDrop(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ShipFormationPlateSlotHandler>& type);
};

} // namespace zorvan
