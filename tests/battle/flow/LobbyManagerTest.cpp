/*
 * Drives the static LobbyManager interface as the game does, through a component in a world that
 * is stepped by hand, while a real relay answers over gRPC on its own time. Until bridges the two
 * clocks by running frames until an expected change arrives. Partner plays the second player on
 * the relay's raw streams. The tests cover a full two-player start, play without a connection,
 * joining when no room is open, and a host that accepts connections but stays silent.
 */
#include "battle/flow/LobbyManager.h"

#include "battle/units/GameManager.h"
#include "core/Log.h"
#include "engine/scene/World.h"
#include "server/room/RoomServer.h"

#include <arpa/inet.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zorvan {
namespace {

/// The room client in a world of its own, against a real relay on a free loopback port, and a second player who
/// speaks to the relay directly.
class LobbyManagerTest : public ::testing::Test {
protected:
    // The world holds on to this clock, so the clock is declared first and destroyed last.
    ManualClock clock;
    World world{clock};
    // The relay takes picks of ships 1 to 99 as the master data's.
    RoomServer server{3, [](int32_t ship) { return ship >= 1 && ship <= 99; }};
    std::string address;

    // Team, multiplayer flag and server address are static and would carry over from an earlier
    // test, so they are set again each time. Port 0 lets the system choose a free port, which
    // Start returns. The error count is cleared so that TearDown judges this test alone.
    void SetUp() override {
        Log::ResetErrorCount();
        world.time.targetFrameRate = 0;
        address = "127.0.0.1:" + std::to_string(server.Start("127.0.0.1", 0));
        world.CreateObject("Lobby").AddComponent<LobbyManager>();
        Frames();
        LobbyManager::SetServerAddress(address);
        GameManager::PlayerTeamId = GameManagerInstance::HostTeamId;
        LobbyManager::MultiPlayer = false;
    }
    // Disconnects while the world and the relay still exist, since both are members destroyed only
    // afterwards.
    void TearDown() override {
        LobbyManager::Disconnect();
        EXPECT_EQ(Log::ErrorCount(), 0) << "errors were logged";
    }
    // Each frame moves the game's clock by a thirtieth of a second, whatever the wall clock does.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 30);
            world.RunFrame();
        }
    }
    /// Runs frames until `done`, for at most five seconds of wall time.
    template <typename Predicate>
    bool Until(Predicate done) {
        // The condition is tested before the first frame, so one that already holds costs nothing.
        // The 5 ms sleep gives the relay real time to answer. Five seconds allow at most about
        // 1000 frames, some 33 seconds of game time.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames();
        }
        return true;
    }
};

// Member order matters: the streams are opened from the stub and the contexts, so those come
// first, and being destroyed in reverse order, the streams go before the contexts that they use.
struct Partner {
    std::unique_ptr<proto::LockStep::Stub> stub;
    grpc::ClientContext commandContext, frameContext;
    std::unique_ptr<grpc::ClientReaderWriter<proto::ClientCmd, proto::ServerCmd>> commands;
    std::unique_ptr<grpc::ClientReaderWriter<proto::UserInput, proto::GameFrame>> frames;

    explicit Partner(const std::string& address)
        : stub(proto::LockStep::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()))),
          commands(stub->CommandStream(&commandContext)), frames(stub->SyncFrame(&frameContext)) {}
    // Cancels both calls so that the relay's side ends instead of waiting for more from this
    // player.
    ~Partner() {
        commandContext.TryCancel();
        frameContext.TryCancel();
    }
    // `fill` sets the one command that the message is to carry.
    void Send(auto fill) {
        proto::ClientCmd command;
        fill(command);
        commands->Write(command);
    }
};

