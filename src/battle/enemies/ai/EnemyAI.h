#pragma once

#include "battle/units/UnitAddon.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/Reflection.h"
#include "engine/statemachine/StateMachineTemplate.h"

#include <memory>
#include <vector>

namespace zorvan {

/// The machine of an AI asset as it was read, with what the actions' own checks said of it.
struct AiMachine {
    std::shared_ptr<const StateMachineTemplate> machine;
    /// The authoring checks of the actions; they never stop a battle, the content build reports them.
    std::vector<Diagnostic> checks;
};

/// An enemy's AI asset: one state machine, written inside the asset as
///
///   <EnemyAI>
///     <StateMachine name="Advancer"> ... </StateMachine>
///   </EnemyAI>
///
/// Started on a unit, it runs a machine of its own on the lockstep clock until the unit dies or the battle ends.
class EnemyAI : public CloneableData<EnemyAI>, public BehaviourTemplate {
public:
    AiMachine StateMachine;

    Disposable Start(UnitLogic& unit) override;

    static void Reflect(TypeBuilder<EnemyAI>& type);
};

namespace reflection {

template <>
struct Reader<AiMachine> {
    static void Add(FieldInfo& field);
};

} // namespace reflection

} // namespace zorvan
