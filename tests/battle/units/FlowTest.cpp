/*
 * Plays battles step by step and checks when enemies come in, when the clock stands still, how a
 * battle ends and what its record holds. The deck and the battle config are filled first, then the
 * session is started and stepped, and blows are struck between steps. Times are compared in battle
 * time, ten frames to the second, which is not the count of steps: a held clock stands while steps
 * go on. Two tests never start the session: one calls the sorter on its own deck, the other runs
 * the scenario by hand. Tests that play several battles replace both session and game data before
 * each one.
 */
#include "BattleFixture.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/CommandCenter.h"
#include "protocol/OrderedEntries.h"

#include <vector>

namespace zorvan {
namespace {

/// Whole battles from the start: the fleet from the input, the scenario, the rules and the record.
class Flow : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The tests name ships by these ids, so the pairing of id and type must stay: Fleet({1,
        // 4}) is a destroyer and a battleship.
        const std::pair<int, ShipType> ships[] = {
            {1, ShipType::DD}, {2, ShipType::CL}, {3, ShipType::CA}, {4, ShipType::BB}, {5, ShipType::CV}};
        for (auto [id, type] : ships) {
            MemoryMaster::Put(rows.Ships, ShipRow(id, type));
        }
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 1000));
        Enemy boss = EnemyRow(2, ShipType::BB, ArmorType::Heavy, 5000);
        boss.EnemyType = EnemyType::Boss;
        MemoryMaster::Put(rows.Enemies, boss);
    }

    // Appends to the deck, so a test that plays a second battle needs a new GameData first. Every
    // ship is given the same cell, 0, 0.
    void Fleet(std::initializer_list<int> shipIds) {
        for (int id : shipIds) {
            game->PlayerDeck.push_back(Unit(id, 0, 0));
        }
    }
    // Creates the config on first use and hands out the same object afterwards, so fields can be
    // set one statement at a time. It belongs to the session's assets, so the loops fill it again
    // after resetting the session.
    BattleConfig& Config() {
        if (!Session().Assets.BattleConfig) {
            Session().Assets.BattleConfig = std::make_shared<BattleConfig>();
        }
        return *Session().Assets.BattleConfig;
    }
    // startTime is in whole seconds of battle time: 25 comes up at frame 250. The row z goes into
    // initPosY, and the spawned unit has it as Pos().z.
    static BattleConfig::Command Command(int id, int enemyId, int startTime, int x = 6, int z = 1) {
        BattleConfig::Command command;
        command.id = id;
        command.enemyId = enemyId;
        command.initPosX = x;
        command.initPosY = z;
        command.startTime = startTime;
        command.HPRatio = 1;
        command.ATKRatio = 1;
        return command;
    }
    void Start(AutoPlayType mode = AutoPlayType::Manual) {
        Session().Hud.Mode.Set(mode);
        Session().Start();
    }
    // Stops early once the battle is over, so count is an upper limit.
    void Steps(int count) {
        for (int i = 0; i < count && !Session().Finished(); ++i) {
            Session().Step();
        }
    }
    /// Steps until `done` holds or `limit` steps have passed; whether it holds.
    template <typename F>
    bool StepUntil(F done, int limit = 2000) {
        // The condition is tested before each step and once more for the result. It may hold
        // without a single step, and it is called again after it has held, so a condition with
        // side effects must guard against repeating them. Unlike Steps, this does not stop when
        // the battle finishes.
        for (int i = 0; i < limit && !done(); ++i) {
            Session().Step();
        }
        return done();
    }
    /// A sure hit of `power` from `source`.
    static void Strike(UnitLogic* source, UnitLogic* target, int power) {
        // Hit, graze and critical are all settled in advance and no fire or flooding can follow,
        // so the outcome does not hang on chance. The damage lands inside the call: a sunk target
        // is out of EnemyUnits, and the battle may be over, before the next step.
        auto procedure = source->AttackSnapshot(DamageType::MediumHE)->ToProcedure();
        procedure->SetTarget(target).SetIsHit(true).SetIsGraze(false).SetCritRate(0).SetPower(FixedPoint(power));
        procedure->SetBurnRate(0).SetFloodRate(0);
        procedure->CreateInfo()->DoDamage();
    }
    static FixedPoint Now() { return LsManager::FrameTime(); }
    /// The battle time after `frames` frames.
    static FixedPoint FrameAt(int frames) { return LsManager::DeltaTime * FixedPoint(frames); }
};

