/*
 * Enters the battle's data classes in the process-wide type registry, each under the string name
 * it is found by.
 */
#include "battle/units/BattleTypeRegistry.h"

#include "battle/units/AnimData.h"
#include "battle/units/BattleConfig.h"
#include "battle/units/GameData.h"
#include "battle/units/PresentationTiming.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/SkillParam.h"
#include "battle/units/UnitData.h"

namespace zorvan {

void RegisterBattleTypes() {
    // A function-local static is initialised once, even if several threads arrive together, so the
    // lambda runs on the first call only.
    static const bool done = [] {
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.Register<WeaponData>("WeaponData");
        registry.Register<UnitData>("UnitData");
        registry.Register<GameData>("GameData");
        // The nested class goes in under its bare name, without the outer class's.
        registry.Register<BattleConfig::Command>("Command");
        registry.Register<BattleConfig>("BattleConfig");
        registry.Register<AnimationTiming>("AnimationTiming");
        registry.Register<AnimTimings>("AnimTimings");
        registry.Register<Param>("Param");
        registry.Register<Selector>("Selector");
        registry.Register<SkillLogic>("SkillLogic");
        registry.Register<PresentationTiming>("PresentationTiming");
        return true;
    }();
    (void)done;
}

} // namespace zorvan
