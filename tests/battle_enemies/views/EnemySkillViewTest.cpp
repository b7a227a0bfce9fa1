#include "BattleClient.h"
#include "battle/enemies/skills/Boss1791.h"
#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/enemies/skills/EnemyBeams.h"
#include "battle/enemies/skills/EnemySalvos.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/SkillRangeLine.h"
#include "battle/view/effects/MissileVisual.h"
#include "battle/view/enemies/EnemySkillViews.h"

#include <set>

namespace zorvan {
namespace {

using EnemySkillViews = BattleClient;

/// A skill of that class once an enemy has cast it by its own behaviour (its add-on for a boss); null when none
/// is cast within a minute.
template <typename T>
T* WaitForCast(EnemySkillViews& test, std::function<void(double)> seconds) {
    T* cast = nullptr;
    std::set<T*> watched;
    for (int i = 0; i < 600 && !cast; ++i) {
        seconds(0.1);
        if (!GameManager::Instance() || !GameManager::IsStarted()) {
            continue;
        }
        for (const auto& [id, unit] : GameManager::EnemyUnits()) {
            for (const auto& skill : unit->ActiveSkills) {
                auto* found = dynamic_cast<T*>(skill.get());
                if (found && watched.insert(found).second) {
                    found->ObserveCast().Subscribe([&cast, found](const SkillEventValue&) { cast = found; });
                }
            }
        }
    }
    return cast;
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
    ASSERT_NE(WaitForCast<EnemyAP>(*this, seconds), nullptr);
    EXPECT_GT(CountNamed(GetWorld(), "EnemyCastSkill"), 0);
    EXPECT_EQ(ActiveRangeLines(GetWorld()), 1);
    Shot("enemy-ap-cast");
    Seconds(3.5);
    EXPECT_EQ(ActiveRangeLines(GetWorld()), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheLaserWarnsItsRowThenSweepsIt) {
    Open("102");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForCast<LaserSweep>(*this, seconds), nullptr);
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
    ASSERT_NE(WaitForCast<MissileBombing>(*this, seconds), nullptr);
    Seconds(2.5);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyMissileWarn"), 5);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyMissile"), 5);
    Shot("missiles-up");
    Seconds(3);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyMissileWarn"), 0);
    Shot("missiles-down");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheBossWarnsItsRowAndItsBombsLandCellByCell) {
    Open("105");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForCast<Skill179101>(*this, seconds), nullptr);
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
    ASSERT_NE(WaitForCast<Skill179301>(*this, seconds), nullptr);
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
    ASSERT_NE(WaitForCast<Skill179302>(*this, seconds), nullptr);
    Seconds(2.3);
    Shot("boss-squadron");
    Seconds(3);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan
