// Expedition tasks over a real channel: starting, the refusals, collecting items and experience, calling back.

#include "ServerFixture.h"
#include "platform/Database.h"
#include "protocol/player/equipment.grpc.pb.h"
#include "protocol/player/expedition.grpc.pb.h"
#include "protocol/player/mail.grpc.pb.h"
#include "protocol/player/ship.grpc.pb.h"
#include "server/store/StateDatabase.h"

#include <fmt/format.h>
#include <google/protobuf/util/message_differencer.h>

#include <limits>

namespace zorvan::testing_server {
namespace {

// Starts, collects and calls back expedition tasks through the gRPC service and checks both the
// status code and what the next login shows. SetUp writes the tasks, drops, conditions and
// experience steps into the content database before the server comes up. Call sends one of the
// three requests for a player; Fleet and Coins then read the result from the login data. Time
// passes by moving the server clock's offset, and a repeated requestId turns a second call into a
// retry of the first.
constexpr int32_t Open = 103;   ///< the fleet of harbor 3, open from the start
constexpr int32_t Locked = 104; ///< harbor 4 waits for lane 1001
constexpr int32_t Other = 106;  ///< harbor 6, open too

class Expeditions : public ServerTest {
protected:
    void SetUp() override {
        Configure();
        // Harbor 3's tasks take 30 and 60 minutes, the second for two destroyers; harbor 6 opens as well.
        Database db((options.content / "ZorvanMasterData.db").string(), Database::Mode::ReadWrite);
        // The order of the statements matters. Task 5 is inserted first so that the update of
        // every row also gives it 30 minutes, 40 experience and drop 7; task 2 gets its 60 minutes
        // and its condition last, or that update would reset them. Drop 7 pays 300 of item 1201,
        // the number the cases below count on.
        db.Execute(R"sql(
ALTER TABLE Expedition ADD COLUMN Time INT;
ALTER TABLE Expedition ADD COLUMN ConditionId INT;
ALTER TABLE Expedition ADD COLUMN BaseExp INT;
ALTER TABLE Expedition ADD COLUMN BaseDropId INT;
INSERT INTO Expedition (Id, HarborId, DependentBattleId, IsAvailable) VALUES (5, 6, 0, 1);
UPDATE Expedition SET Time = 30, ConditionId = 0, BaseExp = 40, BaseDropId = 7;
UPDATE Expedition SET Time = 60, ConditionId = 1 WHERE Id = 2;
CREATE TABLE ItemDrop (Id INTEGER PRIMARY KEY, DropId INT, ItemType INT, ItemId INT, ChanceS INT, NumS INT,
                       ChanceA INT, NumA INT, ChanceB INT, NumB INT);
INSERT INTO ItemDrop VALUES (1, 7, 2, 1201, 1000, 300, 1000, 1, 1000, 1), (2, 8, 2, 1401, 1000, 5, 0, 0, 0, 0);
CREATE TABLE Condition (Id INTEGER PRIMARY KEY, GroupId INT, PositionType INT, FilterType INT, FilterValue INT,
                        LimitType INT, LimitValue INT, Operator INT);
INSERT INTO Condition VALUES (1, 1, 0, 1, 1, 1, 2, 0);
CREATE TABLE ShipExp (Id INTEGER PRIMARY KEY, Level INT, StartExp INT, EndExp INT);
INSERT INTO ShipExp VALUES (1, 1, 0, 100), (2, 2, 100, 300);
)sql");
        Start();
    }

    // Sends the request that which names and returns its status code. The cases collect and call
    // back with task 0 and no ships, so the server has to find the task by the fleet id. paid is
    // filled by Complete alone and is overwritten even when the call fails.
    int Call(const Session& session, int32_t deckId, int32_t task, std::vector<int32_t> ships, int which,
             proto::ExpeditionCompleteResp* paid = nullptr) {
        proto::ExpeditionReq request;
        request.set_deckid(deckId);
        request.set_expeditionid(task);
        // A fleet goes out as eight slots with 0 for an empty one: {1, 96} becomes 1, 96, 0, 0, 0,
        // 0, 0, 0. An empty list stays empty, which is how the case without a fleet is sent.
        ships.resize(ships.empty() ? 0 : 8, 0);
        for (int32_t ship : ships) {
            request.add_shipids(ship);
            request.add_shipattributes();
        }
        auto stub = proto::Expedition::NewStub(channel);
        if (which == Complete) {
            Answer<proto::ExpeditionCompleteResp> answer = Run<proto::ExpeditionCompleteResp>(
                &session, [&](grpc::ClientContext& context, proto::ExpeditionCompleteResp& reply) {
                    return stub->Complete(&context, request, &reply);
                });
            if (paid != nullptr) {
                *paid = answer.reply;
            }
            return answer.code;
        }
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            // Complete has returned above, so whatever isn't Begin
                                            // here is Retire.
                                            return which == Begin ? stub->Start(&context, request, &reply)
                                                                  : stub->Retire(&context, request, &reply);
                                        })
            .code;
    }
    enum { Begin, Retire, Complete };

