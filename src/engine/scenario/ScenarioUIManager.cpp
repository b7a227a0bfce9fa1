/*
 * Gates taps on their way to the page: only the default status lets them through to the engine
 * above.
 */
#include "engine/scenario/ScenarioUIManager.h"

#include "engine/scenario/ScenarioEngine.h"
#include "engine/scene/Object.h"

namespace zorvan {

void ScenarioUIManager::Reflect(TypeBuilder<ScenarioUIManager>&) {}

ScenarioEngine* ScenarioUIManager::Engine() const {
    return GetObject().GetComponentInParent<ScenarioEngine>();
}

void ScenarioUIManager::Open() {
    GetObject().SetActive(true);
    // Opening resets the status, so one left over from before `Close` does not go on blocking
    // taps.
    ChangeStatus(ScenarioUIStatus::Default);
}

void ScenarioUIManager::Close() {
    GetObject().SetActive(false);
}

void ScenarioUIManager::ChangeStatus(ScenarioUIStatus newStatus) {
    status = newStatus;
}

void ScenarioUIManager::OnInput() {
    if (status != ScenarioUIStatus::Default) {
        return;
    }
    if (ScenarioEngine* engine = Engine()) {
        engine->SendInputToCurrentPage();
    }
}

} // namespace zorvan
