/*
 * Settles which unit view is watched: Awake keeps a `Unit` that is already set and otherwise falls
 * back on Reset, which looks on the same object and replaces the earlier binding.
 */
#include "battle/view/UnitDebugger.h"

#include "battle/units/FixedPointField.h"
#include "battle/view/UnitVisual.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UnitDebugger::Reset() {
    Unit = Ref<UnitVisual>(GetObject().GetComponent<UnitVisual>());
}

void UnitDebugger::Awake() {
    if (!Unit) {
        Reset();
    }
}

void UnitDebugger::Reflect(TypeBuilder<UnitDebugger>& type) {
    type.Field("Unit", &UnitDebugger::Unit)
        .Field("Attr", &UnitDebugger::Attr)
        .Field("Origin", &UnitDebugger::Origin)
        .Field("Modifier", &UnitDebugger::Modifier)
        .Field("Final", &UnitDebugger::Final);
}

} // namespace zorvan
