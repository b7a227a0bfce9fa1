#pragma once

#include "core/FixedPoint.h"
#include "data/UnitAttr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class UnitVisual;

/// A development aid on a unit's view: the attribute to watch and its three values (origin, modifier, final) as
/// an inspector shows them. The game never fills the values.
class UnitDebugger : public Component {
public:
    Ref<UnitVisual> Unit;
    UnitAttr Attr = UnitAttr::None;
    FixedPoint Origin;
    FixedPoint Modifier;
    FixedPoint Final;

    /// Binds `Unit` to the unit view on the same object.
    void Reset();

    static void Reflect(TypeBuilder<UnitDebugger>& type);

protected:
    /// A debugger placed without a unit watches the one it sits on.
    void Awake() override;
};

} // namespace zorvan