TEST_F(Flow, TheFleetTakesItsColumnsByShipType) {
    struct Case {
        std::vector<int> ships;
        // Column and row for each ship, in deck order. Sharing a column, one ship takes row 1, two
        // take rows 0 and 2, three take all. Five battleships overfill column 0, so the first two
        // move up to column 1; of four heavy cruisers the fourth drops back from column 2 to
        // column 1.
        std::vector<std::pair<int, int>> cells;
    };
    // DD 1, CL 2, CA 3, BB 4, CV 5.
    const Case cases[] = {
        {{1, 1, 4, 5, 2}, {{2, 0}, {2, 1}, {0, 0}, {0, 2}, {2, 2}}},
        {{3, 3, 3, 3, 4}, {{2, 0}, {2, 1}, {2, 2}, {1, 1}, {0, 1}}},
        {{4, 4, 4, 4, 4}, {{1, 0}, {1, 2}, {0, 0}, {0, 1}, {0, 2}}},
        {{5, 1}, {{0, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        GameData deck;
        for (int id : c.ships) {
            // Cell 9, 9 is in none of the expected results, so a ship the sorter passed over would
            // show.
            deck.PlayerDeck.push_back(Unit(id, 9, 9));
        }
        PlayerSorter::Sort(deck);
        for (size_t i = 0; i < c.ships.size(); ++i) {
            EXPECT_EQ(deck.PlayerDeck[i]->PosX, c.cells[i].first) << "ship " << i << " of case " << c.ships.size();
            EXPECT_EQ(deck.PlayerDeck[i]->PosZ, c.cells[i].second) << "ship " << i << " of case " << c.ships.size();
        }
    }
}

TEST_F(Flow, NamesTellTheUnitTheFriendsShipAndTheEnemysKind) {
    Fleet({1, 2});
    // Counts from zero, so the friend's ship is the second one, id 2.
    game->FriendIndex = 1;
    Start();
    const auto& fleet = Manager().PlayerCache;
    ASSERT_EQ(fleet.size(), 2u);
    EXPECT_EQ(fleet[0]->Name, "[1] #1 Test");
    EXPECT_EQ(fleet[1]->Name, "[2] #2F Test");
    EXPECT_EQ(GameManager::FriendUnitId(), fleet[1]->UnitId);
    // The number in brackets runs on across both sides: the fleet has 1 and 2, so this enemy gets
    // 3.
    CreateEnemyInfo info = CreateEnemyInfo::New(1, 1, 1).SetPos(6, 1);
    EXPECT_EQ(Manager().CreateEnemyUnit(info, false, false, false)->Name, "[3] #1 MobDD");
}

TEST_F(Flow, TheScenarioWaitsBetweenAppearancesInOrderOfTimeThenId) {
    BattleConfig config;
    // Listed out of order on purpose, each of the first two in its own row, so that the row tells
    // which command spawned the unit.
    config.scenario = {Command(2, 1, 10, 6, 0), Command(1, 1, 10, 6, 2), Command(3, 1, 25)};
    std::vector<std::pair<int, int>> spawned;
    int frame = 0;
    Manager().SpawningEnemySubject.Subscribe(
        [&](UnitLogic* unit) { spawned.emplace_back(frame, unit->Pos().z.ToInt()); });
    Session().Scenario.SetData(config);
    Session().Scenario.Play();
    // Counts with the outer variable, which the subscriber captured by reference; a new loop
    // variable would leave it recording 0. The last ten frames would show a spawn too many.
    for (frame = 1; frame <= 260; ++frame) {
        Frames(1);
        Session().Scenario.Simulate();
    }
    // Id 1 (row 2) before id 2 (row 0), both at 10.0 s; the third 15 s later.
    const std::vector<std::pair<int, int>> expected = {{100, 2}, {100, 0}, {250, 1}};
    EXPECT_EQ(spawned, expected);
    EXPECT_TRUE(Session().Scenario.isDone);
}

TEST_F(Flow, EnemiesEnterAfterTheirDelayAndAClearFieldHurriesTheNext) {
    Fleet({1});
    Config().scenario = {Command(1, 1, 10, 6, 0), Command(2, 1, 10, 6, 2), Command(3, 1, 25)};
    std::vector<FixedPoint> spawned;
    std::vector<FixedPoint> registered;
    Start();
    Manager().SpawningEnemySubject.Subscribe([&](UnitLogic*) { spawned.push_back(Now()); });
    Manager().RegisterUnitSubject.Subscribe([&](UnitLogic* unit) {
        // The subject also reports the fleet's own ships, which must not count towards the two
        // enemies awaited below.
        if (unit->Side() == UnitSide::Enemy) {
            registered.push_back(Now());
        }
    });
    ASSERT_TRUE(StepUntil([&] { return registered.size() == 2; }));
    ASSERT_EQ(spawned.size(), 2u);
    // The fleet's own arrival leaves the enemy count alone: the first two keep their 10 s and come in 2 s later.
    EXPECT_EQ(spawned[0], FrameAt(100));
    EXPECT_EQ(spawned[1], FrameAt(100));
    EXPECT_EQ(registered[0], FrameAt(120));
    EXPECT_EQ(registered[1], FrameAt(120));

    // Sunk long before the third is due, the field brings it on within about a second.
    UnitLogic* ship = Manager().PlayerCache.front();
    // Copied first because a killing blow takes the enemy out of EnemyUnits, which would break a
    // loop running over that map.
    std::vector<UnitLogic*> enemies;
    for (const auto& [id, enemy] : Manager().EnemyUnits) {
        enemies.push_back(enemy);
    }
    for (UnitLogic* enemy : enemies) {
        Strike(ship, enemy, 1000000);
    }
    FixedPoint sunk = Now();
    ASSERT_TRUE(StepUntil([&] { return spawned.size() == 3; }));
    // The blows fall at 12 s, so the third enemy appears between 13.0 and 13.2 s instead of at 25
    // s.
    EXPECT_GE(Now() - sunk, FrameAt(10));
    EXPECT_LE(Now() - sunk, FrameAt(12));
    // The third has appeared but not yet entered, so an empty EnemyUnits alone must not win the
    // battle.
    EXPECT_FALSE(Session().Finished());
}

TEST_F(Flow, TheFieldRuleWinsWithoutAUnitEvent) {
    struct Case {
        const char* name;
        std::vector<BattleConfig::Command> scenario;
        // Enemy 99 has no row: its command logs one error and brings nobody, so no sinking comes
        // after it to prompt the check for a win.
        int errors;
    };
    const Case cases[] = {
        {"an empty scenario", {}, 0},
        {"a last command without an enemy row", {Command(1, 1, 1), Command(2, 99, 3)}, 1},
    };
    for (const Case& c : cases) {
        session.reset();
        game = std::make_shared<GameData>();
        Fleet({1});
        Config().scenario = c.scenario;
        Start();
        bool firstSunk = c.scenario.empty();
        ASSERT_TRUE(StepUntil(
            [&] {
                // Waits until the first enemy has entered, and the flag keeps the blow to one
                // although the condition runs at every step.
                if (!firstSunk && !Manager().EnemyUnits.empty()) {
                    Strike(Manager().PlayerCache.front(), Manager().EnemyUnits.begin()->second, 1000000);
                    firstSunk = true;
                }
                return Session().Finished();
            },
            200))
            << c.name;
        EXPECT_EQ(Manager().GameResult, GameResult::Win) << c.name;
        expectedErrors += c.errors;
    }
}

TEST_F(Flow, TheTimeLimitEndsTheBattleAtItsSecond) {
    for (bool winAfter : {true, false}) {
        session.reset();
        game = std::make_shared<GameData>();
        Fleet({1});
        // This enemy is never struck, so only the clock can end the battle; even the win leaves it
        // afloat.
        Config().scenario = {Command(1, 1, 0)};
        Config().countDownTime = 60;
        Config().isWinAfterCountDown = winAfter;
        Start();
        // 60 s are 600 frames, so one frame earlier the battle must still be running.
        ASSERT_TRUE(StepUntil([&] { return Now() == FrameAt(599); }, 700));
        EXPECT_FALSE(Session().Finished());
        ASSERT_TRUE(StepUntil([&] { return Session().Finished(); }, 5));
        EXPECT_EQ(Manager().FinishTime, FrameAt(600));
        EXPECT_EQ(Manager().GameResult, winAfter ? GameResult::Win : GameResult::Lose);
        EXPECT_EQ(Manager().EnemyUnits.size(), 1u);
    }
}

TEST_F(Flow, TheBossWarningHoldsTheClockAndSinkingTheBossWinsWithEscortsAfloat) {
    Fleet({1, 4});
    // One third of full health, to show the rounding in the record: 333333.3 millionths are
    // written as 333334.
    game->PlayerDeck[0]->Hp = 1;
    game->PlayerDeck[0]->MaxHp = 3;
    game->FriendIndex = 1;
    Config().scenario = {Command(1, 1, 1, 6, 0), Command(2, 2, 2, 6, 1)};
    Config().bossId = 2;
    Session().Assets.WarningCutInLength = FixedPoint(25) / FixedPoint(10);
    Start();
    ASSERT_TRUE(StepUntil([&] { return Manager().BossUnitId >= 0; }));
    // Battle time stands for the 2.5 s of the warning while steps go on.
    FixedPoint held = Now();
    Steps(25);
    EXPECT_EQ(Now(), held);
    Steps(1);
    EXPECT_EQ(Now(), held + LsManager::DeltaTime);

    // The boss is known by id before it enters, so both enemies must be in EnemyUnits before at()
    // looks it up.
    ASSERT_TRUE(StepUntil([&] { return Manager().EnemyUnits.size() == 2; }));
    UnitLogic* boss = Manager().EnemyUnits.at(Manager().BossUnitId);
    UnitLogic* ship = Manager().PlayerCache.front();
    ASSERT_EQ(ship->Status->ShipId, 1);
    Strike(ship, boss, 1000000);
    ASSERT_TRUE(Session().Finished());
    EXPECT_EQ(Manager().GameResult, GameResult::Win);
    EXPECT_EQ(Manager().EnemyUnits.size(), 1u);

    // The record has the killing blow and the kill, though the battle ended inside it.
    proto::BattleDetail detail = Manager().GenerateDetail(7);
    EXPECT_EQ(detail.stageid(), 7);
    EXPECT_TRUE(detail.isclear());
    EXPECT_FALSE(detail.isretreat());
    EXPECT_EQ(EntryValue(detail.shipkilled(), static_cast<int32_t>(ShipType::BB)), 1);
    // The blow had a power of 1000000, but only the 5000 health the boss had is counted.
    EXPECT_EQ(EntryValue(detail.shipdamage(), 1), 5000);
    EXPECT_EQ(EntryValue(detail.shiphpmap(), 1), 333334);
    ASSERT_TRUE(EntryValue(detail.shiphpmap(), -1)) << "the support ship is keyed -1";
    EXPECT_FALSE(EntryValue(detail.shiphpmap(), 4));
    EXPECT_EQ(EntryValue(detail.shiphpmap(), -1), 1000000);
    // Every table lists the ships in the order the battle holds them, so that they go out in that order.
    for (const auto* table : {&detail.shiphpmap(), &detail.shipskillmap(), &detail.shipdamage(), &detail.shipheal(),
                              &detail.shipdamagetaken()}) {
        std::vector<int32_t> keys;
        for (const proto::BattleDetail::Entry& entry : *table) {
            keys.push_back(entry.key());
        }
        // Sorting by key would put -1 first, so this tells the fleet's order from a sorted one.
        EXPECT_EQ(keys, (std::vector<int32_t>{1, -1}));
    }
}

TEST_F(Flow, ASunkShipHoldsTheClockForHerBrokenPictureAFifthOfASecondLater) {
    // The second ship keeps the battle going; with only one, her loss would end it and Steps would
    // stop.
    Fleet({1, 4});
    Config().scenario = {Command(1, 1, 0)};
    Session().Assets.BrokenCutInLength = FixedPoint(3) / FixedPoint(2);
    Start();
    ASSERT_TRUE(StepUntil([&] { return !Manager().EnemyUnits.empty(); }));
    UnitLogic* enemy = Manager().EnemyUnits.begin()->second;
    Strike(enemy, Manager().PlayerCache.front(), 1000000);
    FixedPoint sunk = Now();
    // The cut-in starts 0.2 s after the sinking, so two frames still pass before the clock stops.
    Steps(2);
    ASSERT_EQ(Now(), sunk + FrameAt(2));
    // Battle time stands for the 1.5 s of her cut-in while steps go on.
    Steps(15);
    EXPECT_EQ(Now(), sunk + FrameAt(2));
    Steps(1);
    EXPECT_EQ(Now(), sunk + FrameAt(3));
    EXPECT_FALSE(Session().Finished()) << "the battleship is still afloat";
}

TEST_F(Flow, QuittingIsARetreatAndLosingTheLastShipIsNot) {
    for (bool quit : {true, false}) {
        session.reset();
        game = std::make_shared<GameData>();
        Fleet({1});
        Config().scenario = {Command(1, 1, 0)};
        Start();
        Steps(5);
        if (quit) {
            GameManager::Finish(GameResult::Quit);
        } else {
            // Unlike quitting, which ends the battle at once, this order needs some steps to take
            // effect. When the last ship leaves this way the battle counts as lost, and isretreat
            // stays false.
            CommandCenter::SendRetreat(Manager().PlayerCache.front()->UnitId);
            ASSERT_TRUE(StepUntil([&] { return Session().Finished(); }, 20));
        }
        proto::BattleDetail detail = Manager().GenerateDetail(1);
        EXPECT_EQ(detail.isretreat(), quit);
        EXPECT_FALSE(detail.isclear());
        EXPECT_EQ(Manager().GameResult, quit ? GameResult::Quit : GameResult::Lose);
    }
}

TEST_F(Flow, AnEnemyEntersAfterTwoSecondsOfBattleTimeNotWhileTheClockIsHeld) {
    Fleet({1});
    Config().scenario = {Command(1, 1, 1)};
    Start();
    ASSERT_TRUE(StepUntil([&] { return !Manager().SpawningEnemies.empty(); }));
    FixedPoint spawned = Now();
    // Holds the clock for 5 s, which the 50 steps below use up. A delay counted in steps would let
    // the enemy in after 20 of them.
    LsManager::Skip(FixedPoint(5));
    Steps(50);
    EXPECT_TRUE(Manager().EnemyUnits.empty()) << "held time does not count";
    ASSERT_TRUE(StepUntil([&] { return !Manager().EnemyUnits.empty(); }));
    EXPECT_EQ(Now() - spawned, FrameAt(20));
    EXPECT_TRUE(Manager().SpawningEnemies.empty());
}

} // namespace
} // namespace zorvan
