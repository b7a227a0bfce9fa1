#pragma once

#include "battle/lockstep/RemoteFrameLink.h"
#include "core/MessageBroker.h"
#include "core/ReactiveProperty.h"
#include "engine/scene/Reflection.h"
#include "framework/JSingletonComponent.h"
#include "protocol/lockstep/lockstep.grpc.pb.h"

#include <memory>
#include <string>

namespace grpc {
class Channel;
}

namespace zorvan {

/// The client of the lockstep room relay for two-player battles: opens the command and frame streams, creates or
/// joins a room, reports readiness, picks the ships of the room's positions, and once the relay orders the load,
/// changes to the battle in two-player mode. During the battle it is the frame driver's room link: the player's
/// inputs go up, the relay's frames come down. One lives under the application root for the rest of the run; its
/// operations are static and do nothing while none lives.
class LobbyManager : public J::SingletonComponent<LobbyManager>, public RemoteFrameLink {
public:
    LobbyManager();
    ~LobbyManager() override;

    /// Set when the relay orders a load. The battle takes it as it starts (`TakeMultiPlayer`), so that the next
    /// sortie plays alone again.
    static bool MultiPlayer;
    /// The stage of every two-player battle: a boss stage of the campaign whose boss calls up escorts, and whose
    /// enemies are all in the master.
    static constexpr int TwoPlayerStageId = 1030107;
    /// `MultiPlayer`, which is then cleared; outside a two-player battle the player's team is the host's again.
    static bool TakeMultiPlayer();

    static std::shared_ptr<grpc::Channel> Channel();
    /// "host:port"; the next `Connect` uses it.
    static std::string ServerAddress();
    static void SetServerAddress(std::string address);
    /// The pid of the room commands; the first 16 characters of the device's identifier unless edited.
    static std::string PlayerId();
    static void SetPlayerId(std::string id);
    static proto::RoomStatusUpdateCmd RoomInfo();
    /// The room status, current value first.
    static Observable<proto::RoomStatusUpdateCmd> ObserveRoomInfo();
    /// Every received message of type `T` (a part of a server command, or a frame), on the game thread.
    template <typename T>
    static Observable<T> Receive() {
        LobbyManager* self = Instance();
        return self ? self->broker.Receive<T>() : Rx::Empty<T>();
    }

    /// Opens the channel and both streams, closing any open ones first.
    static void Connect();
    /// Closes both streams and the channel, and forgets the room.
    static void Disconnect();
    /// Opens a room as its host; without a command stream only the team is set.
    static void SendCreateRoom();
    /// Joins the room the relay picks, as the guest.
    static void SendJoinRoom();
    /// The frame stream's first message: this player and the room it is for.
    static void SendRoomReady();
    static void SendSetShip(int index, int shipId);

    // The frame driver's room link.
    Observable<proto::GameFrame> Frames() override { return broker.Receive<proto::GameFrame>(); }
    void SendResourceReady() override;
    void SendUserInput(const proto::UserInput& input) override;

    static void Reflect(TypeBuilder<LobbyManager>&) {}

protected:
    void SingletonAwake() override;
    void Start() override;
    void SingletonOnDestroy() override;

private:
    struct Connection;
    struct AlwaysChanged {
        bool operator()(const proto::RoomStatusUpdateCmd&, const proto::RoomStatusUpdateCmd&) const { return false; }
    };

    void ResetMapState() const;
    /// Creates a room as its host, or joins one as its guest; the team is set, connected or not.
    static void EnterRoom(bool host);

    std::string serverAddress;
    std::string playerId;
    MessageBroker broker;
    ReactiveProperty<proto::RoomStatusUpdateCmd, AlwaysChanged> roomInfo;
    CompositeDisposable subscriptions;
    std::unique_ptr<Connection> connection;
};

} // namespace zorvan
