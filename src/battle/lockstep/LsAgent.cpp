#include "battle/lockstep/LsAgent.h"

#include "battle/lockstep/LsManager.h"

namespace zorvan {

LsAgent::LsAgent() : agentId(LsManager::NextAgentId()) {}

void LsAgent::Register() {
    // A disposed agent stays out, also when it was never registered: it has already cleaned up after itself.
    if (registered || disposed) {
        return;
    }
    registered = true;
    LsManager::RegisterAgent(*this);
    OnRegister();
}

void LsAgent::Dispose() {
    if (disposed) {
        return;
    }
    disposed = true;
    LsManager::DisposeAgent(*this);
    OnDispose();
}

std::shared_ptr<IAgent> LsAgent::KeepAlive() {
    std::shared_ptr<LsAgent> self = weak_from_this().lock();
    return self;
}

} // namespace zorvan
