#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Passes the taps on its rectangle (which needs a graphic that takes rays) to the engine above it.
class ScenarioTouchArea : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ScenarioTouchArea>& type);
};

} // namespace zorvan
