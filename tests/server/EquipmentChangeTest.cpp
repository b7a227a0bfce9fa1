// Fitting equipment over a real channel: a piece goes only into a slot that takes its kind, whether it comes from
// the store, another slot of the ship or another ship.

#include "ServerFixture.h"
#include "platform/Database.h"
#include "protocol/player/equipment.grpc.pb.h"
#include "server/content/MasterData.h"
#include "server/game/GameContext.h"
#include "server/game/Inventory.h"
#include "server/store/StateDatabase.h"

#include <map>
#include <string>

namespace zorvan::testing_server {
namespace {

class EquipmentChange : public ServerTest {
public:
    // Ships 1 and 96 take guns (kind 1) in their first and third slot and anti-air pieces (kind 21) in their
    // second, and nothing in the others; 5001 is a gun and 5002 an anti-air piece, both for every ship type but
    // carriers. Each piece weighs 5 and a ship carries 10; reinforcement node 7 adds 1 to that a level, node 8 adds
    // hit points.
    void SetUp() override {
        Configure();
        {
            Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
            db.Execute(R"sql(
ALTER TABLE Ship ADD COLUMN EquipmentSlot1 INT;
ALTER TABLE Ship ADD COLUMN EquipmentSlot2 INT;
ALTER TABLE Ship ADD COLUMN EquipmentSlot3 INT;
UPDATE Ship SET EquipmentSlot1 = 2, EquipmentSlot2 = 2097152, EquipmentSlot3 = 2 WHERE Id IN (1, 96);
ALTER TABLE Equipment ADD COLUMN SlotType1 INT;
ALTER TABLE Equipment ADD COLUMN ShipType1 INT;
UPDATE Equipment SET SlotType1 = 1, ShipType1 = 126;
INSERT INTO Equipment VALUES (5002, 21, 126);
ALTER TABLE Ship ADD COLUMN WeightLimit INT;
UPDATE Ship SET WeightLimit = 10;
ALTER TABLE Equipment ADD COLUMN Weight INT;
UPDATE Equipment SET Weight = 5;
CREATE TABLE ShipStrength (Id INTEGER PRIMARY KEY, TargetAttr INT, Value INT, MaxLevel INT, CostGroupId INT);
INSERT INTO ShipStrength VALUES (7, 10, 1, 5, 1), (8, 1, 50, 3, 1);
)sql");
        }
        Start();
        session = NewPlayer();
        // Without the pieces a new player's ships come with, so that each case says all the ship wears.
        server->Game().state.Transaction([&](Database& db) {
            DatabaseStatement clear = db.Prepare("DELETE FROM equipment WHERE player_id = ?");
            clear.Bind(1, session.playerId);
            clear.Step();
        });
    }

    std::string Add(int32_t equipmentId, int32_t shipId = 0, int32_t pos = 0) {
        GameContext& game = server->Game();
        auto master = game.master.Current();
        std::string uuid;
        game.state.Transaction([&](Database& db) {
            uuid = Inventory::AddEquipment(db, *master, session.playerId, equipmentId, game.clock.Now(), shipId, pos)
                       .uuid();
        });
        return uuid;
    }

    /// Where each piece of the player is: its ship and slot, or {0, 0} in storage.
    std::map<std::string, std::pair<int32_t, int32_t>> Places() {
        std::map<std::string, std::pair<int32_t, int32_t>> places;
        server->Game().state.Transaction([&](Database& db) {
            for (const proto::EquipmentStatus& piece : Inventory::Equipment(db, session.playerId)) {
                places[piece.uuid()] = {piece.shipid(), piece.shipid() == 0 ? 0 : piece.pos()};
            }
        });
        return places;
    }

    int Change(int32_t ship, const std::map<std::string, int32_t>& changes) {
        proto::ChangeShipEquipmentReq request;
        request.set_targetship(ship);
        request.mutable_equipmentchange()->insert(changes.begin(), changes.end());
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return proto::Equipment::NewStub(channel)->ChangeEquipment(&context,
                                                                                                       request, &reply);
                                        })
            .code;
    }