    // The pointer leads into data, so the caller has to keep that message in a variable while
    // using it. Null means the login data names no such fleet, as for a harbor still locked.
    const proto::DeckInfo* Fleet(const proto::InitData& data, int32_t deckId) {
        for (const proto::DeckInfo& deck : data.deckstatus()) {
            if (deck.deckid() == deckId) {
                return &deck;
            }
        }
        return nullptr;
    }

    int32_t Coins(const proto::InitData& data) {
        auto found = data.itemmap().find(1201);
        return found != data.itemmap().end() ? found->second : 0;
    }
};

TEST_F(Expeditions, ATaskRunsItsTimeThenPaysItsItemsAndExperienceOnce) {
    // From noon in Japan, so that the half hour below never begins a new day, whose login bonus pays coins too.
    const int64_t noon = 12 * 3600 - (server->Game().clock.Now() + 9 * 3600) % 86400;
    // Adding nine hours gives Japan's time of day, and the offset is what separates it from noon.
    // At 15:00 in Japan that is 43200 - 54000 = -10800, so the clock goes back three hours; at
    // 09:00 it goes forward three.
    server->Game().clock.SetOffset(noon);
    Session session = NewPlayer();
    Answer<proto::InitData> before = FetchStartData(session);
    ASSERT_NE(Fleet(before.reply, Open), nullptr) << "an open harbor's fleet comes at login, though never used";
    EXPECT_EQ(Fleet(before.reply, Locked), nullptr);

    ASSERT_EQ(Call(session, Open, 1, {1, 96}, Begin), 0);
    EXPECT_EQ(Call(session, Open, 0, {}, Complete), 9001) << "not back yet";
    // The offset replaces the earlier one instead of adding to it, so noon is part of the sum
    // again.
    server->Game().clock.SetOffset(noon + 30 * 60);
    proto::ExpeditionCompleteResp paid;
    ASSERT_EQ(Call(session, Open, 0, {}, Complete, &paid), 0);
    ASSERT_EQ(paid.items_size(), 1);
    EXPECT_EQ(paid.items(0).id(), 1201);
    EXPECT_EQ(paid.items(0).num(), 300);
    ASSERT_EQ(paid.status_size(), 2);
    EXPECT_EQ(paid.status(0).shipid(), 1);
    EXPECT_EQ(paid.status(0).exp(), 40);
    EXPECT_EQ(Call(session, Open, 0, {}, Complete), 9002) << "paid once";

    Answer<proto::InitData> after = FetchStartData(session);
    const proto::DeckInfo* fleet = Fleet(after.reply, Open);
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->taskid(), 0);
    EXPECT_EQ(fleet->unlocktime(), 0);
    EXPECT_EQ(fleet->shipids(1), 96) << "the fleet stays for the next task";
    // The difference is exactly the task's 300 because both logins fall on the same day, so no
    // second login bonus comes between them.
    EXPECT_EQ(Coins(after.reply), Coins(before.reply) + 300);
}

