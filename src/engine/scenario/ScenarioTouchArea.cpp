/*
 * Sends a click to the engine found among its parents and marks the event used; without an engine
 * the event stays unmarked.
 */
#include "engine/scenario/ScenarioTouchArea.h"

#include "engine/scenario/ScenarioEngine.h"
#include "engine/scene/Object.h"

namespace zorvan {

void ScenarioTouchArea::Reflect(TypeBuilder<ScenarioTouchArea>&) {}

void ScenarioTouchArea::OnPointerClick(PointerEvent& event) {
    if (ScenarioEngine* engine = GetObject().GetComponentInParent<ScenarioEngine>()) {
        event.used = true;
        engine->OnTap();
    }
}

} // namespace zorvan
