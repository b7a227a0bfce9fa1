/*
 * Checks the shipped templates as data: each must build without a diagnostic, and each name the
 * battle can ask for must exist. Names of shot effects come from the same functions that map a
 * bullet to its effects, so a renamed template or a changed mapping shows up here.
 */
#include "EffectsFixture.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageType.h"

#include <set>

namespace zorvan {
namespace {

class Templates : public EffectsFixture {};

TEST_F(Templates, EveryShippedEffectBuildsAndEveryShotAircraftAndTorpedoEffectIsThere) {
    UseContentTemplates();
    // The player skills' views and their own effects too.
    ASSERT_TRUE(templates.AddFile(std::string(ZORVAN_EFFECTS_SOURCE) + "/content/scenes/BattleSkills.xml"));
    for (const std::string& name : templates.Names()) {
        for (const Diagnostic& problem : templates.Check(world, name)) {
            // Records the failure and carries on, so one run lists every broken template.
            ADD_FAILURE() << name << ": " << problem.Text();
        }
    }
    // The muzzle flashes, wakes, entrances, explosions, heals and the aiming mark come with the unit views.
    std::set<std::string> wanted{"AircraftBomb",    "AircraftBombHit", "AircraftBombMiss", "AircraftDestroy",
                                 "AntiAircraftHit", "Torpedo",         "TorpedoExhaust",   "TorpedoHit"};
    for (DamageType type : {DamageType::SmallAP, DamageType::SmallHE, DamageType::MediumAP, DamageType::MediumHE,
                            DamageType::LargeAP, DamageType::LargeHE, DamageType::ExLargeAP, DamageType::ExLargeHE}) {
        BulletInfo shot;
        shot.DamageType = type;
        for (const std::string& name : {GetProjectileEffect(&shot), GetHitEffect(&shot), GetGrazeEffect(&shot),
                                        GetMinusCritEffect(&shot), GetMissEffect(&shot)}) {
            wanted.insert(name);
        }
    }
    // Eight names above plus five for each of eight damage types would be 48. The set folds equal
    // names together, and 44 means that four are shared.
    EXPECT_EQ(wanted.size(), 44u);
    for (const std::string& name : wanted) {
        EXPECT_TRUE(templates.Has("Battle/Effect/" + name)) << name;
    }
    for (const char* core :
         {"DamageText", "HpBar", "AircraftGroup", "DamageStatsItem", "BrokenCutIn", "WarningCutIn", "CommonCutIn_BB",
          "CommonCutIn_BC", "CommonCutIn_CA", "CommonCutIn_CL", "CommonCutIn_CV", "CommonCutIn_DD"}) {
        EXPECT_TRUE(templates.Has(std::string("Battle/Core/") + core)) << core;
    }
}

} // namespace
} // namespace zorvan