TEST_F(Expeditions, CoinsThePlayerCannotHoldWaitInThePresentBox) {
    const int64_t noon = 12 * 3600 - (server->Game().clock.Now() + 9 * 3600) % 86400;
    server->Game().clock.SetOffset(noon);
    Session session = NewPlayer();
    // The day's first login comes before the amount is set, so that its bonus can't disturb the
    // 999999 written below.
    FetchStartData(session);
    server->Game().state.Transaction([&](Database& db) {
        DatabaseStatement full =
            db.Prepare("INSERT OR REPLACE INTO items (player_id, item_id, amount) VALUES (?, 1201, 999999)");
        full.Bind(1, session.playerId);
        full.Step();
    });
    ASSERT_EQ(Call(session, Open, 1, {1, 96}, Begin), 0);
    server->Game().clock.SetOffset(noon + 30 * 60);
    proto::ExpeditionCompleteResp paid;
    ASSERT_EQ(Call(session, Open, 0, {}, Complete, &paid), 0);
    EXPECT_EQ(paid.items_size(), 0) << "nothing was given now, so nothing is named";
    EXPECT_EQ(Coins(FetchStartData(session).reply), 999999);

    auto mail = proto::Mail::NewStub(channel);
    Answer<proto::MailResp> box =
        Run<proto::MailResp>(&session, [&](grpc::ClientContext& context, proto::MailResp& reply) {
            return mail->AllMail(&context, proto::EmptyMessage(), &reply);
        });
    ASSERT_EQ(box.code, 0);
    int kept = 0;
    // The box may hold other mail, so just the messages with a single item of 300 coins are
    // counted. A count of one also shows that the reward wasn't posted twice.
    for (const proto::MailInfo& info : box.reply.mailinfo()) {
        if (info.mailitem_size() == 1 && info.mailitem(0).id() == 1201 && info.mailitem(0).num() == 300) {
            ++kept;
            EXPECT_NE(info.description().find("遠征"), std::string::npos) << info.description();
        }
    }
    EXPECT_EQ(kept, 1) << "the task's coins wait in the box";
}

TEST_F(Expeditions, StartsAreRefusedForTheirCause) {
    Session session = NewPlayer();
    ASSERT_EQ(FetchStartData(session).code, 0);
    ASSERT_EQ(Call(session, Open, 1, {165}, Begin), 0);
    struct Case {
        const char* what;
        int32_t deckId;
        int32_t task;
        std::vector<int32_t> ships;
        int code;
    };
    // The task started above keeps harbor 3 busy and ship 165 away. The busy harbor is asked with
    // ship 1, which is at home, and ship 165 is sent from harbor 6, which is free, so the two
    // causes stay apart. The last fleet id is the lowest int32, where subtracting anything to get
    // a harbor number would overflow.
    const Case cases[] = {
        {"a harbor whose lane is not cleared", Locked, 3, {1}, 9004},
        {"a task of another harbor", Open, 3, {1}, 9002},
        {"a harbor whose task runs", Open, 1, {1}, 9001},
        {"a ship away on another harbor's task", Other, 5, {165}, 9003},
        {"a ship the player does not own", Other, 5, {7}, 3},
        {"no fleet", Other, 5, {}, 3},
        {"a fleet id far below any expedition fleet's", std::numeric_limits<int32_t>::min(), 1, {1}, 9002},
    };
    // All cases share one player, so a refused start must leave no fleet, task or ship changed for
    // the next one.
    for (const Case& entry : cases) {
        EXPECT_EQ(Call(session, entry.deckId, entry.task, entry.ships, Begin), entry.code) << entry.what;
    }
}

TEST_F(Expeditions, AStartRepeatedAfterItsAnswerWasLostIsAnsweredAgain) {
    Session session = NewPlayer();
    ASSERT_EQ(FetchStartData(session).code, 0);
    // The same id makes the second start a retry: it gets the first one's 0, not the 9001 that a
    // running task brings.
    requestId = "start-1";
    ASSERT_EQ(Call(session, Open, 1, {165}, Begin), 0);
    EXPECT_EQ(Call(session, Open, 1, {165}, Begin), 0) << "the same start, retried";
    requestId = "start-2";
    EXPECT_EQ(Call(session, Open, 1, {165}, Begin), 9001) << "another start while the task runs";
    // The next two calls must count as separate ones, so they carry no id; as a retry, the second
    // would be answered 0 instead of 9002.
    requestId.clear();
    EXPECT_EQ(Call(session, Open, 0, {}, Retire), 0);
    EXPECT_EQ(Call(session, Open, 0, {}, Retire), 9002) << "one task ran, and it is called back";
}

