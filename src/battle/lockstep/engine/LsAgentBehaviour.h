#pragma once

#include "battle/lockstep/Agent.h"
#include "engine/scene/Component.h"

namespace zorvan {

/// A component that takes part in the lockstep loop, usually a view. It registers at its start and whenever it is
/// enabled again, and disposes whenever it is disabled, so it can leave and rejoin the loop any number of times
/// under one id. Subclasses that override the engine hooks call these first.
class LsAgentBehaviour : public Component, public virtual IAgent {
public:
    int AgentId() const final { return agentId; }
    bool IsRegistered() const final { return registered; }
    bool IsDisposed() const final { return disposed; }
    void Register() final;
    void Dispose() final;

    virtual bool RegisterOnEnable() const { return true; }
    virtual bool DisposeOnDisable() const { return true; }

    /// `Dispose` of every such component on the object and below it, inactive ones included.
    static void DisposeAll(Object& object);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnRegister() {}
    virtual void OnDispose() {}

private:
    int agentId = 0;
    bool registered = false;
    bool disposed = false;
    bool started = false;
};

} // namespace zorvan
