/*
 * Fills the type registry with the skill classes and the nested records they use, each under the
 * name that data assets refer to, so changing a string breaks assets that carry the old one.
 * Classes whose new assets start from Reset go through RegisterSkill, while the shared bases, the
 * target rule and the nested items use plain Register and get no such factory here.
 */
#include "battle/skills/SkillTypes.h"

#include "battle/skills/ArmourPiercingSkills.h"
#include "battle/skills/CarrierSkills.h"
#include "battle/skills/ColliderShoot.h"
#include "battle/skills/ComboActiveSkill.h"
#include "battle/skills/MultiShoot.h"
#include "battle/skills/TargetFinder.h"
#include "battle/skills/TorpedoSkill.h"
#include "battle/units/BattleTypeRegistry.h"

namespace zorvan {

void RegisterSkillTypes() {
    // The static initialiser runs the lambda at the first call only, and since C++11 other threads
    // wait for it to finish. Later calls do nothing, so code that needs the types can call this
    // without checking.
    static const bool done = [] {
        RegisterBattleTypes();
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.Register<ActiveSkill>("ActiveSkill");
        registry.Register<PassiveSkill>("PassiveSkill");
        registry.Register<TargetSelectRule>("TargetSelectRule");
        registry.Register<ColliderShoot::Wave>("ColliderShoot.Wave");
        RegisterSkill<ColliderShoot>(registry, "ColliderShoot");
        // Base classes stand before the classes derived from them, here MultiShoot before FocusAP,
        // FocusHE and RandomHE; keep that order when adding one.
        RegisterSkill<MultiShoot>(registry, "MultiShoot");
        RegisterSkill<FocusAP>(registry, "FocusAP");
        RegisterSkill<FocusHE>(registry, "FocusHE");
        RegisterSkill<RandomHE>(registry, "RandomHE");
        RegisterSkill<RapidShoot>(registry, "RapidShoot");
        RegisterSkill<PenetrationAP>(registry, "PenetrationAP");
        RegisterSkill<SpreadAP>(registry, "SpreadAP");
        RegisterSkill<TorpedoSkill>(registry, "TorpedoSkill");
        RegisterSkill<ParallelTorpedo>(registry, "ParallelTorpedo");
        RegisterSkill<SpreadTorpedo>(registry, "SpreadTorpedo");
        registry.Register<CVAirStrike>("CVAirStrike");
        RegisterSkill<CVAirStrikeBombing>(registry, "CVAirStrikeBombing");
        RegisterSkill<CVAirStrikeTorpedo>(registry, "CVAirStrikeTorpedo");
        RegisterSkill<CVFlankBombing>(registry, "CVFlankBombing");
        RegisterSkill<CVFrontBombing>(registry, "CVFrontBombing");
        RegisterSkill<CVLineBombing>(registry, "CVLineBombing");
        registry.Register<CVTorpedoFan>("CVTorpedoFan");
        RegisterSkill<CVParallelTorpedo>(registry, "CVParallelTorpedo");
        RegisterSkill<CVSpreadTorpedo>(registry, "CVSpreadTorpedo");
        registry.Register<ComboActiveSkill::Item>("ComboActiveSkill.Item");
        registry.Register<ComboActiveSkill::MotionItem>("ComboActiveSkill.MotionItem");
        RegisterSkill<ComboActiveSkill>(registry, "ComboActiveSkill");
        return true;
    }();
    (void)done;
}

} // namespace zorvan
