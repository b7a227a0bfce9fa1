#pragma once

#include "protocol/lockstep/lockstep.pb.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// The two-player rooms of the lockstep relay. It simulates nothing: it pairs each player's two streams, passes the
/// ship picks on, orders the load once both players are ready with a ship each, and after both have loaded sends
/// both the same frame every step, carrying every input received since the last one.
///
/// Streams are known by the number that `OpenCommandStream` and `OpenFrameStream` give them. Sinks only queue a
/// message for their stream; they are called with the rooms locked, so each stream gets its messages in order.
/// Thread-safe.
///
/// The streams carry no credentials, so a player is who their connection says it is: a room command of a command
/// stream claims the player id it names, which no other open command stream may then claim, and the stream stays
/// that player while in a room (a command naming another id is refused). A frame stream belongs to a player of the
/// room only when it comes over the same connection as that player's command stream.
///
/// What a member sends is taken only in their own name and for their own room: a ship pick or a loaded command that
/// names another player is refused, a pick only fills the sender's own positions with a ship of the master data, and
/// a battle input only reaches the room's frames while its stream's player is still in that room. Battle inputs name
/// the battle's player id, which the room does not know beforehand: the first one a member sends becomes theirs, and
/// an input naming another member, by either id, or another id than the member's first, is not relayed.
class Rooms {
public:
    using CommandSink = std::function<void(const proto::ServerCmd&)>;
    using FrameSink = std::function<void(const proto::GameFrame&)>;

    /// The positions a player may fill: the host 1 to 3, the guest 4 and 5.
    static constexpr int HostFirstSlot = 1;
    static constexpr int GuestFirstSlot = 4;
    static constexpr int LastSlot = 5;

    /// `seeds` gives the first frame's seed; a 0 it gives is replaced by 1, since 0 leaves the battle unseeded.
    /// `battleId` goes into the load order. `isShip` tells whether a ship master id exists.
    Rooms(std::function<int32_t()> seeds, int32_t battleId, std::function<bool(int32_t)> isShip);

    /// `connection` names the network connection the stream came over (the peer's address).
    int OpenCommandStream(CommandSink sink, std::string connection = {});
    void OnCommand(int stream, const proto::ClientCmd& command);
    /// The player leaves their room; a room that nobody is left in closes.
    void CloseCommandStream(int stream);

    /// A frame stream whose first message, `marker`, names its player and room. Marks the player ready. Returns 0,
    /// opening nothing, when no such player is in that room, or when that player's command stream came over another
    /// connection.
    int OpenFrameStream(const proto::UserInput& marker, FrameSink sink, std::string connection = {});
    /// A battle input, or, when it names a room other than the stream's, a new ready marker for that room.
    void OnInput(int stream, const proto::UserInput& input);
    void CloseFrameStream(int stream);

    /// One step of the frame clock: every room whose players have both loaded gets its next frame.
    void Tick();

    /// For tests and logs.
    int RoomCount() const;

private:
    struct Player {
        std::string pid;
        /// The player id the member's battle inputs carry, once the first has come.
        std::string battlePid;
        int commandStream = 0;
        int frameStream = 0;
        bool isReady = false;
        bool resourceReady = false;
    };
    struct Room {
        int32_t id = 0;
        std::vector<Player> players;                // the host first
        std::map<int32_t, proto::ShipStatus> ships; // by position
        bool loadSent = false;
        int32_t nextFrameId = 0;
        std::vector<proto::UserInput> pending;
    };

    /// Who a command stream is: the connection it came over and the player id it claimed, once it has.
    struct Caller {
        std::string connection;
        std::string pid;
    };

    Room* RoomOf(int commandStream, Player** player = nullptr);
    /// The player id a create or join command of `stream` acts for, claiming `named`; nothing when `named` belongs
    /// to another open stream, or the stream is another player in a room.
    std::optional<std::string> Claim(int stream, const std::string& named);
    /// Ties a frame stream to the player and room its marker names, and marks the player ready.
    bool Bind(int stream, const proto::UserInput& marker);
    void RefuseRoom(int stream);
    void Join(int stream, const std::string& pid, Room& room);
    void SendStatus(const Room& room);
    void SendToAll(const Room& room, const proto::ServerCmd& command);
    void SetShip(int stream, const proto::SetBattleShipCmd& command);
    void LoadWhenChosen(Room& room);
    void Leave(int commandStream);
    /// Whether `named` is `sender`'s battle player id in `room`; the first id a member uses becomes theirs.
    bool SpeaksFor(Room& room, Player& sender, const std::string& named);

    mutable std::mutex mutex;
    std::function<int32_t()> seeds;
    int32_t battleId;
    std::function<bool(int32_t)> isShip;
    int nextStream = 1;
    int32_t nextRoomId = 1;
    std::map<int, CommandSink> commandSinks;
    std::map<int, Caller> callers;               // command stream -> who
    std::map<int, std::string> frameConnections; // frame stream -> connection
    std::map<int, FrameSink> frameSinks;
    std::map<int, std::pair<int32_t, std::string>> frameOwners; // frame stream -> room id, pid
    std::map<int32_t, Room> rooms;
};

} // namespace zorvan
