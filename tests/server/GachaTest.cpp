// The gacha draw: its price as the client takes it, the pulls, the refusals, and a draw sent again after its
// answer was lost.

#include "ServerFixture.h"
#include "platform/Database.h"
#include "server/base/Faults.h"
#include "server/game/GameContext.h"
#include "server/game/ResultCode.h"
#include "server/store/StateDatabase.h"

#include <future>
#include <set>

namespace zorvan::testing_server {
namespace {

/// Gachas 1 (ship 203 alone, 8 paid diamonds), 2 (equipment 5001, 100 coins), 3 (an empty pool), 4 (its period
/// over) and 5 (ship 7 alone, 1 free diamond), with the exchange point and the materials of duplicate ships.
void AddGachas(const std::filesystem::path& file) {
    Database db(file.string(), Database::Mode::Create);
    db.Execute(R"sql(
INSERT INTO Item VALUES (1901, 1, 0), (4201, 1, 0), (4202, 1, 0), (4203, 1, 0), (4204, 1, 0);
CREATE TABLE Build (Id INTEGER PRIMARY KEY, IsAvailable INT, GachaType INT, GachaTableId INT, CoinId INT,
                    CoinValue INT, StartTime TEXT, EndTime TEXT);
INSERT INTO Build VALUES (1, 1, 1, 1, 1001, 8, '', ''), (2, 1, 5, 2, 1201, 100, '', ''), (3, 1, 2, 9, 0, 0, '', ''),
                         (4, 1, 3, 1, 0, 0, '2020/01/01 00:00:00', '2020/02/01 00:00:00'), (5, 1, 4, 5, 1003, 1, '', '');
CREATE TABLE ShipBuild (Id INTEGER PRIMARY KEY, GachaTableId INT, ShipId INT, Weight REAL, ExhibitId INT);
INSERT INTO ShipBuild VALUES (1, 1, 203, 1.0, 1), (2, 5, 7, 1.0, 1);
CREATE TABLE EquipmentBuild (Id INTEGER PRIMARY KEY, GachaTableId INT, EquipmentId INT, ExhibitId INT);
INSERT INTO EquipmentBuild VALUES (1, 2, 5001, 1);
)sql");
}

class Gacha : public ServerTest {
public:
    void SetUp() override {
        ServerTest::SetUp();
        server.reset();
        AddGachas(options.content / "ZorvanMasterData.db");
        Start();
    }

    Answer<proto::GachaResultResp> Draw(const Session& session, int32_t gacha, int32_t times,
                                        const std::string& requestId = "") {
        proto::GachaReq request;
        request.set_gachaid(gacha);
        request.set_times(times);
        return Run<proto::GachaResultResp>(&session, [&](grpc::ClientContext& context, proto::GachaResultResp& reply) {
            if (!requestId.empty()) {
                context.AddMetadata("requestid", requestId);
            }
            return proto::Gacha::NewStub(channel)->LootMany(&context, request, &reply);
        });
    }

    void SetItem(const Session& session, int32_t item, int32_t amount) {
        server->Game().state.Transaction([&](Database& db) {
            DatabaseStatement set =
                db.Prepare("INSERT OR REPLACE INTO items (player_id, item_id, amount) VALUES (?, ?, ?)");
            set.Bind(1, session.playerId).Bind(2, int64_t{item}).Bind(3, int64_t{amount});
            set.Step();
        });
    }

