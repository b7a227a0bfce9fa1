#include "battle/lockstep/engine/LsAgentBehaviour.h"

#include "battle/lockstep/LsManager.h"
#include "engine/scene/Object.h"

namespace zorvan {

void LsAgentBehaviour::Awake() {
    agentId = LsManager::NextAgentId();
}

void LsAgentBehaviour::Start() {
    started = true;
    if (RegisterOnEnable()) {
        Register();
    }
}

void LsAgentBehaviour::OnEnable() {
    // The first enabling comes before the start, which registers.
    if (started && RegisterOnEnable()) {
        Register();
    }
}

void LsAgentBehaviour::OnDisable() {
    if (DisposeOnDisable()) {
        Dispose();
    }
}

void LsAgentBehaviour::OnDestroy() {
    // The driver may list it until its next frame start; it must not reach a component that is gone.
    LsManager::ForgetAgent(*this);
}

void LsAgentBehaviour::Register() {
    if (registered) {
        return;
    }
    registered = true;
    disposed = false;
    LsManager::RegisterAgent(*this);
    OnRegister();
}

void LsAgentBehaviour::Dispose() {
    if (disposed) {
        return;
    }
    registered = false;
    disposed = true;
    LsManager::DisposeAgent(*this);
    OnDispose();
}

void LsAgentBehaviour::DisposeAll(Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* agent = dynamic_cast<LsAgentBehaviour*>(component.get())) {
            agent->Dispose();
        }
    }
    for (Object* child : object.Children()) {
        DisposeAll(*child);
    }
}

} // namespace zorvan
