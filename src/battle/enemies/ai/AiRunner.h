#pragma once

#include "battle/lockstep/LsAgent.h"
#include "engine/statemachine/StateMachine.h"

#include <memory>

namespace zorvan {

class UnitLogic;

/// Steps one enemy's state machine in the simulate phase of every lockstep frame, so that its first state is
/// entered, its events are applied and its actions step only inside simulated frames, the same on every device.
/// Disposing it switches the machine off: no action of it acts again. It goes by itself once its unit has left the
/// battle without sinking (a body change), as the view that would carry it goes then.
class AiRunner : public LsAgent, public ISimulate {
public:
    AiRunner(std::shared_ptr<const StateMachineTemplate> machineTemplate, UnitLogic& driven);
    ~AiRunner() override;

    void Simulate() override;
    StateMachine& Machine() { return machine; }

protected:
    void OnDispose() override;

private:
    UnitLogic* unit;
    StateMachine machine;
};

} // namespace zorvan