    int32_t Item(const Session& session, int32_t item) {
        return server->Game().state.Transaction([&](Database& db) {
            DatabaseStatement read = db.Prepare("SELECT amount FROM items WHERE player_id = ? AND item_id = ?");
            read.Bind(1, session.playerId).Bind(2, int64_t{item});
            return read.Step() ? static_cast<int32_t>(read.Int64(0)) : 0;
        });
    }
};

TEST_F(Gacha, SpendsFreeDiamondsFirstAndTurnsAnOwnedShipIntoHerMaterial) {
    Session session = NewPlayer();
    SetItem(session, 1001, 3);
    SetItem(session, 1003, 5);
    Answer<proto::GachaResultResp> draw = Draw(session, 1, 1);
    ASSERT_EQ(draw.code, 0);
    EXPECT_EQ(Item(session, 1003), 0);
    EXPECT_EQ(Item(session, 1001), 0);
    // Ship 203 is a starter, so she arrives as the material of a rarity 5; the draw's exchange point follows.
    ASSERT_EQ(draw.reply.items_size(), 2);
    const proto::ItemEntity& ship = draw.reply.items(0);
    EXPECT_EQ(ship.type(), 5);
    EXPECT_EQ(ship.id(), 203);
    EXPECT_EQ(ship.num(), 1);
    EXPECT_EQ(ship.shipitemid(), 4204);
    EXPECT_FALSE(ship.has_shipstatus());
    EXPECT_EQ(draw.reply.items(1).id(), 1901);
    EXPECT_EQ(draw.reply.items(1).num(), 1);
    EXPECT_EQ(Item(session, 4204), 1);
}

TEST_F(Gacha, ANewShipComesWithHerStatusAndAPieceOfEquipmentAsItself) {
    Session session = NewPlayer();
    Answer<proto::GachaResultResp> ships = Draw(session, 5, 2);
    ASSERT_EQ(ships.code, 0);
    // The first pull is new, the second a duplicate of the first.
    ASSERT_GE(ships.reply.items_size(), 3);
    EXPECT_EQ(ships.reply.items(0).type(), 5);
    EXPECT_EQ(ships.reply.items(0).shipstatus().shipid(), 7);
    EXPECT_EQ(ships.reply.items(0).shipitemid(), 0);
    EXPECT_EQ(ships.reply.items(1).shipitemid(), 4201);
    EXPECT_EQ(Item(session, 1003), 298);

    Answer<proto::GachaResultResp> pieces = Draw(session, 2, 3);
    ASSERT_EQ(pieces.code, 0);
    ASSERT_EQ(pieces.reply.items_size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces.reply.items(i).type(), 1);
        EXPECT_EQ(pieces.reply.items(i).id(), 5001);
        EXPECT_FALSE(pieces.reply.items(i).equipmentstatus().uuid().empty());
        EXPECT_EQ(pieces.reply.items(i).equipmentstatus().lv(), 0) << "no experience yet, so level 0";
    }
    EXPECT_EQ(Item(session, 1201), 5000 - 300);
}

TEST_F(Gacha, RefusesWhatCannotBeDrawnAndTakesNothing) {
    Session session = NewPlayer();
    SetItem(session, 1001, 7);
    SetItem(session, 1003, 0);
    struct Case {
        int32_t gacha;
        int32_t times;
        int code;
    };
    for (Case refused :
         {Case{1, 1, ResultCode::Gacha_Resource_Not_Enough}, Case{99, 1, ResultCode::Gacha_Not_Available},
          Case{4, 1, ResultCode::Gacha_Not_Available}, Case{3, 1, ResultCode::Gacha_Table_Invalid},
          Case{2, 0, static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT)},
          Case{2, 11, static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT)}}) {
        EXPECT_EQ(Draw(session, refused.gacha, refused.times).code, refused.code) << "gacha " << refused.gacha;
    }
    EXPECT_EQ(Item(session, 1001), 7);
    EXPECT_EQ(Item(session, 1201), 5000);
}

TEST_F(Gacha, TheTutorialsGuidedEquipmentDrawBringsWhatItsShipTakesInHerThirdSlot) {
    // Ship 1's third slot takes anti-air guns only: pieces 5002 and 5004 of the four in the pool, and of those the
    // rarer 5002, which the equipment list then shows first.
    server.reset();
    {
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
        db.Execute(R"sql(
ALTER TABLE Ship ADD COLUMN EquipmentSlot3 INT;
UPDATE Ship SET EquipmentSlot3 = 2097152 WHERE Id = 1;
ALTER TABLE Equipment ADD COLUMN SlotType1 INT;
ALTER TABLE Equipment ADD COLUMN ShipType1 INT;
ALTER TABLE Equipment ADD COLUMN Rarity INT;
UPDATE Equipment SET SlotType1 = 1, ShipType1 = 126, Rarity = 1;
INSERT INTO Equipment VALUES (5002, 21, 126, 4), (5003, 21, 64, 5), (5004, 21, 126, 2);
INSERT INTO EquipmentBuild VALUES (2, 2, 5002, 0), (3, 2, 5003, 0), (4, 2, 5004, 0);
)sql");
    }
    Start();
    server->Game().options.drawSeed = 3;
    auto drawn = [&](const Session& session, int32_t times) {
        std::set<int32_t> pieces;
        Answer<proto::GachaResultResp> draw = Draw(session, 2, times);
        EXPECT_EQ(draw.code, 0);
        for (const proto::ItemEntity& item : draw.reply.items()) {
            if (item.type() == 1) {
                pieces.insert(item.id());
            }
        }
        return pieces;
    };
    // What one pull from the whole pool brings with this seed, for a player past the tutorial.
    const std::set<int32_t> ordinary = drawn(NewPlayer(), 1);
    ASSERT_NE(ordinary, std::set<int32_t>{5002});

    Session many = NewPlayer();
    SetTutorialPhase(many, 8);
    step = "10";
    EXPECT_GT(drawn(many, 10).size(), 1u) << "the tutorial's draw is one pull; ten draw from the whole pool";

    Session guided = NewPlayer();
    SetTutorialPhase(guided, 8);
    EXPECT_EQ(drawn(guided, 1), std::set<int32_t>{5002}) << "5003 goes on carriers only, 5004 is less rare";
    EXPECT_EQ(FetchStartData(guided).reply.tutorialstep(), 10);
    EXPECT_EQ(drawn(guided, 1), ordinary) << "the guided draw was made: the header alone brings no second one";
    step.reset();
    EXPECT_EQ(drawn(guided, 1), ordinary) << "later draws draw from the whole pool";

    // The header names the guided draw, but only the stored phase just before it makes a draw the guided one.
    step = "10";
    for (int32_t phase : {0, 3, 7, 10, 12}) {
        Session early = NewPlayer();
        SetTutorialPhase(early, phase);
        EXPECT_EQ(drawn(early, 1), ordinary) << "stored phase " << phase;
    }
    EXPECT_EQ(drawn(NewPlayer(), 1), ordinary) << "after the tutorial";
    step.reset();
}

