/*
 * Registers the scenario player's component classes under the names that templates use. Each name
 * is a string separate from the class, so renaming a class in code does not change the name it is
 * registered under.
 */
#include "engine/scenario/ScenarioTypes.h"

#include "engine/scenario/ScenarioBackLogManager.h"
#include "engine/scenario/ScenarioEngine.h"
#include "engine/scenario/ScenarioSelectionManager.h"
#include "engine/scenario/ScenarioTouchArea.h"
#include "engine/scenario/ScenarioUIManager.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

void RegisterScenarioTypes(TypeRegistry& registry) {
    registry.RegisterOnce<ScenarioEngine>("ScenarioEngine");
    registry.RegisterOnce<ScenarioUIManager>("ScenarioUIManager");
    registry.RegisterOnce<ScenarioBackLogManager>("ScenarioBackLogManager");
    registry.RegisterOnce<ScenarioSelectionManager>("ScenarioSelectionManager");
    registry.RegisterOnce<ScenarioTouchArea>("ScenarioTouchArea");
}

} // namespace zorvan
