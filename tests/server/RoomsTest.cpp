/*
 * Drives the room logic in two ways: the fixture calls Rooms directly, with lambdas that collect
 * what each player would receive, and the last test runs the same flow through a gRPC server and
 * client. A player opens a command stream, creates or joins a room, opens a frame stream with a
 * marker naming that room, picks a ship and reports its resources loaded. Frames then go out on
 * each Tick. The fixture tests are deterministic because nothing is sent except in answer to a
 * call they make themselves.
 */
#include "server/room/Rooms.h"

#include "server/room/RoomServer.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace zorvan {
namespace {

// One simulated player, holding the stream ids to act through and everything the rooms have sent
// back. The callbacks keep a reference to it, so it must stay at the same address while its
// streams can still be written to.
struct Peer {
    /// The connection its two streams come over.
    std::string connection;
    /// The player id its last create or join named.
    std::string pid;
    std::vector<proto::ServerCmd> commands;
    std::vector<proto::GameFrame> frames;
    // Stays 0 until a stream is opened; OpenFrameStream also answers 0 when it refuses one.
    int commandStream = 0;
    int frameStream = 0;
};

class RoomsTest : public ::testing::Test {
protected:
    // The master data of these tests: a few ships.
    Rooms rooms{[] { return 0; }, 7,
                [](int32_t ship) { return ship == 1 || ship == 96 || ship == 165 || ship == 203; }};
    Peer host, guest;

    // Counts the opened peers so that each gets an address of its own: the first is port 40001,
    // the second 40002. Rooms ties a player id to this string, so two peers sharing it would
    // defeat the identity tests.
    int connections = 0;