TEST_F(Expeditions, ACallBackOrACollectionRepeatedAfterItsAnswerWasLostIsAnsweredAgainAndPaysOnce) {
    const int64_t noon = 12 * 3600 - (server->Game().clock.Now() + 9 * 3600) % 86400;
    server->Game().clock.SetOffset(noon);
    Session session = NewPlayer();
    ASSERT_EQ(FetchStartData(session).code, 0);
    ASSERT_EQ(Call(session, Open, 1, {165}, Begin), 0);
    requestId = "retire-1";
    ASSERT_EQ(Call(session, Open, 0, {}, Retire), 0);
    EXPECT_EQ(Call(session, Open, 0, {}, Retire), 0) << "the same call-back, retried";

    requestId = "start-1";
    ASSERT_EQ(Call(session, Open, 1, {1, 96}, Begin), 0);
    server->Game().clock.SetOffset(noon + 30 * 60);
    const int32_t coins = Coins(FetchStartData(session).reply);
    requestId = "complete-1";
    proto::ExpeditionCompleteResp paid;
    ASSERT_EQ(Call(session, Open, 0, {}, Complete, &paid), 0);
    proto::ExpeditionCompleteResp again;
    ASSERT_EQ(Call(session, Open, 0, {}, Complete, &again), 0) << "the same collection, retried";
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(again, paid));
    EXPECT_EQ(Coins(FetchStartData(session).reply), coins + 300) << "paid once";
    requestId = "complete-2";
    EXPECT_EQ(Call(session, Open, 0, {}, Complete), 9002) << "another collection finds nothing";
    // The id was used for Complete, so Retire rejects it. No task runs at this point, so 9002 here
    // would mean that the id wasn't looked at.
    requestId = "complete-1";
    EXPECT_EQ(Call(session, Open, 0, {}, Retire), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT))
        << "an id belongs to its own call";
}

TEST_F(Expeditions, AShipAwayOnATaskIsNeitherReinforcedNorRefittedUntilItIsBack) {
    Session session = NewPlayer();
    ASSERT_EQ(FetchStartData(session).code, 0);
    // The request names no node. For a ship at home that alone is INVALID_ARGUMENT, so
    // FAILED_PRECONDITION shows that the server looks at the ship's absence first.
    auto reinforce = [&] {
        proto::UpgradeReq request;
        request.set_shipid(165);
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return proto::Ship::NewStub(channel)->UpgradeAttr(&context, request,
                                                                                              &reply);
                                        })
            .code;
    };
    // No changes are listed, so for a ship at home the call succeeds and changes nothing.
    auto refit = [&] {
        proto::ChangeShipEquipmentReq request;
        request.set_targetship(165);
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return proto::Equipment::NewStub(channel)->ChangeEquipment(&context,
                                                                                                       request, &reply);
                                        })
            .code;
    };
    const int away = static_cast<int>(grpc::StatusCode::FAILED_PRECONDITION);
    ASSERT_EQ(Call(session, Open, 1, {165}, Begin), 0);
    EXPECT_EQ(reinforce(), away);
    EXPECT_EQ(refit(), away);
    server->Game().clock.SetOffset(30 * 60);
    EXPECT_EQ(reinforce(), away) << "back in harbor, but not yet collected";
    ASSERT_EQ(Call(session, Open, 0, {}, Complete), 0);
    EXPECT_EQ(reinforce(), static_cast<int>(grpc::StatusCode::INVALID_ARGUMENT)) << "at home: asks for no node";
    EXPECT_EQ(refit(), 0);
}

TEST_F(Expeditions, CallingBackPaysNothingAndFreesTheShips) {
    Session session = NewPlayer();
    Answer<proto::InitData> before = FetchStartData(session);
    // Task 2 wants two destroyers. The refusal leaves harbor 3 and the ships free, or the start
    // below would fail.
    ASSERT_EQ(Call(session, Open, 2, {1, 96, 165}, Begin), 9003) << "two destroyers wanted, one sent";
    ASSERT_EQ(Call(session, Open, 1, {1, 96}, Begin), 0);
    EXPECT_EQ(Call(session, Open, 0, {}, Retire), 0);
    EXPECT_EQ(Call(session, Open, 0, {}, Retire), 9002) << "nothing under way";
    EXPECT_EQ(Call(session, Open, 0, {}, Complete), 9002) << "nothing to collect";
    Answer<proto::InitData> after = FetchStartData(session);
    EXPECT_EQ(Coins(after.reply), Coins(before.reply));
    EXPECT_EQ(Fleet(after.reply, Open)->taskid(), 0);
    // The clock hasn't been moved, so the ship is free by the call-back and not because the half
    // hour has passed.
    EXPECT_EQ(Call(session, Open, 1, {1}, Begin), 0) << "the ship called back sails again";
}

} // namespace
} // namespace zorvan::testing_server
