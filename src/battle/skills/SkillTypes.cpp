#include "battle/skills/SkillTypes.h"

#include "battle/units/BattleTypeRegistry.h"
#include "battle/units/SkillLogic.h"

namespace zorvan {

void RegisterSkillTypes() {
    static const bool done = [] {
        RegisterBattleTypes();
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.Register<ActiveSkill>("ActiveSkill");
        registry.Register<PassiveSkill>("PassiveSkill");
        return true;
    }();
    (void)done;
}

} // namespace zorvan
