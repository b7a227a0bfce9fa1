#pragma once

#include <cstddef>
#include <memory>

namespace zorvan {

/// Anything that takes part in the lockstep loop. Registration and disposal are requests that the frame driver
/// applies at the start of the next simulated frame, disposals first.
class IAgent {
public:
    virtual ~IAgent() = default;

    virtual int AgentId() const = 0;
    virtual bool IsRegistered() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual void Register() = 0;
    virtual void Dispose() = 0;

    /// What keeps the agent alive while the driver lists it; empty for agents that the scene owns.
    virtual std::shared_ptr<IAgent> KeepAlive() { return nullptr; }
};

/// Once per simulated frame, in the simulate phase.
class ISimulate : public virtual IAgent {
public:
    virtual void Simulate() = 0;
};

/// Once per simulated frame, after every agent's `Simulate`.
class ILateSimulate : public virtual IAgent {
public:
    virtual void LateSimulate() = 0;
};

/// Once per rendered frame while the simulation is not paused.
class IVisualize : public virtual IAgent {
public:
    virtual void Visualize() = 0;
};

/// Once per rendered frame, in its late part, while the simulation is not paused.
class ILateVisualize : public virtual IAgent {
public:
    virtual void LateVisualize() = 0;
};

/// Agents are equal when their ids are; the hash is the id.
struct AgentComparer {
    bool operator()(const IAgent* a, const IAgent* b) const { return a->AgentId() == b->AgentId(); }
    size_t operator()(const IAgent* a) const { return static_cast<size_t>(a->AgentId()); }

    static const AgentComparer Default;
};

inline const AgentComparer AgentComparer::Default{};

} // namespace zorvan
