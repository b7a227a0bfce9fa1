#include "battle/enemies/ai/EnemyAI.h"

#include "battle/enemies/ai/AiRunner.h"

#include <pugixml.hpp>

#include <sstream>

namespace zorvan {

Disposable EnemyAI::Start(UnitLogic& unit) {
    if (!StateMachine.machine) {
        return {};
    }
    auto runner = LsAgent::Create<AiRunner>(true, StateMachine.machine, unit);
    return Disposable([runner] { runner->Dispose(); });
}

void EnemyAI::Reflect(TypeBuilder<EnemyAI>& type) {
    type.Field("StateMachine", &EnemyAI::StateMachine, true);
}

namespace reflection {

void Reader<AiMachine>::Add(FieldInfo& field) {
    field.fromNode = [](void* instance, const pugi::xml_node& node, BuildContext& context) {
        auto& out = *static_cast<AiMachine*>(instance);
        // The machine reader takes a text: the element is written out one element per line, so that the lines it
        // names count from the element's own line.
        std::ostringstream text;
        text << std::string(static_cast<size_t>(std::max(context.line - 1, 0)), '\n');
        node.print(text, "  ");
        std::vector<Diagnostic> errors;
        out.checks.clear();
        out.machine = StateMachineTemplate::Read(text.str(), context.file, errors, &out.checks, context.registry);
        for (const Diagnostic& error : errors) {
            context.diagnostics.push_back(error);
        }
        return out.machine ? std::string() : std::string("the state machine cannot be read");
    };
}

} // namespace reflection

} // namespace zorvan