TEST_F(LobbyManagerTest, HostsARoomAndPlaysTheRelaysFramesWithBothPlayersInputs) {
    EXPECT_EQ(LobbyManager::PlayerId().size(), 16u) << "the first 16 characters of the device identifier";
    LobbyManager::Connect();
    LobbyManager::SendCreateRoom();
    EXPECT_EQ(GameManager::PlayerTeamId, GameManagerInstance::HostTeamId);
    // Room id 0 means no room, so any other value shows that the relay has opened one.
    ASSERT_TRUE(Until([] { return LobbyManager::RoomInfo().roomid() != 0; }));
    int32_t room = LobbyManager::RoomInfo().roomid();

    std::vector<proto::BattleShipUpdateCmd> ships;
    // Subscribed before either player picks a ship, so that both updates are caught.
    auto shipWatch =
        LobbyManager::Receive<proto::BattleShipUpdateCmd>().Subscribe([&](const auto& s) { ships.push_back(s); });
    Partner guest(address);
    guest.Send([](proto::ClientCmd& c) { c.mutable_joinroom()->set_pid("guest-device-id1"); });
    ASSERT_TRUE(Until([] { return LobbyManager::RoomInfo().players_size() == 2; }));

    LobbyManager::SendRoomReady();
    // This message only says which player and room the frame stream belongs to. It carries no
    // move, and the count of one input below would be missed if it were played as one.
    proto::UserInput marker;
    marker.set_pid("guest-device-id1");
    marker.set_roomid(room);
    guest.frames->Write(marker);
    LobbyManager::SendSetShip(1, 96);
    guest.Send([](proto::ClientCmd& c) {
        c.mutable_setbattleship()->set_index(4);
        c.mutable_setbattleship()->set_shipid(1);
        c.mutable_setbattleship()->set_pid("guest-device-id1");
    });
    ASSERT_TRUE(Until([] { return LobbyManager::MultiPlayer; })) << "the relay orders the load";
    // The host's own pick comes back from the relay too, so there is one update for each player.
    EXPECT_EQ(ships.size(), 2u);
    // Taking the flag also clears it, which is why the second call gives false.
    EXPECT_TRUE(LobbyManager::TakeMultiPlayer());
    EXPECT_FALSE(LobbyManager::TakeMultiPlayer()) << "the next battle plays alone";

    std::vector<proto::GameFrame> frames;
    LobbyManager* lobby = LobbyManager::Instance();
    auto frameWatch = lobby->Frames().Subscribe([&](const proto::GameFrame& f) { frames.push_back(f); });
    lobby->SendResourceReady();
    guest.Send([](proto::ClientCmd& c) { c.mutable_resourceready()->set_pid("guest-device-id1"); });
    proto::UserInput move;
    move.set_pid("the whole device identifier");
    move.mutable_move()->set_unitid(1);
    lobby->SendUserInput(move);
    auto inputs = [&] {
        int count = 0;
        for (const auto& frame : frames) {
            count += frame.inputs_size();
        }
        return count;
    };
    // Waits for exactly one input over all frames. A move delivered twice would push the count
    // past 1, and the wait would time out.
    ASSERT_TRUE(Until([&] { return frames.size() >= 3 && inputs() == 1; }));
    EXPECT_NE(frames[0].seed(), 0);
    EXPECT_EQ(frames[1].frameid(), frames[0].frameid() + 1);
    // The guest reads the same frames.
    proto::GameFrame first;
    // Read blocks until a frame arrives. Equal bytes mean that both players start from the same
    // seed and frame id.
    ASSERT_TRUE(guest.frames->Read(&first));
    EXPECT_EQ(first.SerializeAsString(), frames[0].SerializeAsString());
    // The callbacks write into local vectors, so the subscriptions end before those go out of
    // scope.
    frameWatch.Dispose();
    shipWatch.Dispose();
}

TEST_F(LobbyManagerTest, WithoutAConnectionCommandsSendNothingButSetTheTeam) {
    LobbyManager::SendJoinRoom();
    EXPECT_EQ(GameManager::PlayerTeamId, GameManagerInstance::GuestTeamId);
    LobbyManager::SendRoomReady();
    LobbyManager::SendSetShip(4, 1);
    EXPECT_EQ(LobbyManager::Channel(), nullptr);
    // With no multiplayer battle pending, this call also puts the team back from guest to host.
    EXPECT_FALSE(LobbyManager::TakeMultiPlayer());
    EXPECT_EQ(GameManager::PlayerTeamId, GameManagerInstance::HostTeamId) << "a battle alone plays the host's team";
}

TEST_F(LobbyManagerTest, DisconnectForgetsTheRoomAndAJoinFindsNone) {
    LobbyManager::Connect();
    LobbyManager::SendJoinRoom();
    // No room is open: the relay answers with room 0, and the lobby stays in no room.
    std::vector<proto::RoomStatusUpdateCmd> statuses;
    auto watch = LobbyManager::ObserveRoomInfo().Subscribe([&](const auto& s) { statuses.push_back(s); });
    ASSERT_TRUE(Until([&] { return statuses.size() >= 2; }));
    EXPECT_EQ(statuses.back().roomid(), 0);
    // The room is cleared at once by the call itself; no frame runs between it and the checks.
    LobbyManager::Disconnect();
    EXPECT_EQ(LobbyManager::RoomInfo().roomid(), 0);
    EXPECT_EQ(LobbyManager::RoomInfo().players_size(), 0);
    EXPECT_EQ(LobbyManager::Channel(), nullptr);
    watch.Dispose();
}

TEST_F(LobbyManagerTest, AHostThatNeverAnswersHoldsUpNeitherConnectNorDisconnect) {
    // A port that takes connections and never speaks, as a host behind a dead link would.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof bound;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&bound), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    // The address was bound with port 0, so the port that the system chose has to be read back
    // before the client can be pointed at it.
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size), 0);
    LobbyManager::SetServerAddress("127.0.0.1:" + std::to_string(ntohs(bound.sin_port)));

    // The measured span runs from Connect to Disconnect, so a wait in any of the calls between
    // counts against the two seconds.
    auto started = std::chrono::steady_clock::now();
    LobbyManager::Connect();
    LobbyManager::SendCreateRoom();
    LobbyManager::SendRoomReady();
    LobbyManager::SendSetShip(1, 96);
    Frames(3);
    EXPECT_NE(LobbyManager::Channel(), nullptr);
    // Passing false only asks for the state and doesn't start a connection attempt.
    EXPECT_NE(LobbyManager::Channel()->GetState(false), GRPC_CHANNEL_READY);
    LobbyManager::Disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "the game thread waited";
    EXPECT_EQ(LobbyManager::Channel(), nullptr);
    close(listener);
}

} // namespace
} // namespace zorvan
