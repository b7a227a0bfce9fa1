/*
 * Checks how a ship's strengthening nodes and skills are raised: which raises are refused, with
 * which code, and what an accepted one charges. The fixture adds the node, skill and cost rows to
 * the master database and logs in a new player; each test then raises through Attr or Skill and
 * compares the ship and coins that State reads back from the server. Grants and ship levels are
 * written straight into the server's state, so a test can meet one requirement at a time.
 */
#include "ServerFixture.h"
#include "platform/Database.h"
#include "protocol/player/ship.grpc.pb.h"
#include "server/content/MasterData.h"
#include "server/game/GameContext.h"
#include "server/game/Grants.h"
#include "server/game/ResultCode.h"
#include "server/store/StateDatabase.h"

#include <gtest/gtest.h>

#include <array>

namespace zorvan::testing_server {

namespace {

/// Ship 1 with nodes 11, 12, 14, 15 and 16 at positions 1, 2, 4, 5 and 6 (2 needs 1 at level 1, 4 needs 1 and 2 at
/// level 1, 5 needs position 3, which the layout lacks, 6 needs nothing),
/// her active skill 101 and a passive skill 104 that two points unlock. A node's first level costs 100 coins, its
/// second 200 coins and an FP; node 16's only level costs four things: 10 coins, 3 and 2 training materials of two
/// grades and an FP. A skill's level costs 50 coins.
void AddReinforcement(const std::filesystem::path& file) {
    // The file already holds the base tables, so it is opened for changes rather than created.
    Database db(file.string(), Database::Mode::ReadWrite);
    // Cost group 1 serves nodes 11, 12, 14 and 15, group 2 node 16 and group 3 both skills. The
    // second-level row of group 1 leaves its first item place at 0 and starts at the second, so a
    // reader must step over empty places instead of stopping there. The entry "x:3" has no numeric
    // node, which is what leaves position 3 out of the layout.
    db.Execute(R"sql(
ALTER TABLE Ship ADD COLUMN TemplateId INT;
ALTER TABLE Ship ADD COLUMN AttrPosition TEXT;
ALTER TABLE Ship ADD COLUMN ActiveSkillCost INT;
ALTER TABLE Ship ADD COLUMN PassiveSkill1Cost INT;
ALTER TABLE Ship ADD COLUMN PassiveSkill2Cost INT;
UPDATE Ship SET TemplateId = 1, AttrPosition = '11:1,12:2,x:3,14:4,15:5,16:6', PassiveSkill1 = 104, ActiveSkillCost = 3,
                PassiveSkill1Cost = 3 WHERE Id = 1;
CREATE TABLE ShipSkill (Id INTEGER PRIMARY KEY, RequirePoint INT, MaxLevel INT);
INSERT INTO ShipSkill VALUES (101, 0, 2), (104, 2, 10);
CREATE TABLE ShipStrength (Id INTEGER PRIMARY KEY, MaxLevel INT, CostGroupId INT);
INSERT INTO ShipStrength VALUES (11, 2, 1), (12, 2, 1), (14, 1, 1), (15, 1, 1), (16, 1, 2);
CREATE TABLE ShipStrengthMap (Id INTEGER PRIMARY KEY, TemplateId INT, Position INT, DepPosition TEXT, DepLevel INT);
INSERT INTO ShipStrengthMap VALUES (1, 1, 1, '', 0), (2, 1, 2, '1', 1), (4, 1, 4, '1,2', 1), (5, 1, 5, '3', 0),
                                   (6, 1, 6, '', 0);
CREATE TABLE ShipStrengthCost (Id INTEGER PRIMARY KEY, CostGroupId INT, Level INT, Item1 INT, Item1Num INT, Item2 INT,
                               Item2Num INT, Item3 INT, Item3Num INT, Item4 INT, Item4Num INT);
INSERT INTO ShipStrengthCost VALUES (1, 1, 1, 1201, 100, 0, 0, 0, 0, 0, 0), (2, 1, 2, 0, 0, 1201, 200, 1801, 1, 0, 0),
                                    (3, 3, 1, 1201, 50, 0, 0, 0, 0, 0, 0), (4, 3, 2, 1201, 50, 0, 0, 0, 0, 0, 0),
                                    (5, 2, 1, 1201, 10, 4201, 3, 4202, 2, 1801, 1);
INSERT INTO Item VALUES (4201, 1, 0), (4202, 1, 0);
)sql");
}

// The base SetUp has already started the server when the extra rows are written, so these tests
// need the server to take up master rows added after its start.
class ShipUpgradeTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        AddReinforcement(options.content / "ZorvanMasterData.db");
        session = NewPlayer();
    }

