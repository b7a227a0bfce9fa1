/*
 * Creates the LsManager in Awake, passes the engine's fixed, rendered and late updates to it, and
 * destroys it in OnDestroy; the update hooks need Awake to have run.
 */
#include "battle/lockstep/engine/LsDriver.h"

#include "engine/scene/World.h"

namespace zorvan {

void LsDriver::Awake() {
    manager = std::make_unique<LsManager>();
}

void LsDriver::FixedUpdate() {
    manager->FixedStep(static_cast<float>(GetWorld().time.fixedDeltaTime));
}

void LsDriver::Update() {
    manager->RenderedFrame();
}

void LsDriver::LateUpdate() {
    manager->LateRenderedFrame();
}

void LsDriver::OnDestroy() {
    manager.reset();
}

} // namespace zorvan
