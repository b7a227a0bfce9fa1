#pragma once

#include "core/Disposable.h"
#include "engine/statemachine/StateAction.h"

#include <string_view>

namespace zorvan {

class EnemySkill;
class UnitLogic;

/// An action that wants a step in the simulate phase of every lockstep frame while its state is active.
class IOnSimulate {
public:
    virtual ~IOnSimulate() = default;
    virtual void OnSimulate() = 0;
};

/// The same for the late-simulate phase.
class IOnLateSimulate {
public:
    virtual ~IOnLateSimulate() = default;
    virtual void OnLateSimulate() = 0;
};

/// The names under which the authoring tool lists the enemies' actions.
struct Category {
    static constexpr std::string_view Action = "ZorvanAction";
    static constexpr std::string_view Trigger = "ZorvanTrigger";
};

/// The base of every enemy action: it binds the action to the enemy whose machine runs it and gives steps on the
/// lockstep clock. The machine itself is stepped from the simulate phase, so an `IOnSimulate` action's
/// `OnSimulate` is its step there; an action entered during a frame gets its first step in the next one.
class AiStateAction : public StateAction {
public:
    static constexpr std::string_view ActionSendsNoEvents = "Action sends no events!";

    /// The unit the action drives: empty until the first enter, then kept.
    UnitLogic* Logic() const { return logic; }
    void SetLogic(UnitLogic* unit) { logic = unit; }

    void OnEnter() override;
    void OnExit() override;
    void OnStep() override;

    /// Makes `unit` the one that the actions of `machine` drive; null forgets the machine.
    static void Bind(const StateMachine& machine, UnitLogic* unit);
    /// The unit bound to `machine`, or null.
    static UnitLogic* BoundUnit(const StateMachine& machine);

protected:
    /// The action's enter without the battle's part (no unit bound, no steps).
    void EnterPlain() { StateAction::OnEnter(); }

private:
    UnitLogic* logic = nullptr;
    Disposable lateSimulating;
};

} // namespace zorvan