    // Returns 0 on success, else either a plain gRPC status or one of the game's ResultCode
    // values; both come through the same integer.
    int Attr(int32_t node, int32_t pos) {
        proto::UpgradeReq request;
        request.set_shipid(1);
        request.set_attrid(node);
        request.set_pos(pos);
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return proto::Ship::NewStub(channel)->UpgradeAttr(&context, request,
                                                                                              &reply);
                                        })
            .code;
    }

    // Sets only the skill id; node and position keep their default of 0.
    int Skill(int32_t skill) {
        proto::UpgradeReq request;
        request.set_shipid(1);
        request.set_skillid(skill);
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return proto::Ship::NewStub(channel)->UpgradeSkill(&context, request,
                                                                                               &reply);
                                        })
            .code;
    }

    /// Ship 1 as the start-up data gives her, and the coins held.
    std::pair<proto::ShipStatus, int32_t> State() {
        // A fresh fetch on each call, so the result shows what the server stored. If ship 1 were
        // not listed, an empty status would come back; the coins are read with at(), so the player
        // must hold an entry for item 1201.
        proto::InitData data = FetchStartData(session).reply;
        proto::ShipStatus ship;
        for (const proto::ShipStatus& owned : data.ships()) {
            if (owned.shipid() == 1) {
                ship = owned;
            }
        }
        return {ship, data.itemmap().at(1201)};
    }

    void SetShipLevel(int level) {
        // Writes the level alone and leaves the experience as it was, enough for rules that look
        // only at the level.
        server->Game().state.Transaction([&](Database& db) {
            DatabaseStatement raise = db.Prepare("UPDATE ships SET level = ? WHERE player_id = ? AND ship_id = 1");
            raise.Bind(1, int64_t{level}).Bind(2, session.playerId);
            raise.Step();
        });
    }

    Session session;
};

// A node that was never raised may have no entry, which counts as level 0.
int32_t LevelOf(const proto::ShipStatus& ship, int32_t node) {
    for (const auto& entry : ship.attrlevel()) {
        if (entry.key() == node) {
            return entry.value();
        }
    }
    return 0;
}

} // namespace

