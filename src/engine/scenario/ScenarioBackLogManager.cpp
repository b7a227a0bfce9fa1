/*
 * Keeps the panel's open flag and its object's active state in step.
 */
#include "engine/scenario/ScenarioBackLogManager.h"

#include "engine/scenario/ScenarioEngine.h"
#include "engine/scene/Object.h"

namespace zorvan {

void ScenarioBackLogManager::Reflect(TypeBuilder<ScenarioBackLogManager>&) {}

ScenarioEngine* ScenarioBackLogManager::Engine() const {
    return GetObject().GetComponentInParent<ScenarioEngine>();
}

void ScenarioBackLogManager::Open() {
    // Set before the activation, so code that runs on it already sees the panel as open.
    isOpen = true;
    GetObject().SetActive(true);
}

void ScenarioBackLogManager::Close() {
    isOpen = false;
    GetObject().SetActive(false);
}

} // namespace zorvan
