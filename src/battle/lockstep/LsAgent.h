#pragma once

#include "battle/lockstep/Agent.h"

#include <memory>
#include <utility>

namespace zorvan {

/// A plain agent: a unit, a shell, a torpedo, a timer. It takes part at most once: after `Dispose`, `Register` does
/// nothing. The id is taken when the agent is built, so ids follow creation order.
///
/// Agents are made with `Create`, which shares the object before it registers, so that the driver can keep it alive
/// while it is listed.
class LsAgent : public virtual IAgent, public std::enable_shared_from_this<LsAgent> {
public:
    ~LsAgent() override = default;
    LsAgent(const LsAgent&) = delete;
    LsAgent& operator=(const LsAgent&) = delete;

    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(bool autoRegister, Args&&... args) {
        auto agent = std::make_shared<T>(std::forward<Args>(args)...);
        if (autoRegister) {
            agent->Register();
        }
        return agent;
    }

    int AgentId() const final { return agentId; }
    bool IsRegistered() const final { return registered; }
    bool IsDisposed() const final { return disposed; }
    void Register() final;
    void Dispose() final;
    std::shared_ptr<IAgent> KeepAlive() final;

protected:
    LsAgent();

    virtual void OnRegister() {}
    virtual void OnDispose() {}

private:
    int agentId;
    bool registered = false;
    bool disposed = false;
};

} // namespace zorvan