TEST_F(ShipUpgradeTest, NodesOpenByDependencyAndLevelAndChargeTheirCostRow) {
    auto [start, coins] = State();
    // The passive skill waits, locked, for its points.
    EXPECT_EQ(start.skilllevel().at(104), -1);
    EXPECT_EQ(start.skilllevel().at(101), 1);

    // Node 12 needs position 1 at level 1, and node 11 there is still at 0.
    EXPECT_EQ(Attr(12, 2), ResultCode::Ship_Attr_Dependency_Not_Satisfy);
    // Node 12 sits at position 2, so naming it with position 1 contradicts the layout and is an
    // invalid argument, not an unmet dependency.
    EXPECT_EQ(Attr(12, 1), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    EXPECT_EQ(Attr(11, 1), 0);
    auto [one, afterOne] = State();
    EXPECT_EQ(LevelOf(one, 11), 1);
    EXPECT_EQ(afterOne, coins - 100);
    // One raised node makes one point, short of the two that skill 104 requires.
    EXPECT_EQ(one.skilllevel().at(104), -1);

    // The second point unlocks the skill at level 0.
    EXPECT_EQ(Attr(12, 2), 0);
    EXPECT_EQ(State().first.skilllevel().at(104), 0);

    // Position 4 waits for ship level 20, then for nothing more: both its positions are at level 1.
    EXPECT_EQ(Attr(14, 4), ResultCode::Ship_Attr_Level_Not_Enough);
    SetShipLevel(20);
    EXPECT_EQ(Attr(14, 4), 0);
    // Node 14 has a top level of 1, so its second raise is refused for the level and not for its
    // cost.
    EXPECT_EQ(Attr(14, 4), ResultCode::Ship_Attr_Level_Max);

    // The second level takes an FP the player lacks: refused, and nothing is taken.
    int32_t before = State().second;
    EXPECT_EQ(Attr(11, 1), ResultCode::Item_Not_Enough);
    EXPECT_EQ(State().second, before);
    EXPECT_EQ(LevelOf(State().first, 11), 1);
    GameContext& game = server->Game();
    auto master = game.master.Current();
    // The snapshot is held in a local for the whole transaction, as Give works from a reference to
    // it.
    game.state.Transaction(
        [&](Database& db) { Grants::Give(db, *master, session.playerId, 2, 1801, 1, game.clock.Now()); });
    // The raise refused above now passes with only the FP added, which shows that the FP was what
    // it lacked.
    EXPECT_EQ(Attr(11, 1), 0);
    auto [two, afterTwo] = State();
    EXPECT_EQ(LevelOf(two, 11), 2);
    EXPECT_EQ(afterTwo, before - 200);
}

TEST_F(ShipUpgradeTest, ALevelOfFourItemsIsRefusedWhileAnyIsShortAndThenTakesEachOfThem) {
    SetShipLevel(20);
    GameContext& game = server->Game();
    auto master = game.master.Current();
    auto give = [&](int32_t item, int32_t num) {
        game.state.Transaction(
            [&](Database& db) { Grants::Give(db, *master, session.playerId, 2, item, num, game.clock.Now()); });
    };
    // The amounts come in the order of the four item places in node 16's cost row, so the expected
    // differences below are 10, 3, 2 and 1. An item missing from the map counts as 0.
    auto held = [&] {
        proto::InitData data = FetchStartData(session).reply;
        auto amount = [&](int32_t item) {
            auto found = data.itemmap().find(item);
            return found != data.itemmap().end() ? found->second : 0;
        };
        return std::array<int32_t, 4>{amount(1201), amount(4201), amount(4202), amount(1801)};
    };
    give(4201, 3);
    give(4202, 2);
    // Everything but the fourth, the FP.
    const std::array<int32_t, 4> before = held();
    EXPECT_EQ(Attr(16, 6), ResultCode::Item_Not_Enough);
    EXPECT_EQ(held(), before) << "nothing is taken from a level refused";
    EXPECT_EQ(LevelOf(State().first, 16), 0);

    give(1801, 1);
    const std::array<int32_t, 4> ready = held();
    EXPECT_EQ(Attr(16, 6), 0);
    // Compared with the amounts after the FP was given, not with those before the refusal, which
    // lack it.
    EXPECT_EQ(held(), (std::array<int32_t, 4>{ready[0] - 10, ready[1] - 3, ready[2] - 2, ready[3] - 1}));
    EXPECT_EQ(LevelOf(State().first, 16), 1);
}

TEST_F(ShipUpgradeTest, ADependencyOnAPositionTheLayoutLacksIsNeverMet) {
    SetShipLevel(20);
    const int32_t coins = State().second;
    // Position 5 asks for position 3 at level 0 only. A position that is absent must therefore
    // count as unmet rather than as one at level 0.
    EXPECT_EQ(Attr(15, 5), ResultCode::Ship_Attr_Dependency_Not_Satisfy);
    auto [after, left] = State();
    EXPECT_EQ(LevelOf(after, 15), 0);
    EXPECT_EQ(left, coins);
}

TEST_F(ShipUpgradeTest, ARaiseRepeatedUnderItsRequestIdIsAnsweredAgainAndChargedOnce) {
    SetShipLevel(20);
    const int32_t coins = State().second;
    // The id stays set, so the State calls in between carry it too; only a repeated raise is
    // answered from the earlier one.
    requestId = "node-1";
    ASSERT_EQ(Attr(11, 1), 0);
    EXPECT_EQ(Attr(11, 1), 0) << "the same raise, retried";
    EXPECT_EQ(LevelOf(State().first, 11), 1);
    EXPECT_EQ(State().second, coins - 100);
    requestId = "node-2";
    ASSERT_EQ(Attr(12, 2), 0);
    EXPECT_EQ(LevelOf(State().first, 12), 1) << "a new raise";
    EXPECT_EQ(State().second, coins - 200);

    // The id "node-2" was spent on a node raise, so a skill raise under it is refused before any
    // skill rule matters.
    EXPECT_EQ(Skill(101), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT)) << "an id belongs to its own call";
}

TEST_F(ShipUpgradeTest, SkillsRiseFromTheirLevelUntilTheirTop) {
    // Locked until the points reach it.
    EXPECT_EQ(Skill(104), ResultCode::Ship_Attr_Level_Not_Enough);
    EXPECT_EQ(Skill(999), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT));
    int32_t coins = State().second;
    // Skill 101 starts at level 1 with a top of 2, so one raise for 50 coins takes it there and
    // the next is refused without charge.
    EXPECT_EQ(Skill(101), 0);
    EXPECT_EQ(State().first.skilllevel().at(101), 2);
    EXPECT_EQ(State().second, coins - 50);
    EXPECT_EQ(Skill(101), ResultCode::Ship_Skill_Level_Max);
    EXPECT_EQ(State().second, coins - 50);
}

TEST_F(ShipUpgradeTest, ASkillRaiseRepeatedAfterItsAnswerWasLostIsAnsweredAgainAndPaidOnce) {
    int32_t coins = State().second;
    requestId = "raise-1";
    EXPECT_EQ(Skill(101), 0);
    EXPECT_EQ(Skill(101), 0) << "the repeat is answered as the raise was";
    EXPECT_EQ(State().first.skilllevel().at(101), 2);
    EXPECT_EQ(State().second, coins - 50);
    requestId = "raise-2";
    // With a new id the server judges the raise afresh and finds the skill at its top, where the
    // repeat under the old id was still answered with success.
    EXPECT_EQ(Skill(101), ResultCode::Ship_Skill_Level_Max) << "a new raise is a raise of its own";
}

} // namespace zorvan::testing_server
