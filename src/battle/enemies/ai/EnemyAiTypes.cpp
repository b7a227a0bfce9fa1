/*
 * Fills the process-wide type registry with the AI asset and its actions, each under a string
 * name. All the work sits in the initialiser of a local static, so the first call does it and
 * later calls find it done.
 */
#include "battle/enemies/ai/EnemyAiTypes.h"

#include "battle/enemies/ai/CheckActions.h"
#include "battle/enemies/ai/EnemyAI.h"
#include "battle/enemies/ai/MoveActions.h"
#include "battle/enemies/ai/SkillActions.h"
#include "battle/enemies/ai/TargetActions.h"
#include "battle/skills/SkillTypes.h"

namespace zorvan {

void RegisterEnemyAiTypes() {
    // The language runs this initialiser once, even when threads call together. Nothing called
    // from inside may call `RegisterEnemyAiTypes` again, since re-entering it is undefined
    // behaviour.
    static const bool done = [] {
        RegisterSkillTypes();
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.RegisterOnce<EnemyAI>("EnemyAI");
        registry.RegisterOnce<FindEnemy>("FindEnemy");
        // `SetTargetBase` has no entry because it is abstract; only the classes that supply
        // `FindTarget` are registered.
        registry.RegisterOnce<SetTargetBasicCV>("SetTargetBasicCV");
        registry.RegisterOnce<SetTargetHighScoreShipType>("SetTargetHighScoreShipType");
        registry.RegisterOnce<SetTargetRandom>("SetTargetRandom");
        registry.RegisterOnce<MoveAdvance>("MoveAdvance");
        registry.RegisterOnce<MoveAdvanceOneGrid>("MoveAdvanceOneGrid");
        registry.RegisterOnce<MoveBackOneGrid>("MoveBackOneGrid");
        registry.RegisterOnce<StopMoving>("StopMoving");
        // A new action needs its own line in this list, with the string matching the name used for
        // it.
        registry.RegisterOnce<HpCheck>("HpCheck");
        registry.RegisterOnce<GridZoneCheck>("GridZoneCheck");
        registry.RegisterOnce<SkillCanCast>("SkillCanCast");
        registry.RegisterOnce<HasTargetInRange>("HasTargetInRange");
        registry.RegisterOnce<NoTargetInRange>("NoTargetInRange");
        registry.RegisterOnce<MovingStopped>("MovingStopped");
        registry.RegisterOnce<CanTacticalBack>("CanTacticalBack");
        registry.RegisterOnce<AfterAttack>("AfterAttack");
        registry.RegisterOnce<OnReleaseSkill>("OnReleaseSkill");
        registry.RegisterOnce<CastSkill>("CastSkill");
        registry.RegisterOnce<PauseAttack>("PauseAttack");
        registry.RegisterOnce<PlaySpecialMotion>("PlaySpecialMotion");
        registry.RegisterOnce<RandRange>("RandRange");
        registry.RegisterOnce<Timeout>("Timeout");
        registry.RegisterOnce<TimeoutGoBack>("TimeoutGoBack");
        return true;
    }();
    (void)done;
}

} // namespace zorvan