    // Must come before any Send, which addresses the peer by the command stream id stored here.
    void Open(Peer& peer) {
        peer.connection = "ipv4:127.0.0.1:" + std::to_string(40000 + ++connections);
        peer.commandStream = rooms.OpenCommandStream([&peer](const proto::ServerCmd& c) { peer.commands.push_back(c); },
                                                     peer.connection);
    }
    void Send(Peer& peer, auto fill) {
        proto::ClientCmd command;
        fill(command);
        rooms.OnCommand(peer.commandStream, command);
    }
    // Records the pid even if the rooms refuse the request; Pick and Loaded then use it as their
    // default name.
    void Create(Peer& peer, const std::string& pid) {
        peer.pid = pid;
        Send(peer, [&](proto::ClientCmd& c) { c.mutable_createroom()->set_pid(pid); });
    }
    void Join(Peer& peer, const std::string& pid) {
        peer.pid = pid;
        Send(peer, [&](proto::ClientCmd& c) { c.mutable_joinroom()->set_pid(pid); });
    }
    // Opens the frame stream with a marker, an input holding just a player id and a room id. A
    // successful open also makes the player ready. A refusal overwrites the peer's earlier stream
    // id with 0.
    void Ready(Peer& peer, const std::string& pid, int32_t roomId) {
        proto::UserInput marker;
        marker.set_pid(pid);
        marker.set_roomid(roomId);
        peer.frameStream = rooms.OpenFrameStream(
            marker, [&peer](const proto::GameFrame& f) { peer.frames.push_back(f); }, peer.connection);
    }
    // Leaving out `pid` sends the peer's own id, while passing "" really sends an empty name,
    // since an optional holding "" has a value. The tests of forged and missing names depend on
    // that difference.
    void Pick(Peer& peer, int index, int shipId, std::optional<std::string> pid = std::nullopt) {
        Send(peer, [&](proto::ClientCmd& c) {
            c.mutable_setbattleship()->set_index(index);
            c.mutable_setbattleship()->set_shipid(shipId);
            c.mutable_setbattleship()->set_pid(pid.value_or(peer.pid));
        });
    }
    void Loaded(Peer& peer, std::optional<std::string> pid = std::nullopt) {
        Send(peer, [&](proto::ClientCmd& c) { c.mutable_resourceready()->set_pid(pid.value_or(peer.pid)); });
    }
    /// A battle input: a skill of `unit`, in the name of `pid`.
    void Input(Peer& peer, const std::string& pid, int32_t unit) {
        // No room id is set, which keeps this apart from a ready marker sent on the same stream.
        proto::UserInput input;
        input.set_pid(pid);
        input.mutable_skill()->set_unitid(unit);
        rooms.OnInput(peer.frameStream, input);
    }
    /// The units of the inputs that the host's frames have carried so far.
    std::vector<int32_t> RelayedUnits() const {
        // Flattens the frames in order of arrival. An input without a skill would appear as unit
        // 0, the protobuf default, so a relayed input of the wrong kind would not go unnoticed.
        std::vector<int32_t> units;
        for (const proto::GameFrame& frame : host.frames) {
            for (const proto::UserInput& input : frame.inputs()) {
                units.push_back(input.skill().unitid());
            }
        }
        return units;
    }
    // Takes the generated has_ accessor of the wanted command, so one helper can count every kind
    // of message.
    static int Count(const Peer& peer, bool (proto::ServerCmd::*has)() const) {
        return static_cast<int>(std::count_if(peer.commands.begin(), peer.commands.end(),
                                              [&](const proto::ServerCmd& c) { return (c.*has)(); }));
    }
    // Searches backwards, as each change in a room can send a new status and the latest one
    // describes the present. The reference points into peer.commands and is invalid once another
    // command is appended, so callers read their value at once.
    static const proto::RoomStatusUpdateCmd& LastStatus(const Peer& peer) {
        for (auto it = peer.commands.rbegin(); it != peer.commands.rend(); ++it) {
            if (it->has_roomstatusupdate()) {
                return it->roomstatusupdate();
            }
        }
        throw std::logic_error("no room status");
    }
    /// Both in one room, ready, the host's ship at 1 and the guest's at 4.
    int32_t Pair() {
        // The room id comes from the host's status, and Ready needs it for both players. By the
        // end both are ready with a ship each, so the load has already been ordered and a test can
        // go straight on to Loaded.
        Open(host);
        Open(guest);
        Create(host, "host-device-0001");
        int32_t room = LastStatus(host).roomid();
        Join(guest, "guest-device-002");
        Ready(host, "host-device-0001", room);
        Ready(guest, "guest-device-002", room);
        Pick(host, 1, 96);
        Pick(guest, 4, 1);
        return room;
    }
};

TEST_F(RoomsTest, PairsTwoPlayersAndReplaysEarlierPicksToTheGuest) {
    Open(host);
    Open(guest);
    Create(host, "host");
    int32_t room = LastStatus(host).roomid();
    EXPECT_NE(room, 0);
    // The host is made ready and picks while alone, so the guest can learn of the pick only
    // through the replay on joining.
    Ready(host, "host", room);
    Pick(host, 2, 165);
    Join(guest, "guest");
    // The guest hears of the host's pick on joining, with a level and full health, and both see two players.
    ASSERT_EQ(Count(guest, &proto::ServerCmd::has_battleshipupdate), 1);
    // Points into guest.commands, which is not appended to before the checks. The ASSERT above
    // guarantees one match, so the pointer is not null when it is read.
    const proto::ServerCmd* update = nullptr;
    for (const auto& c : guest.commands) {
        if (c.has_battleshipupdate()) {
            update = &c;
        }
    }
    EXPECT_EQ(update->battleshipupdate().index(), 2);
    EXPECT_EQ(update->battleshipupdate().shipstatus().shipid(), 165);
    EXPECT_GE(update->battleshipupdate().shipstatus().lv(), 1);
    EXPECT_EQ(update->battleshipupdate().shipstatus().hp(), 1000000);
    ASSERT_EQ(LastStatus(host).players_size(), 2);
    // Players are listed with the creator first. The guest has joined but opened no frame stream,
    // hence is not ready.
    EXPECT_TRUE(LastStatus(host).players(0).isready());
    EXPECT_FALSE(LastStatus(host).players(1).isready());
    EXPECT_EQ(LastStatus(guest).roomid(), room);
}

TEST_F(RoomsTest, PositionsBelongToOnePlayerEach) {
    Pair();
    size_t before = host.commands.size();
    // Ship 203 exists and each player signs with their own id, which leaves the position as the
    // ground for refusal. Host and guest picks go to separate ranges: 3 is on the host's side, 4
    // on the guest's, and 0 and 6 lie outside both.
    Pick(host, 4, 203);  // a guest position
    Pick(guest, 3, 203); // a host position
    Pick(guest, 6, 203); // no position
    Pick(host, 0, 203);
    EXPECT_EQ(host.commands.size(), before);
}

TEST_F(RoomsTest, PicksAreTakenOnlyInTheSendersNameAndOfShipsThatExist) {
    Open(host);
    Open(guest);
    Create(host, "host-device-0001");
    Join(guest, "guest-device-002");
    // Taken after the join, whose own messages would otherwise be counted.
    size_t before = guest.commands.size();
    Pick(guest, 5, 203, "host-device-0001"); // in the host's name
    Pick(guest, 5, 203, "");                 // in nobody's
    Pick(guest, 5, 9999);                    // no such ship
    EXPECT_EQ(guest.commands.size(), before);
    // The control case: the same slot and ship in the guest's own name go through and add exactly
    // one command. Nobody is ready, so no load order can add a second.
    Pick(guest, 5, 203);
    EXPECT_EQ(guest.commands.size(), before + 1);
}

TEST_F(RoomsTest, LoadsOnceBothAreReadyWithAShipEach) {
    Open(host);
    Open(guest);
    Create(host, "h");
    int32_t room = LastStatus(host).roomid();
    Join(guest, "g");
    Ready(host, "h", room);
    Pick(host, 1, 96);
    Pick(guest, 4, 1);
    EXPECT_EQ(Count(host, &proto::ServerCmd::has_loadresource), 0) << "the guest is not ready yet";
    // The missing condition is met here by a ready marker rather than a pick, so readiness too
    // must trigger the check for loading.
    Ready(guest, "g", room);
    EXPECT_EQ(Count(host, &proto::ServerCmd::has_loadresource), 1);
    EXPECT_EQ(Count(guest, &proto::ServerCmd::has_loadresource), 1);
    Pick(guest, 5, 203);
    EXPECT_EQ(Count(guest, &proto::ServerCmd::has_loadresource), 1) << "the load is ordered once";
    for (const auto& c : host.commands) {
        if (c.has_loadresource()) {
            // The 7 is the second argument given to Rooms in the fixture.
            EXPECT_EQ(c.loadresource().battleid(), 7);
        }
    }
}

TEST_F(RoomsTest, FramesStartWhenBothHaveLoadedAndCarryEveryInputToBoth) {
    Pair();
    // Neither this tick nor the next may use up a frame number: the first frame sent must still
    // have id 0.
    rooms.Tick();
    Loaded(host);
    rooms.Tick();
    EXPECT_TRUE(host.frames.empty()) << "no frame before both have loaded";
    Loaded(guest);
    proto::UserInput move;
    // Differs from the id the guest joined with. In battle a player may use another id, which
    // becomes theirs with the first input accepted.
    move.set_pid("whole-device-id-of-the-guest");
    move.mutable_move()->set_unitid(4);
    // Arrives before the tick, so it belongs to frame 0; frame 1 then has to be empty, which shows
    // that inputs are cleared once sent.
    rooms.OnInput(guest.frameStream, move);
    rooms.Tick();
    rooms.Tick();
    ASSERT_EQ(host.frames.size(), 2u);
    ASSERT_EQ(guest.frames.size(), 2u);
    EXPECT_EQ(host.frames[0].frameid(), 0);
    // Zero in a frame means that it carries no seed, as in frame 1, so the first frame needs a
    // value other than 0 even though the fixture's source returns 0.
    EXPECT_NE(host.frames[0].seed(), 0) << "a seed source giving 0 still seeds the battle";
    EXPECT_EQ(host.frames[1].seed(), 0);
    EXPECT_EQ(host.frames[1].frameid(), 1);
    ASSERT_EQ(host.frames[0].inputs_size(), 1);
    // Comparing the serialized bytes covers every field at once; lockstep play needs both clients
    // to work from identical frames.
    EXPECT_EQ(host.frames[0].SerializeAsString(), guest.frames[0].SerializeAsString());
    EXPECT_EQ(host.frames[1].inputs_size(), 0) << "empty frames are sent too";
}

TEST_F(RoomsTest, AMemberLoadsAndPlaysOnlyInTheirOwnName) {
    Pair();
    Loaded(host);
    Loaded(guest, "host-device-0001");
    rooms.Tick();
    EXPECT_TRUE(host.frames.empty()) << "the guest cannot say that someone else has loaded";
    Loaded(guest);

    // Binds this battle id to the host. Of the calls that follow, just the one for unit 5 is
    // accepted, and it binds the guest's id in the same way. The order matters: the refusals for
    // units 2, 6 and 7 rest on bindings made earlier.
    Input(host, "host-whole-device-id", 1);
    Input(guest, "host-whole-device-id", 2);  // the host's battle id
    Input(guest, "host-device-0001", 3);      // the host's room id
    Input(guest, "", 4);                      // nobody's
    Input(guest, "guest-whole-device-id", 5); // the guest's own, which is now theirs
    Input(guest, "guest-other-id", 6);        // and no other
    Input(host, "guest-whole-device-id", 7);
    // Has an accepted name but neither a skill nor a move, so it is dropped for its content and
    // not for its sender.
    proto::UserInput empty;
    empty.set_pid("guest-whole-device-id");
    rooms.OnInput(guest.frameStream, empty);
    rooms.Tick();
    EXPECT_EQ(RelayedUnits(), (std::vector<int32_t>{1, 5}));
    ASSERT_EQ(host.frames.size(), 1u);
    EXPECT_EQ(host.frames[0].inputs_size(), 2) << "an input that orders nothing is not relayed";

    // A guest who has left keeps their frame stream open, but no longer plays in the host's frames.
    rooms.CloseCommandStream(guest.commandStream);
    Input(guest, "guest-whole-device-id", 8);
    rooms.Tick();
    EXPECT_EQ(RelayedUnits(), (std::vector<int32_t>{1, 5}));
    // The second frame still goes out, so the battle runs on for the host although the guest's
    // input was dropped.
    EXPECT_EQ(host.frames.size(), 2u);
}

TEST_F(RoomsTest, JoinsOnlyOpenRoomsAndRefusesStrangersOnTheFrameStream) {
    int32_t room = Pair();
    Peer third;
    Open(third);
    Join(third, "third");
    EXPECT_EQ(LastStatus(third).roomid(), 0) << "a full room takes nobody";
    // The room exists, but this player is not a member of it.
    Ready(third, "third", room);
    EXPECT_EQ(third.frameStream, 0);
    // Claims a member's id from another connection, with a room id that is not the host's.
    Ready(third, "host-device-0001", room + 1);
    EXPECT_EQ(third.frameStream, 0);
}

TEST_F(RoomsTest, APlayerIdBelongsToTheConnectionThatClaimedIt) {
    Open(host);
    Create(host, "h");
    int32_t room = LastStatus(host).roomid();
    Peer intruder;
    Open(intruder);
    Join(intruder, "h");
    EXPECT_EQ(LastStatus(intruder).roomid(), 0) << "another connection cannot join as the host";
    Create(intruder, "h");
    EXPECT_EQ(LastStatus(intruder).roomid(), 0) << "nor open a room as the host";
    EXPECT_EQ(LastStatus(host).players_size(), 1);
    Ready(intruder, "h", room);
    EXPECT_EQ(intruder.frameStream, 0) << "nor take the host's frames";
    // Refused attempts leave no claim behind, so the same stream can still join under a fresh id.
    Join(intruder, "i");
    EXPECT_EQ(LastStatus(intruder).roomid(), room) << "under an id of its own it joins";
    Create(intruder, "j");
    EXPECT_EQ(LastStatus(host).players_size(), 2) << "in a room a stream stays the player it claimed";

    Ready(host, "h", room);
    EXPECT_NE(host.frameStream, 0) << "the host's own connection readies the host";
    // Closing the command stream, not the frame stream, is what gives the id up. `next` comes over
    // a different connection and can claim it all the same.
    rooms.CloseCommandStream(host.commandStream);
    Peer next;
    Open(next);
    Create(next, "h");
    EXPECT_NE(LastStatus(next).roomid(), 0) << "an id is free again once its stream has closed";
}

TEST_F(RoomsTest, ARoomThatLosesAPlayerWhileChoosingCloses) {
    Open(host);
    Open(guest);
    Create(host, "h");
    Join(guest, "g");
    // The one who leaves is the host, but the guest is sent out too and is told so by a status
    // with room id 0. Once a battle has started, a departure does not close the room for the other
    // player.
    rooms.CloseCommandStream(host.commandStream);
    EXPECT_EQ(LastStatus(guest).roomid(), 0);
    EXPECT_EQ(rooms.RoomCount(), 0);
}

TEST_F(RoomsTest, AReadyMarkerOnAnOpenFrameStreamReadiesThePlayerInTheirNextRoom) {
    Open(host);
    Open(guest);
    Create(host, "h");
    Ready(host, "h", LastStatus(host).roomid());
    ASSERT_NE(host.frameStream, 0);
    Join(guest, "g");
    rooms.CloseCommandStream(guest.commandStream);
    ASSERT_EQ(LastStatus(host).roomid(), 0) << "the first room closed";

    // No Ready follows here: the frame stream of the closed room is kept, and the marker sent over
    // it below does the work.
    Create(host, "h");
    int32_t second = LastStatus(host).roomid();
    proto::UserInput marker;
    marker.set_pid("h");
    marker.set_roomid(second);
    rooms.OnInput(host.frameStream, marker);
    ASSERT_EQ(LastStatus(host).players_size(), 1);
    EXPECT_TRUE(LastStatus(host).players(0).isready()) << "the same stream now belongs to the second room";

    Peer next;
    Open(next);
    Join(next, "n");
    Ready(next, "n", second);
    Pick(host, 1, 96);
    Pick(next, 4, 1);
    // One load order in all, since the first room closed before anybody picked a ship.
    EXPECT_EQ(Count(host, &proto::ServerCmd::has_loadresource), 1);
    Loaded(host);
    Loaded(next);
    rooms.Tick();
    // The frame arrives through the callback registered for the first room, so the old stream
    // really was moved to the new one.
    EXPECT_EQ(host.frames.size(), 1u);

    marker.set_roomid(second + 1);
    rooms.OnInput(host.frameStream, marker);
    rooms.Tick();
    // The stream also stays attached to its current room, otherwise this second frame would not
    // arrive.
    EXPECT_EQ(host.frames.size(), 2u) << "a marker for a room the player is not in changes nothing";
}

TEST_F(RoomsTest, FramesGoOnForThePlayerWhoStaysAfterTheBattleStarted) {
    Pair();
    Loaded(host);
    Loaded(guest);
    rooms.Tick();
    rooms.CloseFrameStream(guest.frameStream);
    // The guest leaves through both streams, so their frame count stays at 1 while the host's
    // rises to 2. The room itself lasts until the host's command stream closes as well.
    rooms.CloseCommandStream(guest.commandStream);
    rooms.Tick();
    EXPECT_EQ(host.frames.size(), 2u);
    EXPECT_EQ(guest.frames.size(), 1u);
    rooms.CloseCommandStream(host.commandStream);
    EXPECT_EQ(rooms.RoomCount(), 0);
}

TEST(RoomServerTest, TwoClientsPlayFramesOverTheWire) {
    RoomServer server(1, [](int32_t ship) { return ship == 96; });
    // Port 0 lets the system choose a free port, and Start returns the one it got, so parallel
    // test runs do not collide.
    int port = server.Start("127.0.0.1", 0);
    auto channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials());
    auto stub = proto::LockStep::NewStub(channel);

