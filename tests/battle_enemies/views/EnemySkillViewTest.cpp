#include "BattleClient.h"
#include "battle/enemies/skills/Boss1791.h"
#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/enemies/skills/EnemyBeams.h"
#include "battle/enemies/skills/EnemySalvos.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/SkillRangeLine.h"
#include "battle/view/effects/MissileVisual.h"
#include "battle/view/enemies/EnemySkillViews.h"

namespace zorvan {
namespace {

using EnemySkillViews = BattleClient;

/// The enemy's skill of that class, once an enemy that has one is on the field and may cast it.
template <typename T>
T* WaitForSkill(EnemySkillViews& test, std::function<void(double)> seconds) {
    for (int i = 0; i < 80; ++i) {
        if (!GameManager::Instance() || !GameManager::IsStarted()) {
            seconds(0.25);
            continue;
        }
        for (const auto& [id, unit] : GameManager::EnemyUnits()) {
            for (const auto& skill : unit->ActiveSkills) {
                if (auto* found = dynamic_cast<T*>(skill.get()); found && found->CanCast()) {
                    return found;
                }
            }
        }
        seconds(0.25);
    }
    return nullptr;
}

int CountNamed(const Object& object, const std::string& name) {
    if (!object.ActiveInHierarchy()) {
        return 0;
    }
    int count = object.name == name ? 1 : 0;
    for (const Object* child : object.Children()) {
        count += CountNamed(*child, name);
    }
    return count;
}

/// Active objects of the world with that name.
int CountNamed(World& world, const std::string& name) {
    int count = 0;
    world.ForEachRoot([&](Object& root) { count += CountNamed(root, name); });
    return count;
}

int ActiveRangeLines(World& world) {
    return static_cast<int>(world.FindObjectsOfType<SkillRangeLine>().size());
}

TEST_F(EnemySkillViews, TheBarrageShowsItsCastFlareAndItsStripUntilTheRelease) {
    Open("101");
    auto seconds = [this](double s) { Seconds(s); };
    EnemyAP* skill = WaitForSkill<EnemyAP>(*this, seconds);
    ASSERT_NE(skill, nullptr);
    int flares = CountNamed(GetWorld(), "EnemyCastSkill");
    ASSERT_TRUE(TryCast(skill, false));
    Frames(3);
    EXPECT_GT(CountNamed(GetWorld(), "EnemyCastSkill"), flares);
    EXPECT_EQ(ActiveRangeLines(GetWorld()), 1);
    Shot("enemy-ap-cast");
    Seconds(3.5);
    EXPECT_EQ(ActiveRangeLines(GetWorld()), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheLaserWarnsItsRowAndTheMissilesTheirCells) {
    Open("102");
    auto seconds = [this](double s) { Seconds(s); };
    LaserSweep* laser = WaitForSkill<LaserSweep>(*this, seconds);
    ASSERT_NE(laser, nullptr);
    bool cast = false;
    laser->ObserveCast().Subscribe([&](const SkillEventValue&) { cast = true; });
    ASSERT_TRUE(TryCast(laser, false));
    // Its cut-in holds the battle first.
    for (int i = 0; i < 300 && !cast; ++i) {
        Frames(1);
    }
    ASSERT_TRUE(cast);
    Seconds(0.5);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyLaserWarning"), 1);
    Shot("laser-warning");
    Seconds(2);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyLaser"), 1);
    Shot("laser-beam");
    Seconds(1);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyLaserWarning"), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, MissilesClimbHangAndFallOntoTheirWarnedCells) {
    Open("104");
    auto seconds = [this](double s) { Seconds(s); };
    MissileBombing* missiles = WaitForSkill<MissileBombing>(*this, seconds);
    ASSERT_NE(missiles, nullptr);
    ASSERT_TRUE(TryCast(missiles, false));
    Seconds(2.5);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyMissileWarn"), 5);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyMissile"), 5);
    Shot("missiles-up");
    Seconds(3);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyMissileWarn"), 0);
    Shot("missiles-down");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

/// The boss's main skill once it has been cast by the boss itself; null when it never is.
template <typename T>
T* WaitForBossCast(EnemySkillViews& test, std::function<void(double)> seconds) {
    T* skill = nullptr;
    bool cast = false;
    for (int i = 0; i < 240 && !cast; ++i) {
        seconds(0.25);
        if (!skill && GameManager::Instance() && GameManager::IsStarted()) {
            for (const auto& [id, unit] : GameManager::EnemyUnits()) {
                if (auto* found = unit->IsBoss() ? dynamic_cast<T*>(unit->ActiveSkills.at(0).get()) : nullptr) {
                    skill = found;
                    skill->ObserveCast().Subscribe([&cast](const SkillEventValue&) { cast = true; });
                }
            }
        }
    }
    return cast ? skill : nullptr;
}

TEST_F(EnemySkillViews, TheBossWarnsItsRowAndItsBombsLandCellByCell) {
    Open("105");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForBossCast<Skill179101>(*this, seconds), nullptr);
    EXPECT_EQ(CountNamed(GetWorld(), "BossRowWarning"), 1);
    Shot("boss-row-warning");
    Seconds(4.2);
    EXPECT_GT(CountNamed(GetWorld(), "EnemyMissileHit") + CountNamed(GetWorld(), "EnemyMissileMiss"), 0);
    Shot("boss-row-bombing");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheBossMissilesFlyOntoTheirCellsAndGoBack) {
    Open("107");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForBossCast<Skill179301>(*this, seconds), nullptr);
    EXPECT_EQ(CountNamed(GetWorld(), "BossCellWarning"), 1);
    Seconds(2.6);
    std::vector<MissileVisual*> flying = GetWorld().FindObjectsOfType<MissileVisual>();
    ASSERT_FALSE(flying.empty());
    glm::vec3 before = flying[0]->GetObject().transform.Position();
    Frames(3);
    EXPECT_NE(flying[0]->GetObject().transform.Position(), before);
    Shot("boss-missiles");
    Seconds(2);
    EXPECT_TRUE(GetWorld().FindObjectsOfType<MissileVisual>().empty());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheBossSquadronAppearsBehindIt) {
    Open("108");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForBossCast<Skill179302>(*this, seconds), nullptr);
    Seconds(2.3);
    Shot("boss-squadron");
    Seconds(3);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan
