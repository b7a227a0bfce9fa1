/*
 * Checks the helpers that units and views share: motion and skin names, cached angles, salvo
 * offsets, the hit point floor and the choice of a default aircraft skin. The pure lookups are
 * compared against tables of cases. The floor and the skin choice need units in a running battle,
 * so those tests store rows first, add units from them and then act. Damage goes through a helper
 * that fixes the amount, so the results do not depend on armour or attack formulas.
 */
#include "battle/units/Util.h"

#include "BattleFixture.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/UnitAnimMotion.h"
#include "battle/units/UnitMethods.h"

#include <vector>

namespace zorvan {
namespace {

class Utilities : public BattleFixture {
protected:
    /// A hit of exactly `damage` on `target`, through the damage step.
    static void Hit(UnitLogic* source, UnitLogic* target, int damage, bool isHit = true) {
        auto procedure = source->AttackSnapshot(DamageType::MediumHE)->ToProcedure();
        procedure->SetTarget(target).SetIsHit(isHit).SetIsGraze(false).SetCritRate(0).SetPower(FixedPoint(damage));
        procedure->SetBurnRate(0).SetFloodRate(0);
        AttackInfoPtr attack = procedure->CreateInfo();
        attack->BeforeDamage([damage](const DamageInfoPtr& info) {
            info->Damage = damage;
            info->DamageDone = FixedPoint(damage);
        });
        attack->DoDamage();
    }
};

TEST(MotionTables, NamesPrioritiesAndOverridesAsTheViewsReadThem) {
    struct Case {
        std::string name;
        UnitAnimMotion motion;
        int priority;
        bool loop;
    };
    // Names are matched by case: "Antiaircraft" is the anti-air motion, while "antiaircraft" is
    // unknown and becomes Special. An empty name gives None instead. Attack and Throw share
    // priority 4, and Wreck ranks above the other motions listed.
    const Case cases[] = {
        {"normal", UnitAnimMotion::Normal, 1, true},         {"damage", UnitAnimMotion::Damage, 2, false},
        {"Antiaircraft", UnitAnimMotion::AntiAir, 3, true},  {"attack", UnitAnimMotion::Attack, 4, false},
        {"throw", UnitAnimMotion::Throw, 4, false},          {"wreck", UnitAnimMotion::Wreck, 9, true},
        {"antiaircraft", UnitAnimMotion::Special, 0, false}, {"", UnitAnimMotion::None, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitAnimMotionClass::ToMotion(c.name), c.motion) << c.name;
        EXPECT_EQ(UnitAnimMotionClass::Priority(c.motion), c.priority) << c.name;
        EXPECT_EQ(UnitAnimMotionClass::IsLoop(c.motion), c.loop) << c.name;
    }
    for (UnitAnimSkin skin : {UnitAnimSkin::Default, UnitAnimSkin::Normal, UnitAnimSkin::Damage}) {
        EXPECT_EQ(UnitAnimSkinClass::ToSkin(UnitAnimSkinClass::ToName(skin)), skin);
    }
    // An unknown skin name falls back to the enum value 0 instead of failing.
    EXPECT_EQ(static_cast<int>(UnitAnimSkinClass::ToSkin("broken")), 0);
    for (UnitVFX vfx : {UnitVFX::OpenFire, UnitVFX::Hit, UnitVFX::Miss}) {
        // Three tenths is built from fixed-point values, so the comparison is exact.
        EXPECT_EQ(UnitVFXClass::Interval(vfx), FixedPoint(3) * FixedPoint::Tenth);
    }
    MotionOverride sleeping({{"normal", "sleep"}, {"damage", ""}});
    EXPECT_EQ(Get(&sleeping, "normal"), "sleep");
    EXPECT_EQ(Get(&sleeping, "attack"), "attack") << "other motions keep their names";
    EXPECT_EQ(Get(&sleeping, "damage"), "") << "an empty replacement stands";
    MotionOverride none;
    EXPECT_EQ(Get(&none, "normal"), "normal");
    EXPECT_EQ(Get(nullptr, "normal"), "normal");
}

TEST_F(Utilities, AnglesAreCachedByTheirWholeDegree) {
    // Comparing addresses shows that both angles share one record, not merely equal contents.
    // Whole degrees are brought into the range from 0: -90 becomes 270, 720 becomes 0 and 405
    // becomes 45.
    EXPECT_EQ(&Util::DegInfo(-90), &Util::DegInfo(270));
    EXPECT_EQ(Util::DegInfo(-90).Deg, FixedPoint(270));
    EXPECT_EQ(&Util::DegInfo(720), &Util::DegInfo(0));
    EXPECT_EQ(Util::DegInfo(FixedPoint(405)).Deg, FixedPoint(45));
    const FixedPoint half = FixedPoint(91) / FixedPoint(2);
    EXPECT_EQ(Util::DegInfo(half).Deg, half) << "a fraction of a degree is its own record";
    // Angles turn from positive x towards positive z, so 90 degrees gives about (0, 0, 1). Sine
    // and cosine are approximate here, hence the tolerance of a thousandth, while y is exactly
    // zero.
    FixedVector up = Util::DegXZ(FixedPoint(90));
    EXPECT_LT(FixedPoint::Abs(up.x), FixedPoint(1) / FixedPoint(1000));
    EXPECT_EQ(up.y, FixedPoint::Zero);
    EXPECT_LT(FixedPoint::Abs(up.z - FixedPoint::One), FixedPoint(1) / FixedPoint(1000));
}

TEST_F(Utilities, SalvosSpreadEvenlyAboutTheMiddle) {
    struct Case {
        int count;
        FixedPoint total;
        std::vector<FixedPoint> offsets;
    };
    // The total is the width from first to last shot: 3 over 1 starts at -0.5 and steps by 1 / (3
    // - 1) = 0.5. A single shot has no gaps to divide by and goes to the middle, no shots give an
    // empty list, and a width of zero puts the shots on one spot.
    const Case cases[] = {
        {3, FixedPoint::One, {-FixedPoint::Half, FixedPoint::Zero, FixedPoint::Half}},
        {1, FixedPoint(5), {FixedPoint::Zero}},
        {0, FixedPoint(5), {}},
        {2, FixedPoint::Zero, {FixedPoint::Zero, FixedPoint::Zero}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::SplitOffset(c.count, c.total), c.offsets) << c.count << " over " << c.total.ToFloat();
    }
}

// A floor of 50 under 80 HP: a hit of 40 is cut to 30, the next of 10 to nothing; a hit that leaves the floor
// exactly is not cut; a floor above the HP raises them on the next hit and a miss still counts; once disposed the
// hits pass.
TEST_F(Utilities, AnHpFloorHoldsTheUnitAtItAndCountsItsTriggers) {
    MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
    MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 1000));
    PlayerLogic* ship = AddShip(Unit(1, 2, 1, 100));
    UnitLogic* enemy = AddEnemy(1, 6, 1);
    Frames(1);
    Hit(enemy, ship, 20);
    ASSERT_EQ(ship->Status->Hp.Value(), FixedPoint(80));

    std::vector<int> triggers;
    // The callback's number is the index of the trigger, starting at 0, so two cuts give 0 and 1.
    // The returned handle is kept because the floor lasts until it is disposed.
    Disposable floor = Util::EnsureHp(ship, FixedPoint(50), [&](UnitLogic*, int n) { triggers.push_back(n); });
    Hit(enemy, ship, 40);
    EXPECT_EQ(ship->Status->Hp.Value(), FixedPoint(50));
    Hit(enemy, ship, 10);
    EXPECT_EQ(ship->Status->Hp.Value(), FixedPoint(50));
    EXPECT_EQ(triggers, (std::vector<int>{0, 1}));
    // A hit of 0 at 50 ends on 50, so neither the hit points nor the trigger list change.
    Hit(enemy, ship, 0);
    EXPECT_EQ(triggers.size(), 2u) << "a hit that leaves the floor is not cut";
    floor.Dispose();

    std::vector<int> higher;
    // The count belongs to one floor: this second one starts again at 0. The miss takes index 0
    // and the hit index 1, and that hit ends with a gain of 20, from 50 to 70.
    Disposable raised = Util::EnsureHp(ship, FixedPoint(70), [&](UnitLogic*, int n) { higher.push_back(n); });
    Hit(enemy, ship, 5, false);
    EXPECT_EQ(ship->Status->Hp.Value(), FixedPoint(50)) << "a miss changes no hit points";
    Hit(enemy, ship, 5);
    EXPECT_EQ(ship->Status->Hp.Value(), FixedPoint(70)) << "a hit under a higher floor raises them to it";
    EXPECT_EQ(higher, (std::vector<int>{0, 1}));
    raised.Dispose();
    // From 70 to 40 passes below both 70 and 50, which shows that neither floor is still at work.
    Hit(enemy, ship, 30);
    EXPECT_EQ(ship->Status->Hp.Value(), FixedPoint(40));
    EXPECT_EQ(higher.size(), 2u);
}

