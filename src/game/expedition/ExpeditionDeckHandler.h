#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class ExpeditionScreen;

/// The fleet panel of the expedition detail as one tap target: a tap opens the fleet for editing.
class ExpeditionDeckHandler : public Component, public PointerClickHandler {
public:
    Ref<ExpeditionScreen> _screen;

    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ExpeditionDeckHandler>& type);
};

} // namespace zorvan