    Session session;
};

TEST_F(EquipmentChange, APieceGoesOnlyIntoASlotThatTakesItsKind) {
    const std::string gun = Add(5001, 1, 0);
    const std::string antiAir = Add(5002);
    const std::string otherGun = Add(5001, 96, 0);
    const std::string spareAntiAir = Add(5002);
    const int refused = static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT);
    const auto before = Places();

    struct Case {
        const char* what;
        std::map<std::string, int32_t> changes;
    };
    const Case wrong[] = {
        {"an anti-air piece from storage into the gun slot", {{antiAir, 0}}},
        {"a swap within the ship that puts each piece in the other's slot", {{gun, 1}, {antiAir, 0}}},
        {"the gun moved to the anti-air slot", {{gun, 1}}},
        {"another ship's gun into the anti-air slot", {{otherGun, 1}}},
        {"a slot that takes nothing", {{spareAntiAir, 3}}},
        {"one right and one wrong", {{antiAir, 1}, {spareAntiAir, 0}}},
    };
    for (const Case& test : wrong) {
        EXPECT_EQ(Change(1, test.changes), refused) << test.what;
        EXPECT_EQ(Places(), before) << test.what << ": nothing moved";
    }

    ASSERT_EQ(Change(1, {{antiAir, 1}}), 0);
    EXPECT_EQ(Places()[antiAir], (std::pair<int32_t, int32_t>{1, 1}));
    // Another ship's gun into the gun slot: it leaves ship 96, and the gun it replaces goes to storage.
    ASSERT_EQ(Change(1, {{otherGun, 0}}), 0);
    auto after = Places();
    EXPECT_EQ(after[otherGun], (std::pair<int32_t, int32_t>{1, 0}));
    EXPECT_EQ(after[gun], (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_EQ(Change(1, {{otherGun, -1}}), 0) << "taking off needs no slot kind";
}

TEST_F(EquipmentChange, TheFittedPiecesStayWithinWhatTheShipCarries) {
    const std::string gun = Add(5001, 1, 0);
    const std::string antiAir = Add(5002, 1, 1);
    const std::string spareGun = Add(5001);
    const int tooHeavy = static_cast<int>(grpc::StatusCode::FAILED_PRECONDITION);
    EXPECT_EQ(Change(1, {{spareGun, 2}}), tooHeavy) << "15 of 10";
    EXPECT_EQ(Places()[spareGun], (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_EQ(Change(1, {{gun, -1}, {spareGun, 2}}), 0) << "one piece for another: 10 of 10";

    auto reinforce = [&](int32_t node, int32_t level) {
        server->Game().state.Transaction([&](Database& db) {
            DatabaseStatement add = db.Prepare(
                "INSERT OR REPLACE INTO ship_attrs (player_id, ship_id, node_id, level, seq) VALUES (?, 1, ?, ?, ?)");
            add.Bind(1, session.playerId).Bind(2, int64_t{node}).Bind(3, int64_t{level}).Bind(4, int64_t{node});
            add.Step();
        });
    };
    reinforce(8, 3);
    reinforce(7, 4);
    EXPECT_EQ(Change(1, {{gun, 0}}), tooHeavy) << "15 of 14: hit points carry nothing";
    reinforce(7, 5);
    EXPECT_EQ(Change(1, {{gun, 0}}), 0) << "15 of 15";

    // A ship past her limit (here her reinforcement is gone) may still move pieces about and be lightened.
    server->Game().state.Transaction([&](Database& db) {
        DatabaseStatement clear = db.Prepare("DELETE FROM ship_attrs WHERE player_id = ?");
        clear.Bind(1, session.playerId);
        clear.Step();
    });
    EXPECT_EQ(Change(1, {{gun, 2}, {spareGun, 0}}), 0) << "a swap adds no weight";
    EXPECT_EQ(Change(1, {{antiAir, -1}}), 0);
}

} // namespace
} // namespace zorvan::testing_server
