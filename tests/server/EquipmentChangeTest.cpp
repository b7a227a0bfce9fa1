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
    // Ships 1 and 96 take guns (kind 1) in their first slot and anti-air pieces (kind 21) in their second, and
    // nothing in the others; 5001 is a gun and 5002 an anti-air piece, both for every ship type but carriers.
    void SetUp() override {
        Configure();
        {
            Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::Create);
            db.Execute(R"sql(
ALTER TABLE Ship ADD COLUMN EquipmentSlot1 INT;
ALTER TABLE Ship ADD COLUMN EquipmentSlot2 INT;
UPDATE Ship SET EquipmentSlot1 = 2, EquipmentSlot2 = 2097152 WHERE Id IN (1, 96);
ALTER TABLE Equipment ADD COLUMN SlotType1 INT;
ALTER TABLE Equipment ADD COLUMN ShipType1 INT;
UPDATE Equipment SET SlotType1 = 1, ShipType1 = 126;
INSERT INTO Equipment VALUES (5002, 21, 126);
)sql");
        }
        Start();
        session = NewPlayer();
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
        {"a slot that takes nothing", {{spareAntiAir, 2}}},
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

} // namespace
} // namespace zorvan::testing_server