    // The contexts are declared before the streams so that they are destroyed after them: gRPC
    // needs a ClientContext to outlive its call. Each call also needs a context of its own.
    struct Client {
        grpc::ClientContext commandContext, frameContext;
        std::unique_ptr<grpc::ClientReaderWriter<proto::ClientCmd, proto::ServerCmd>> commands;
        std::unique_ptr<grpc::ClientReaderWriter<proto::UserInput, proto::GameFrame>> frames;
        // Blocks until a command of the wanted kind arrives and discards the others, so callers
        // must ask for kinds in the order in which they are sent.
        proto::ServerCmd Next(bool (proto::ServerCmd::*has)() const) {
            proto::ServerCmd command;
            while (commands->Read(&command)) {
                if ((command.*has)()) {
                    return command;
                }
            }
            throw std::runtime_error("the command stream ended");
        }
    };
    Client a, b;
    for (Client* c : {&a, &b}) {
        c->commands = stub->CommandStream(&c->commandContext);
        c->frames = stub->SyncFrame(&c->frameContext);
    }
    proto::ClientCmd create;
    create.mutable_createroom()->set_pid("a");
    a.commands->Write(create);
    // Waiting for this reply ensures that the room exists before b joins; gRPC gives no order
    // between the calls of two clients.
    int32_t room = a.Next(&proto::ServerCmd::has_roomstatusupdate).roomstatusupdate().roomid();
    proto::ClientCmd join;
    join.mutable_joinroom()->set_pid("b");
    b.commands->Write(join);
    EXPECT_EQ(b.Next(&proto::ServerCmd::has_roomstatusupdate).roomstatusupdate().roomid(), room);
    for (auto [client, pid, index] : {std::tuple{&a, "a", 1}, std::tuple{&b, "b", 4}}) {
        proto::UserInput marker;
        marker.set_pid(pid);
        marker.set_roomid(room);
        // The marker and the pick travel on separate streams and may arrive in either order. That
        // does no harm, as loading waits until both players are ready with a ship.
        client->frames->Write(marker);
        proto::ClientCmd pick;
        pick.mutable_setbattleship()->set_index(index);
        pick.mutable_setbattleship()->set_shipid(96);
        pick.mutable_setbattleship()->set_pid(pid);
        client->commands->Write(pick);
    }
    for (auto [client, pid] : {std::pair{&a, "a"}, std::pair{&b, "b"}}) {
        client->Next(&proto::ServerCmd::has_loadresource);
        proto::ClientCmd loaded;
        loaded.mutable_resourceready()->set_pid(pid);
        client->commands->Write(loaded);
    }
    proto::UserInput skill;
    skill.set_pid("device-a");
    skill.mutable_skill()->set_unitid(1);
    a.frames->Write(skill);
    // Both get the same frames, and the skill arrives in one of the first few at both.
    int found = 0;
    // The skill and the loaded reports use different streams, so the exact frame of the skill is
    // not fixed. Up to five frames are read per client, and one skill seen by two clients makes 2.
    for (Client* c : {&a, &b}) {
        proto::GameFrame frame;
        for (int i = 0; i < 5 && c->frames->Read(&frame); ++i) {
            if (i == 0) {
                EXPECT_NE(frame.seed(), 0);
            }
            found += frame.inputs_size();
        }
    }
    EXPECT_EQ(found, 2);
    // Both calls are open-ended, so the client cancels them before the server is stopped.
    for (Client* c : {&a, &b}) {
        c->commandContext.TryCancel();
        c->frameContext.TryCancel();
    }
    server.Stop();
}

} // namespace
} // namespace zorvan
