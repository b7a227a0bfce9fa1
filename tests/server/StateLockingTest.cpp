// One player's heavy calls and another player's calls at the same time.

#include "ServerFixture.h"
#include "platform/Database.h"
#include "protocol/player/equipment.grpc.pb.h"
#include "server/base/Faults.h"
#include "server/store/StateDatabase.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace zorvan::testing_server {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class StateLocking : public ServerTest {
protected:
    /// Gives the player `count` more pieces of equipment.
    void Hoard(const Session& session, int count) {
        server->Game().state.Transaction([&](Database& db) {
            DatabaseStatement insert =
                db.Prepare("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
                           "INSERT INTO equipment (uuid, player_id, eid, level, exp, pos, ship_id, gain_time, locked) "
                           "SELECT printf('%s-%06d', ?1, i), ?1, 5001, 0, 0, 0, 0, i, 0 FROM n");
            insert.Bind(1, session.playerId).Bind(2, int64_t{count});
            insert.Step();
        });
    }

    /// Registers a handover password, which takes a slow hash before the call's transaction.
    int LinkPassword(const Session& session) {
        proto::LinkPasswordReq request;
        request.set_username("lock" + session.playerId);
        request.set_password("abcd1234");
        return Run<proto::EmptyMessage>(&session,
                                        [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                            return AccountStub()->LinkWithPassword(&context, request, &reply);
                                        })
            .code;
    }

    /// How long each of `count` calls of the player's counters took.
    std::vector<double> TimeStatus(const Session& session, int count) {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            Clock::time_point start = Clock::now();
            EXPECT_EQ(Run<proto::PlayerStatusResp>(&session,
                                                   [&](grpc::ClientContext& context, proto::PlayerStatusResp& reply) {
                                                       return AccountStub()->PlayerStatus(
                                                           &context, proto::EmptyMessage(), &reply);
                                                   })
                          .code,
                      0);
            times.push_back(Milliseconds(Clock::now() - start));
        }
        return times;
    }

    /// How long each of `count` calls of the player's start-up data took.
    std::vector<double> TimeFetches(const Session& session, int count) {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            Clock::time_point start = Clock::now();
            EXPECT_EQ(FetchStartData(session).code, 0);
            times.push_back(Milliseconds(Clock::now() - start));
        }
        return times;
    }
};

TEST_F(StateLocking, OnePlayersHeavyFetchesHoldUpNoOtherPlayersCalls) {
    Session hoarder = NewPlayer("倉庫番");
    Session other = NewPlayer("通りがかり");
    Hoard(hoarder, 12500);
    double alone = Median(TimeFetches(other, 15));
    double heavy = Median(TimeFetches(hoarder, 3));

    std::atomic<bool> done{false};
    std::atomic<int> heavyCalls{0};
    // The hoarder floods the server with fetches from a few devices at once.
    std::vector<std::thread> flood;
    for (int i = 0; i < 3; ++i) {
        flood.emplace_back([&] {
            while (!done) {
                EXPECT_EQ(FetchStartData(hoarder).code, 0);
                ++heavyCalls;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<double> meanwhile = TimeFetches(other, 30);
    done = true;
    for (std::thread& thread : flood) {
        thread.join();
    }
    double loaded = Median(meanwhile);
    double worst = *std::max_element(meanwhile.begin(), meanwhile.end());
    RecordProperty("alone_ms", std::to_string(alone));
    RecordProperty("heavy_ms", std::to_string(heavy));
    RecordProperty("meanwhile_ms", std::to_string(loaded));
    std::printf("a small player's start-up data: %.1f ms alone, %.1f ms (worst %.1f) while a player of 12,500 pieces "
                "fetches theirs (%.1f ms each, %d fetches)\n",
                alone, loaded, worst, heavy, heavyCalls.load());
    EXPECT_GT(heavyCalls.load(), 0);
    // Each call of the other player would wait for about half a heavy fetch if they took the state in turns.
    EXPECT_LT(loaded, alone + heavy / 2);
}

TEST_F(StateLocking, ACallAboutOnePieceTakesAsLongHoweverManyThePlayerOwns) {
    Session few = NewPlayer("身軽");
    Session many = NewPlayer("倉庫番");
    Hoard(few, 1);
    Hoard(many, 12500);
    auto lockTimes = [&](const Session& session) {
        proto::LockEquipmentReq request;
        request.set_uuid(session.playerId + "-000001");
        request.set_islocked(true);
        std::vector<double> times;
        for (int i = 0; i < 15; ++i) {
            Clock::time_point start = Clock::now();
            EXPECT_EQ(Run<proto::EmptyMessage>(&session,
                                               [&](grpc::ClientContext& context, proto::EmptyMessage& reply) {
                                                   return proto::Equipment::NewStub(channel)->LockEquipment(
                                                       &context, request, &reply);
                                               })
                          .code,
                      0);
            times.push_back(Milliseconds(Clock::now() - start));
        }
        return Median(times);
    };
    double small = lockTimes(few);
    double large = lockTimes(many);
    std::printf("locking one piece: %.1f ms among 1, %.1f ms among 12,500\n", small, large);
    EXPECT_LT(large, small * 2 + 10);
}

TEST_F(StateLocking, ACallerWithoutThePlayersSessionHoldsUpNoneOfTheirCalls) {
    Session player = NewPlayer("本人");
    Session honest = NewPlayer("計測用");
    Clock::time_point start = Clock::now();
    ASSERT_EQ(LinkPassword(honest), 0);
    double hash = Milliseconds(Clock::now() - start);
    double alone = Median(TimeStatus(player, 15));

    // Callers who claim the player's id with no session of theirs send calls that hash a password first.
    Session impostor{player.playerId, "", "not-the-session"};
    std::atomic<bool> done{false};
    std::atomic<int> refused{0};
    std::vector<std::thread> flood;
    for (int i = 0; i < 3; ++i) {
        flood.emplace_back([&] {
            while (!done) {
                EXPECT_EQ(LinkPassword(impostor), 16);
                ++refused;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<double> meanwhile = TimeStatus(player, 20);
    done = true;
    for (std::thread& thread : flood) {
        thread.join();
    }
    double loaded = Median(meanwhile);
    std::printf("the player's counters: %.1f ms alone, %.1f ms while impostors call (%d refused; a hash %.1f ms)\n",
                alone, loaded, refused.load(), hash);
    EXPECT_GT(refused.load(), 0);
    // Were the player's lock taken by the claimed id, each call would wait for about a hash.
    EXPECT_LT(loaded, alone + hash / 2);
}

TEST_F(StateLocking, AnAnswerWhoseSnapshotFailsAfterTheCommitIsReadOnTheWriter) {
    Session player = NewPlayer("本人");
    Answer<proto::InitData> first = FetchStartData(player);
    ASSERT_EQ(first.code, 0);
    ASSERT_GT(first.reply.ships_size(), 0);
    server->Game().faults.Set("Profile.FetchGameStartData", Fault{.kind = Fault::Kind::LoseRead});
    Answer<proto::InitData> again = FetchStartData(player);
    ASSERT_EQ(again.code, 0) << "the login's changes are kept, so the call answers";
    first.reply.set_servertime(0);
    again.reply.set_servertime(0);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(again.reply, first.reply))
        << "nothing of the failed read stays in the answer";
}

} // namespace
} // namespace zorvan::testing_server
