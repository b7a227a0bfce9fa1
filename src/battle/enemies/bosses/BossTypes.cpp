/*
 * Enters the boss add-ons, their records and their skills in the type registry, each under a
 * string name. The records nested in the multi-part boss and its skills go in ahead of the types
 * that hold them.
 */
#include "battle/enemies/bosses/BossTypes.h"

#include "battle/enemies/ai/EnemyAiTypes.h"
#include "battle/enemies/bosses/Boss1891.h"
#include "battle/enemies/bosses/Boss1891Summon.h"
#include "battle/enemies/bosses/BossMultiPart.h"
#include "battle/enemies/bosses/BossMultiPartSkills.h"
#include "battle/enemies/bosses/EnemyTimeline.h"
#include "battle/enemies/skills/EnemySkill.h"
#include "battle/enemies/skills/EnemySkillTypes.h"
#include "battle/skills/SkillTypes.h"

namespace zorvan {

void RegisterBossTypes() {
    // C++ runs the initialiser of a local static once, even when threads race to the first call.
    // The functions called inside must not call back into this one, since re-entering a static's
    // initialisation is undefined behaviour.
    static const bool done = [] {
        RegisterEnemyAiTypes();
        RegisterEnemySkillTypes();
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.RegisterOnce<AddonTimelineAction>("AddonTimelineAction");
        registry.RegisterOnce<AddonBodyChange::EffectItem>("AddonBodyChange.EffectItem");
        registry.RegisterOnce<AddonBodyChange>("AddonBodyChange");
        registry.RegisterOnce<EnemyTimeline>("EnemyTimeline");
        registry.RegisterOnce<Boss1891>("Boss1891");
        registry.RegisterOnce<SummonInfo>("SummonInfo");
        RegisterSkill<Boss1891Summon>(registry, "Boss1891Summon");
        registry.RegisterOnce<BossMultiPart::OverrideItem>("BossMultiPart.OverrideItem");
        registry.RegisterOnce<BossMultiPart>("BossMultiPart");
        registry.RegisterOnce<BossMultiPart01::Item>("BossMultiPart01.Item");
        registry.RegisterOnce<BossMultiPart04::BomberInfo>("BossMultiPart04.BomberInfo");
        RegisterSkill<BossMultiPart01>(registry, "BossMultiPart01");
        RegisterSkill<BossMultiPart02>(registry, "BossMultiPart02");
        RegisterSkill<BossMultiPart04>(registry, "BossMultiPart04");
        return true;
    }();
    (void)done;
}

} // namespace zorvan
