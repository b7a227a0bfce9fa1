/*
 * Fills the shared type registry in one pass: the base skill types first, then the rule records,
 * and last the skill that is built from them.
 */
#include "battle/passive/PassiveTypes.h"

#include "battle/passive/GeneralPassive.h"
#include "battle/skills/SkillTypes.h"

namespace zorvan {

void RegisterPassiveTypes() {
    // The initialiser of a local static runs once, even under concurrent first calls, so repeated
    // calls register nothing twice.
    static const bool done = [] {
        RegisterSkillTypes();
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.Register<GPValuePicker>("GPValuePicker");
        registry.Register<GPCalc>("GPCalc");
        registry.Register<GPCondition>("GPCondition");
        registry.Register<GPAction>("GPAction");
        registry.Register<GPTrigger>("GPTrigger");
        RegisterSkill<GeneralPassive>(registry, "GeneralPassive");
        return true;
    }();
    (void)done;
}

} // namespace zorvan