TEST_F(Gacha, TheTutorialsGuidedEquipmentDrawIsFreeOnceAndOnlyThere) {
    // The phase stored before the guided draw, and the step the draw reports.
    struct Case {
        int32_t phase;
        int32_t gacha;
        int32_t times;
        int32_t item;
        int32_t paid;
    };
    for (Case draw : {Case{8, 2, 1, 1201, 0}, Case{9, 2, 1, 1201, 0}, Case{9, 2, 10, 1201, 1000},
                      Case{3, 2, 1, 1201, 100}, Case{9, 5, 1, 1003, 1}}) {
        Session session = NewPlayer();
        SetTutorialPhase(session, draw.phase);
        int32_t before = Item(session, draw.item);
        step = "10";
        ASSERT_EQ(Draw(session, draw.gacha, draw.times).code, 0);
        EXPECT_EQ(before - Item(session, draw.item), draw.paid)
            << "gacha " << draw.gacha << " x" << draw.times << " at phase " << draw.phase;
        if (draw.paid == 0) {
            // The draw moved the phase on: another one with the same step is paid.
            ASSERT_EQ(Draw(session, draw.gacha, 1).code, 0);
            EXPECT_EQ(before - Item(session, draw.item), 100);
        }
        step.reset();
    }
}

TEST_F(Gacha, ADrawWhoseAnswerWasLostIsAnsweredAgainWithoutPayingTwice) {
    Session session = NewPlayer();
    server->Game().faults.Set("Gacha.LootMany", Fault{Fault::Kind::Cut});
    EXPECT_EQ(Draw(session, 2, 1, "d1").code, static_cast<int>(grpc::StatusCode::CANCELLED));
    server->Game().faults.Clear();
    EXPECT_EQ(Item(session, 1201), 4900);

    Answer<proto::GachaResultResp> again = Draw(session, 2, 1, "d1");
    ASSERT_EQ(again.code, 0);
    EXPECT_EQ(Item(session, 1201), 4900) << "the repeated request pays nothing";
    ASSERT_EQ(again.reply.items_size(), 2);
    const std::string piece = again.reply.items(0).equipmentstatus().uuid();

    // The same draw under a new id, or under none, is a new draw.
    Answer<proto::GachaResultResp> next = Draw(session, 2, 1, "d2");
    ASSERT_EQ(next.code, 0);
    EXPECT_NE(next.reply.items(0).equipmentstatus().uuid(), piece);
    ASSERT_EQ(Draw(session, 2, 1).code, 0);
    ASSERT_EQ(Draw(session, 2, 1).code, 0);
    EXPECT_EQ(Item(session, 1201), 4600);
}

TEST_F(Gacha, DrawsInFlightAtOnceAreEachChargedUnlessTheyRepeatOne) {
    // Six alike draws at once: each its own, until the coins run out; six repeats of one draw: one charge, one
    // answer for all.
    auto together = [&](const Session& session, auto idOf) {
        std::vector<std::future<Answer<proto::GachaResultResp>>> draws;
        for (int i = 0; i < 6; ++i) {
            draws.push_back(std::async(std::launch::async, [&, i] { return Draw(session, 2, 1, idOf(i)); }));
        }
        std::vector<Answer<proto::GachaResultResp>> answers;
        for (auto& draw : draws) {
            answers.push_back(draw.get());
        }
        return answers;
    };
    Session alike = NewPlayer();
    SetItem(alike, 1201, 450);
    int drawn = 0;
    std::set<std::string> pieces;
    for (const auto& answer : together(alike, [](int i) { return "alike" + std::to_string(i); })) {
        if (answer.code == 0) {
            ++drawn;
            pieces.insert(answer.reply.items(0).equipmentstatus().uuid());
        } else {
            EXPECT_EQ(answer.code, ResultCode::Gacha_Resource_Not_Enough);
        }
    }
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(pieces.size(), 4u);
    EXPECT_EQ(Item(alike, 1201), 50);
    EXPECT_EQ(Item(alike, 1901), 4) << "every answered draw holds what it says";

    Session repeated = NewPlayer("別の提督");
    std::set<std::string> answers;
    for (const auto& answer : together(repeated, [](int) { return std::string("one"); })) {
        ASSERT_EQ(answer.code, 0);
        answers.insert(answer.reply.SerializeAsString());
    }
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Item(repeated, 1201), 4900);
}

} // namespace
} // namespace zorvan::testing_server
