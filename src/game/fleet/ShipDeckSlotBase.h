#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Reflection.h"

#include <cstdint>

namespace zorvan {

class ShipDeckPlateControlBase;

/// A member slot of a fleet. Every slot holds a plate (an invisible one when empty), so a plate dropped on any
/// other slot swaps with the one there, and the edit buffer follows both.
class ShipDeckSlotBase : public Component, public DropHandler {
public:
    /// The slot number: its place among the slots, from 1.
    int32_t slotIndex() const;
    /// The plate inside this slot, hidden ones included.
    ShipDeckPlateControlBase* Plate() const;

    void OnDrop(PointerEvent& event) override;

    /// Moves `handler` into `parent` as slot `index`: the buffer's slot takes the plate's value at once, the plate
    /// glides there in 0.2 s with the input held, and then sits in `parent`.
    static void SetPosition(ShipDeckPlateControlBase& handler, Object& parent, int32_t index);

    static void Reflect(TypeBuilder<ShipDeckSlotBase>& type);

protected:
    /// Whether the drop was taken.
    bool Swap(PointerEvent& event);
};

} // namespace zorvan
