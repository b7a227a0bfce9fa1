/*
 * Fills the type registry with the enemy skills and the nested data types they use, each under the
 * name that data assets give.
 */
#include "battle/enemies/skills/EnemySkillTypes.h"

#include "battle/enemies/skills/Boss1791.h"
#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/enemies/skills/EnemyBeams.h"
#include "battle/enemies/skills/EnemyProjectiles.h"
#include "battle/enemies/skills/EnemySalvos.h"
#include "battle/passive/PassiveTypes.h"
#include "battle/skills/SkillTypes.h"

namespace zorvan {

// The work sits in the initialiser of a local static, which the language runs once even when
// threads call together; later calls find it done and return. If a registration throws, the static
// stays unset and the next call starts again from the top.
void RegisterEnemySkillTypes() {
    static const bool done = [] {
        RegisterPassiveTypes();
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterSkill<EnemySkill>(registry, "EnemySkill");
        RegisterSkill<EnemyRandomShot>(registry, "EnemyRandomShot");
        RegisterSkill<EnemyRandomRapidShot>(registry, "EnemyRandomRapidShot");
        RegisterSkill<EnemyAP>(registry, "EnemyAP");
        RegisterSkill<EnemyChargeBeam>(registry, "EnemyChargeBeam");
        RegisterSkill<EnemyPenetration>(registry, "EnemyPenetration");
        RegisterSkill<LaserSweep>(registry, "LaserSweep");
        // A nested type goes through plain Register, just ahead of the skill that encloses it, and
        // its name takes a dot where C++ has `::`. A new nested type needs its own line here.
        registry.Register<EnemyColliderShot::Wave>("EnemyColliderShot.Wave");
        RegisterSkill<EnemyColliderShot>(registry, "EnemyColliderShot");
        RegisterSkill<EnemyTrackingShot>(registry, "EnemyTrackingShot");
        RegisterSkill<EnemyTorpedo>(registry, "EnemyTorpedo");
        RegisterSkill<MissileBombing>(registry, "MissileBombing");
        RegisterSkill<Firewall>(registry, "Firewall");
        registry.Register<SummonEnemy::Option>("SummonEnemy.Option");
        registry.Register<SummonEnemy::Entry>("SummonEnemy.Entry");
        RegisterSkill<SummonEnemy>(registry, "SummonEnemy");
        registry.Register<Boss1791>("Boss1791");
        RegisterSkill<Skill179101>(registry, "Skill179101");
        RegisterSkill<Skill179201>(registry, "Skill179201");
        RegisterSkill<Skill179301>(registry, "Skill179301");
        registry.Register<Skill179302::BomberInfo>("Skill179302.BomberInfo");
        RegisterSkill<Skill179302>(registry, "Skill179302");
        // The value itself means nothing; it only gives the static something to hold.
        return true;
    }();
    (void)done;
}

} // namespace zorvan
