/*
 * Plays battles in a client world and checks what the enemies' skills and bosses show at given
 * moments. The skill tests open a stage, let WaitForCast step it until an enemy casts the wanted
 * class, and then advance by fixed times, so their later waits count from that cast. The dash and
 * badge tests poll the enemies' UnitVisual instead. What is on screen is read by counting active
 * objects by name or by finding components of a type, so the object names here must match those
 * the views create.
 */
#include "BattleClient.h"
#include "battle/enemies/bosses/BossMultiPartSkills.h"
#include "battle/enemies/skills/Boss1791.h"
#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/enemies/skills/EnemyBeams.h"
#include "battle/enemies/skills/EnemySalvos.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/SkillRangeLine.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/HpBar.h"
#include "battle/view/effects/MissileVisual.h"
#include "battle/view/enemies/EnemySkillViews.h"
#include "engine/animation/skeleton/SkeletonGhost.h"
#include "engine/canvas/Image.h"

#include <algorithm>
#include <set>

namespace zorvan {
namespace {

using EnemySkillViews = BattleClient;

/// A skill of that class once an enemy has cast it by its own behaviour (its add-on for a boss); null when none
/// is cast within a minute.
template <typename T>
T* WaitForCast(EnemySkillViews& test, std::function<void(double)> seconds) {
    // Shared with the watches, which stay subscribed after the wait.
    auto cast = std::make_shared<T*>(nullptr);
    // Keeps a skill from being subscribed twice, since each pass meets the same skills again. The
    // handlers don't use it, so it may end with this call while they live on.
    std::set<T*> watched;
    // The slot is read after each step of 0.1 s, so the call returns within about one step of the
    // cast, and the waits that follow in a test carry that much slack.
    for (int i = 0; i < 600 && !*cast; ++i) {
        seconds(0.1);
        // Steps spent before the battle has started count towards the 600 as well.
        if (!GameManager::Instance() || !GameManager::IsStarted()) {
            continue;
        }
        // Looked up anew on each pass, because enemies can come out later in the battle. A skill
        // is heard only from the pass that first finds it.
        for (const auto& [id, unit] : GameManager::EnemyUnits()) {
            for (const auto& skill : unit->ActiveSkills) {
                auto* found = dynamic_cast<T*>(skill.get());
                if (found && watched.insert(found).second) {
                    found->ObserveCast().Subscribe([cast, found](const SkillEventValue&) {
                        // The first cast keeps the slot; a later one, by this or another enemy,
                        // doesn't replace it.
                        if (!*cast) {
                            *cast = found;
                        }
                    });
                }
            }
        }
    }
    return *cast;
}

// Counts the object and its descendants, depth first. An inactive object ends the walk, so nothing
// below it counts, and a matching child under a matching parent makes two.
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
    // The strip follows its attack's delay.
    Seconds(0.5);
    // Exactly one strip half a second after the cast; by 3.5 s it must be gone again.
    EXPECT_EQ(ActiveRangeLines(GetWorld()), 1);
    Shot("enemy-ap-cast");
    Seconds(3);
    EXPECT_EQ(ActiveRangeLines(GetWorld()), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// Counted from the cast: the warning stands at 0.5 s, the beam at 2.5 s, and by 3.5 s the warning
// has gone.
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

// At 2.5 s five warnings and five missiles are up together, one warning for each missile. At 5.5 s
// the warnings must have gone.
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
    // A bomb may leave either effect, so the sum passes whichever of the two the landed bombs
    // made.
    EXPECT_GT(CountNamed(GetWorld(), "EnemyMissileHit") + CountNamed(GetWorld(), "EnemyMissileMiss"), 0);
    Shot("boss-row-bombing");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheBossDashLeavesFadingCopiesOfItsBodyOnlyWhileItDashes) {
    Open("108");
    SkeletonGhost* ghost = nullptr;
    // Up to 30 s for an enemy with a trail to come out. The view and its body are tested first, as
    // a unit may not have them yet.
    for (int i = 0; i < 300 && !ghost; ++i) {
        Seconds(0.1);
        for (const auto& [id, unit] : GameManager::EnemyUnits()) {
            UnitVisual* view = UnitVisual::Get(unit);
            if (view && view->Body && view->Body->GetComponent<SkeletonGhost>()) {
                ghost = view->Body->GetComponent<SkeletonGhost>();
            }
        }
    }
    ASSERT_NE(ghost, nullptr) << "the dashing boss's body has a trail";
    EXPECT_FALSE(ghost->Enabled()) << "off until a dash";
    size_t most = 0;
    bool offAgain = false;
    // Goes frame by frame, up to 900, so that the highest copy count isn't stepped over. It ends
    // once copies have been seen and the trail is off again.
    for (int i = 0; i < 900 && !(most > 0 && offAgain); ++i) {
        Frames(1);
        most = std::max(most, ghost->CopyCount());
        // The trail is also off before the first dash, so being off counts only after a copy has
        // been seen.
        offAgain = most > 0 && !ghost->Enabled();
        if (ghost->CopyCount() == 6) {
            Shot("boss-dash");
        }
    }
    EXPECT_GT(most, 2u) << "a dash leaves copies behind";
    EXPECT_TRUE(offAgain) << "and the trail goes off when the boss has arrived";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheMultiPartBossWearsTheBossBadgeAndItsPartsNone) {
    Open("152");
    for (int i = 0; i < 200 && !(GameManager::Instance() && GameManager::EnemyUnits().size() >= 3); ++i) {
        Seconds(0.1);
    }
    Seconds(1);
    int bodies = 0;
    int parts = 0;
    for (const auto& [id, unit] : GameManager::EnemyUnits()) {
        UnitVisual* view = UnitVisual::Get(unit);
        HpBar* bar = view ? view->HpBar.Get() : nullptr;
        Image* badge = bar ? bar->shipType.Get() : nullptr;
        // A unit without a view, bar or badge is passed over here, not failed; the counts after
        // the loop catch it, as they want exactly one body and two parts.
        if (!badge) {
            continue;
        }
        // The body is enemy 1991 (its name keeps the number through its changes of body); the rest are its parts.
        if (unit->Name.find("#1991 ") != std::string::npos) {
            ++bodies;
            // Asserted, not just expected, because the next check reads through the sprite.
            ASSERT_TRUE(badge->Enabled() && badge->sprite) << unit->Name;
            EXPECT_EQ(badge->sprite->name, "Boss") << unit->Name;
        } else {
            ++parts;
            EXPECT_FALSE(badge->Enabled()) << unit->Name << ": a part shows no badge";
        }
    }
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(parts, 2) << "the two hands";
    Shot("boss-badge");
}

TEST_F(EnemySkillViews, TheBossMissilesFlyOntoTheirCellsAndGoBack) {
    Open("107");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForCast<Skill179301>(*this, seconds), nullptr);
    EXPECT_EQ(CountNamed(GetWorld(), "BossCellWarning"), 1);
    Seconds(2.6);
    std::vector<MissileVisual*> flying = GetWorld().FindObjectsOfType<MissileVisual>();
    // Must stop the test when empty, since the first missile is used below.
    ASSERT_FALSE(flying.empty());
    // A launch is a salvo of three, of which only the first bursts where it lands.
    auto bursting = std::count_if(flying.begin(), flying.end(), [](MissileVisual* m) { return !m->HitEffect.empty(); });
    EXPECT_GT(bursting, 0);
    // For example, one launch gives one bursting missile and three in flight; two launches give
    // two and six.
    EXPECT_EQ(flying.size(), 3 * static_cast<size_t>(bursting));
    // Held as a copy, so that it keeps the old position while the missile moves on for three
    // frames.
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
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyLockOn"), 1) << "the squadron's target wears the sight";
    Seconds(2.3);
    Shot("boss-squadron");
    Seconds(3);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheChargeBeamBurnsItsLaneFromTheEndOfTheChargeToTheRelease) {
    Open("102");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForCast<EnemyChargeBeam>(*this, seconds), nullptr);
    Seconds(2);
    // Two seconds after the cast the lane must still be missing, and at three seconds it must be
    // there, which puts the end of the charge between the two.
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyBeamLane"), 0) << "still charging";
    Seconds(1);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyBeamLane"), 1);
    Shot("charge-beam");
    // Gone with the release, two seconds of battle time on; a cut-in meanwhile holds the battle.
    for (int i = 0; i < 80 && CountNamed(GetWorld(), "EnemyBeamLane") > 0; ++i) {
        Seconds(0.1);
    }
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyBeamLane"), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheFirewallSightsItsShipThenBurnsItsColumn) {
    Open("104");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForCast<Firewall>(*this, seconds), nullptr);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyLockOn"), 1);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyFireWall"), 0);
    // A second after the swing, which comes three seconds after the cast; its cut-in holds the battle meanwhile.
    Seconds(3.5);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyFireWall"), 0);
    // That is 5.7 s after the cast. The wall must appear between 3.5 s and here, and still stand
    // at 7.2 s.
    Seconds(2.2);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyFireWall"), 1);
    Seconds(1.5);
    EXPECT_EQ(CountNamed(GetWorld(), "EnemyFireWall"), 1) << "it burns on";
    Shot("firewall");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(EnemySkillViews, TheCitadelWarnsTheColumnsItWillStrike) {
    Open("152");
    auto seconds = [this](double s) { Seconds(s); };
    ASSERT_NE(WaitForCast<BossMultiPart01>(*this, seconds), nullptr);
    // One band per strike of its list; the barrage's bands may still be up beside them.
    EXPECT_GE(CountNamed(GetWorld(), "BossStrikeWarning"), 3);
    // Checked before time moves on, so that the hit found 1.1 s later must come from the release.
    EXPECT_EQ(CountNamed(GetWorld(), "BossStrikeHit"), 0);
    Shot("citadel-strike-warning");
    Seconds(1.1);
    EXPECT_EQ(CountNamed(GetWorld(), "BossStrikeHit"), 1) << "the first strike lands at the release";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan
