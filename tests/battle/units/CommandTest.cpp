/*
 * Follows orders from the moment they are given until ships act on them. CommandCenter's send
 * calls only queue an order; a later session step delivers it as a UserInput and carries it out,
 * while some checks hand an input straight to the session's Commands. The auto-play mode decides
 * which orders the AI adds by itself. Tests call Start first, then step the session and watch two
 * traces: a ship's TargetPos and the cast times kept by a skill that is always ready.
 */
#include "BattleFixture.h"
#include "battle/units/CommandCenter.h"
#include "battle/units/SkillLogic.h"

#include <optional>
#include <vector>

namespace zorvan {
namespace {

/// An active skill that is always ready and keeps the battle time of each cast.
class ReadySkill final : public CloneableData<ReadySkill, ActiveSkill> {
public:
    std::vector<FixedPoint> casts;
    // Never refusing means that any gap between casts comes from whoever gives the orders, not
    // from a cooldown.
    bool CanCast() override { return true; }
    bool CanCastStrict() override { return true; }

protected:
    SkillEventValue OnCast() override {
        casts.push_back(LsManager::FrameTime());
        return {};
    }
};

/// Orders from the player and from the auto-battle AI, which reach the ships only inside frames.
class Commands : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Ship destroyer = ShipRow(1, ShipType::DD);
        destroyer.ActiveSkill = SkillId;
        MemoryMaster::Put(rows.Ships, destroyer);
        // Power 1 and a 100 s cooldown against 100000000 hit points keep the enemy alive, so that
        // no battle is won in the middle of a test.
        MemoryMaster::Put(rows.Equipments, WeaponRow(10, DamageType::SmallHE, ShootRangeType::VeryLong, 1, 100000));
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 100000000));
        BattleConfig::Command command;
        command.id = 1;
        command.enemyId = 1;
        // Row 0 differs from the row 1 where the first ship starts, which gives the AI a reason to
        // move it.
        command.initPosX = 6;
        command.initPosY = 0;
        command.HPRatio = 1;
        command.ATKRatio = 1;
        auto config = std::make_shared<BattleConfig>();
        config->scenario = {command};
        Session().Assets.BattleConfig = config;
    }

    /// A fleet of destroyers with one gun each; the first takes its column's middle row.
    PlayerLogic* Start(AutoPlayType mode, int ships = 1) {
        for (int i = 0; i < ships; ++i) {
            game->PlayerDeck.push_back(Unit(1, 0, 0, 1000, {10}));
        }
        Session().Assets.PlayerSkills[SkillId] = std::make_shared<ReadySkill>();
        Session().Hud.Mode.Set(mode);
        // The deck, the skill asset and the mode have to be in place by now, because starting
        // builds the ships and gives them their skills.
        Session().Start();
        PlayerLogic* ship = Manager().PlayerCache.front();
        // Each ship casts its own copy of the asset.
        skill = std::dynamic_pointer_cast<ReadySkill>(ship->ActiveSkills.at(0));
        EXPECT_TRUE(skill);
        EXPECT_NE(skill.get(), Session().Assets.PlayerSkills[SkillId].get());
        return ship;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Session().Step();
        }
    }
    static FixedPoint Now() { return LsManager::FrameTime(); }
    // The argument is in tenths of a second, one per frame: Seconds(25) is 2.5 s. Building it from
    // DeltaTime keeps it an exact multiple of the frame step, so bounds can be met to the frame.
    static FixedPoint Seconds(int tenths) { return LsManager::DeltaTime * FixedPoint(tenths); }
    /// The battle time at which `ship` is first ordered into row `z` within `steps`, if it is.
    std::optional<FixedPoint> OrderedInto(UnitLogic* ship, int z, int steps) {
        for (int i = 0; i < steps; ++i) {
            Session().Step();
            // TargetPos is empty while the ship has no order, so it is tested before its row is
            // read.
            if (ship->TargetPos && ship->TargetPos->z == FixedPoint(z)) {
                return Now();
            }
        }
        return std::nullopt;
    }

    static constexpr int SkillId = 500;
    std::shared_ptr<ReadySkill> skill;
};

TEST_F(Commands, MovesRoundToTheCellAndApplyBeforeSkills) {
    PlayerLogic* ship = Start(AutoPlayType::Manual);
    Steps(3);
    std::vector<proto::UserInput> received;
    LsManager::Receive().Subscribe([&](const proto::UserInput& input) { received.push_back(input); });
    // The cell (2.5, -0.5) must arrive as (3, 0); truncating, or rounding halves to even, would
    // turn 2.5 into 2.
    CommandCenter::SendMove(ship->UnitId, {FixedPoint(5) / FixedPoint(2), 0, FixedPoint(-1) / FixedPoint(2)}, false);
    Session().Step();
    Session().Step();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].move().x(), 3);
    EXPECT_EQ(received[0].move().z(), 0);
    EXPECT_FALSE(received[0].move().auto_());

    // One input carrying a move and a skill: the ship is already under way when it casts.
    bool movingAtCast = false;
    // The state is captured during the cast itself, since after Apply both orders are done and
    // their sequence no longer shows.
    skill->ObserveCast().Subscribe([&](const SkillEventValue&) { movingAtCast = ship->TargetPos.has_value(); });
    // Clears the order from the first half, which would otherwise make `movingAtCast` true
    // whatever the sequence.
    ship->TargetPos.reset();
    proto::UserInput input;
    input.mutable_move()->set_unitid(ship->UnitId);
    input.mutable_move()->set_x(1);
    input.mutable_move()->set_z(2);
    input.mutable_skill()->set_unitid(ship->UnitId);
    Session().Commands.Apply(input);
    EXPECT_TRUE(movingAtCast);
    ASSERT_EQ(skill->casts.size(), 1u);
    EXPECT_EQ(*ship->TargetPos, FixedVector(1, 0, 2));

    // Orders for units that are not live player ships do nothing.
    const int strangers[] = {ship->UnitId + 100, -1};
    for (int id : strangers) {
        proto::UserInput stray;
        stray.mutable_skill()->set_unitid(id);
        stray.mutable_retreat()->set_unitid(id);
        Session().Commands.Apply(stray);
    }
    EXPECT_EQ(skill->casts.size(), 1u);
    EXPECT_FALSE(ship->IsDisposed());
}

// A warning or cut-in holds the clock: an order given meanwhile waits and is carried out in the first frame after.
TEST_F(Commands, AnOrderGivenWhileTheClockIsHeldAppliesAfterwards) {
    PlayerLogic* ship = Start(AutoPlayType::Manual);
    Steps(3);
    // Two seconds are 20 frames of 0.1 s, which the Steps(20) below use up exactly while the
    // battle time stays at `held`.
    LsManager::Skip(FixedPoint(2));
    const FixedPoint held = Now();
    CommandCenter::SendMove(ship->UnitId, {FixedPoint(1), 0, FixedPoint(2)}, false);
    Steps(20);
    EXPECT_EQ(Now(), held);
    EXPECT_FALSE(ship->TargetPos) << "nothing moves while the clock stands";
    std::optional<FixedPoint> ordered = OrderedInto(ship, 2, 3);
    ASSERT_TRUE(ordered);
    EXPECT_EQ(*ordered, held + LsManager::DeltaTime);
}

TEST_F(Commands, ASunkShipTakesNoOrders) {
    // The second ship keeps the battle going once the first has retreated.
    PlayerLogic* ship = Start(AutoPlayType::Manual, 2);
    Steps(3);
    // The retreat has to be sent before the skill: the ship is then gone when the skill order is
    // reached, although the skill itself is ready.
    CommandCenter::SendRetreat(ship->UnitId);
    CommandCenter::SendSkill(ship->UnitId);
    Session().Step();
    Session().Step();
    EXPECT_TRUE(ship->IsDisposed());
    EXPECT_TRUE(skill->casts.empty()) << "the retreat came first in the frame";
    EXPECT_FALSE(Session().Finished()) << "one ship is still afloat";
}

TEST_F(Commands, SemiAutomaticModeFillsAnEmptyRowAfterASecondAndCastsNothing) {
    PlayerLogic* ship = Start(AutoPlayType::Semi);
    ASSERT_EQ(ship->Pos(), FixedVector(2, 0, 1));
    std::optional<FixedPoint> ordered = OrderedInto(ship, 0, 50);
    ASSERT_TRUE(ordered);
    EXPECT_GE(*ordered, Seconds(10));
    // The three frames above one second leave room for the order to be issued and delivered.
    EXPECT_LE(*ordered, Seconds(13));
    for (int i = 0; i < 100; ++i) {
        Session().Step();
    }
    EXPECT_TRUE(skill->casts.empty());
}

TEST_F(Commands, AutomaticModeCastsAtMostEveryTwoAndAHalfSeconds) {
    Start(AutoPlayType::Auto);
    for (int i = 0; i < 150; ++i) {
        Session().Step();
    }
    // Three casts give the loop at least two gaps to compare; with fewer than two it would pass
    // without checking anything.
    ASSERT_GE(skill->casts.size(), 3u);
    for (size_t i = 1; i < skill->casts.size(); ++i) {
        EXPECT_GE(skill->casts[i] - skill->casts[i - 1], Seconds(25));
    }
}

TEST_F(Commands, AShipThePlayerMovedIsLeftAloneAfterItStops) {
    PlayerLogic* ship = Start(AutoPlayType::Auto);
    Steps(3);
    // The move stays in row 1, so the enemy's row 0 is still open for the AI to fill later.
    CommandCenter::SendMove(ship->UnitId, {1, 0, 1}, false);
    bool moved = false;
    std::optional<FixedPoint> stopped;
    for (int i = 0; i < 100 && !stopped; ++i) {
        Session().Step();
        moved = moved || ship->IsMoving;
        // The ship also stands still before the order reaches it, so a stop counts only after it
        // has been seen moving.
        if (moved && !ship->IsMoving) {
            stopped = Now();
        }
    }
    ASSERT_TRUE(stopped);
    EXPECT_EQ(ship->Pos(), FixedVector(1, 0, 1));
    std::optional<FixedPoint> ordered = OrderedInto(ship, 0, 100);
    ASSERT_TRUE(ordered) << "the row with the enemy is taken in the end";
    // The player's move buys at least 2.5 s of rest, longer than the 1 to 1.3 s after which
    // semi-automatic mode fills the same row.
    EXPECT_GE(*ordered - *stopped, Seconds(25));
}

} // namespace
} // namespace zorvan
