/*
 * Follows gun shells from the muzzle to their hit effect. Shell builds a bullet with a flight
 * fixed by the battle, Fire turns it into a BulletVisual and runs one battle frame, and the tests
 * then render until the pool has the object back. The last test lets a collider shot produce its
 * own bullet, to compare the moment the shell vanishes with the moment the damage lands.
 */
#include "EffectsFixture.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/BulletFlyingInfo.h"
#include "battle/units/BulletInfo.h"
#include "battle/view/effects/BulletVisual.h"
#include "battle/view/effects/ViewMath.h"

namespace zorvan {
namespace {

// Hit and Miss are bare objects with nothing that removes them, so Shown counts every one since
// the start of a test.
constexpr const char* ShellTemplates = R"(<Templates>
  <Template name="Battle/Effect/Projectile_SmallAP"><Object name="Shell"><BulletVisual/></Object></Template>
  <Template name="Battle/Effect/Hit_SmallAP"><Object name="Hit"/></Template>
  <Template name="Battle/Effect/Miss_Small"><Object name="Miss"/></Template>
</Templates>)";

class Shells : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 100000));
        AddTemplates(ShellTemplates);
    }

    /// A gun shell from `from` to `to` that hits, with its battle-fixed flight.
    static BulletInfoPtr Shell(FixedVector from, FixedVector to) {
        auto bullet = std::make_shared<BulletInfo>();
        bullet->SourcePos = from;
        bullet->TargetPos = to;
        bullet->DamageType = DamageType::SmallAP;
        bullet->IsHit = true;
        bullet->FlyingInfo = std::make_shared<BulletFlyingInfo>(from, to, FixedPoint(30));
        // The duration is copied from the flight so that both agree; a test may overwrite it
        // afterwards to force another end.
        bullet->Duration = bullet->FlyingInfo->Time;
        return bullet;
    }
    /// Starts the shell and lets it join the loop.
    BulletVisual& Fire(const BulletInfoPtr& bullet, glm::vec3 offset = glm::vec3(0)) {
        BulletVisual::ShotPoints points{ToVec3(bullet->SourcePos), ToVec3(bullet->TargetPos), offset};
        BulletVisual* view = BulletVisual::CreateVisual(bullet, points);
        EXPECT_TRUE(view);
        Frames(1);
        return *view;
    }
    // Callers compare this local position with battle coordinates, which holds as long as the
    // parent adds no offset of its own.
    static glm::vec3 At(BulletVisual& view) { return view.GetObject().transform.LocalPosition(); }
};

TEST_F(Shells, AGunShellLeavesTheMuzzleAndComesDownOnTheAimPointPlusItsScatter) {
    for (bool leftToRight : {true, false}) {
        FixedVector from(leftToRight ? 1 : 6, FixedPoint::Half, 1);
        FixedVector to(leftToRight ? 6 : 1, FixedPoint::Half, 1);
        BulletInfoPtr bullet = Shell(from, to);
        float flight = ToSeconds(bullet->Duration);
        glm::vec3 scatter(0.5f, 0, -0.5f);
        BulletVisual& view = Fire(bullet, scatter);
        // A step of zero seconds places the shell without moving it along, so it must still be at
        // the muzzle.
        Render(0);
        EXPECT_NEAR(glm::distance(At(view), ToVec3(from)), 0, 1e-4) << leftToRight;
        // The last drawn step before the flight time is within one step of the end, which lies beyond the aim
        // point in the direction of flight.
        float step = flight / 50;
        glm::vec3 last = At(view);
        // The position is saved before each render, as the object is back in the pool after the
        // last one.
        while (pool->IsSpawned(view.GetObject())) {
            last = At(view);
            Render(step);
        }
        // The scatter's x follows the direction of flight while its z does not. Left to right ends
        // at x = 6 + 0.5 = 6.5, right to left at 1 - 0.5 = 0.5, and z is 1 - 0.5 = 0.5 both times.
        glm::vec3 end = ToVec3(to) + glm::vec3((leftToRight ? 1 : -1) * scatter.x, 0, scatter.z);
        EXPECT_LT(glm::distance(last, end), 0.3f) << leftToRight;
        EXPECT_EQ(Shown("Hit"), leftToRight ? 1 : 2);
    }
}

TEST_F(Shells, AShellWithoutFlightTimeEndsAtTheMuzzleAndAShutGateShowsNothing) {
    UnitLogic* enemy = AddEnemy(1, 6, 1);
    FakeUnitView& target = ViewOf(*enemy, {6, 0.5f, 1});
    BulletInfoPtr bullet = Shell({1, FixedPoint::Half, 1}, {6, FixedPoint::Half, 1});
    // Overrides the time taken from the flight, so the first render already ends the shell.
    bullet->Duration = FixedPoint::Zero;
    bullet->Target = enemy;
    BulletVisual& first = Fire(bullet);
    Render();
    EXPECT_FALSE(pool->IsSpawned(first.GetObject()));
    ASSERT_EQ(Shown("Hit"), 1);
    EXPECT_EQ(target.gateAsks, 1);
    // The target's view decides whether a hit is shown. With its gate shut the shell still ends
    // and still asks once, but the count of hits stays at 1.
    target.gateOpen = false;
    BulletVisual& second = Fire(bullet);
    Render();
    EXPECT_FALSE(pool->IsSpawned(second.GetObject()));
    EXPECT_EQ(target.gateAsks, 2);
    EXPECT_EQ(Shown("Hit"), 1);
}

TEST_F(Shells, AColliderShotShowsItsHitEvenThoughTheShellGoesBeforeTheDamageLands) {
    UnitLogic* ship = AddShip(Unit(1, 0, 1));
    UnitLogic* enemy = AddEnemy(1, 3, 1);
    ViewOf(*enemy, {3, 0.5f, 1});
    Frames(1);
    BulletVisual* shell = nullptr;
    // Subscribed before the shot is set up, because the bullet is announced by the time
    // DoneCreating returns.
    ship->BulletSubject.Subscribe([&](const BulletInfoPtr& bullet) { shell = BulletVisual::CreateVisual(bullet); });
    auto shot = BulletColliderLogic::Create(ship);
    shot->SetDamageType(DamageType::SmallAP);
    shot->SetDirection({1, 0, 0}, false);
    shot->DoneCreating();
    ASSERT_TRUE(shell);
    bool damaged = false;
    shot->ObserveAttack().Subscribe(
        [&](const AttackInfoPtr& attack) { attack->AfterDamage([&](const DamageInfoPtr&) { damaged = true; }); });
    // One render per battle frame, for at most 4 s of battle. The loop stops at the damage, so the
    // checks below see the state at that very moment: shell gone, hit shown once.
    for (int i = 0; i < 40 && !damaged; ++i) {
        Frames(1);
        Render();
    }
    ASSERT_TRUE(damaged);
    EXPECT_FALSE(pool->IsSpawned(shell->GetObject()));
    EXPECT_EQ(Shown("Hit"), 1);
}

} // namespace
} // namespace zorvan