TEST_F(Utilities, APlanesDefaultSkinComesFromItsWeaponOfThatKindElseFromTheRowsEquipment) {
    auto withSkin = [](Equipment row, int skin) {
        row.AircraftSkin = skin;
        return row;
    };
    MemoryMaster::Put(rows.Equipments, WeaponRow(1, DamageType::MediumHE, ShootRangeType::Long, 1000, 5000));
    MemoryMaster::Put(rows.Equipments,
                      withSkin(WeaponRow(2, DamageType::TorpedoBomber, ShootRangeType::Long, 1000, 5000, 1, 1000), 12));
    MemoryMaster::Put(rows.Equipments,
                      withSkin(WeaponRow(3, DamageType::DiveBomber, ShootRangeType::Long, 1000, 5000, 1, 1000), 0));
    MemoryMaster::Put(rows.Equipments,
                      withSkin(WeaponRow(4, DamageType::DiveBomber, ShootRangeType::Long, 1000, 5000, 1, 1000), 14));
    Ship carrier = ShipRow(1, ShipType::CV);
    // The order of these slots matters, since the fallback takes the first equipment with a skin:
    // 1 has none set, 4 gives 14, and 2 with its 12 is not reached.
    carrier.DefaultEq1 = 1;
    carrier.DefaultEq2 = 4;
    carrier.DefaultEq3 = 2;
    MemoryMaster::Put(rows.Ships, carrier);
    MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::CV, ArmorType::Medium, 1000, {3, 2}));
    MemoryMaster::Put(rows.Enemies, EnemyRow(2, ShipType::CV, ArmorType::Medium, 1000, {3}));
    PlayerLogic* ship = AddShip(Unit(1, 0, 0, 1000, {2, 3}));
    UnitLogic* enemy = AddEnemy(1, 6, 0);
    UnitLogic* bare = AddEnemy(2, 6, 2);
    struct Case {
        const UnitLogic* unit;
        std::optional<DamageType> type;
        int skin;
        const char* why;
    };
    // A given kind is looked up among the unit's own weapons first, and skin 0 there counts as
    // none. The fallback ignores the kind: enemy 1 asks for dive bombers, its weapon 3 has skin 0,
    // so it gets 12 from the torpedo weapon 2. Without a kind the ship's own weapons are passed
    // over, otherwise its weapon 2 would give 12 instead of 14.
    const Case cases[] = {
        {ship, DamageType::TorpedoBomber, 12, "its own torpedo bombers"},
        {ship, DamageType::DiveBomber, 14, "its dive bombers have no skin: the ship row's default equipment"},
        {ship, std::nullopt, 14, "no kind: the first skin of the default equipment"},
        {ship, DamageType::None, 14, "kind 0 counts as none"},
        {enemy, DamageType::DiveBomber, 12, "an enemy falls back to its own row's equipment"},
        {bare, DamageType::DiveBomber, 0, "no skin anywhere"},
        {nullptr, DamageType::DiveBomber, 0, "no unit"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDefaultAircraftSkinId(c.unit, c.type), c.skin) << c.why;
    }
}

} // namespace
} // namespace zorvan
