#include "battle/flow/LobbyManager.h"

#include "battle/units/GameManager.h"
#include "core/Log.h"
#include "core/WriteQueue.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapWorkData.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "shell/SceneManager.h"

#include <grpcpp/grpcpp.h>

#include <thread>

namespace zorvan {

namespace {

constexpr size_t PlayerIdLength = 16;

/// Each part of a command on its own, in this order: a command may carry several, and the lobby's ship panels must
/// hear of a ship before the room status that comes with it.
void PublishParts(const MessageBroker& broker, const proto::ServerCmd& command) {
    if (command.has_battleshipupdate()) {
        broker.Publish(command.battleshipupdate());
    }
    if (command.has_battlestart()) {
        broker.Publish(command.battlestart());
    }
    if (command.has_battlestatusupdate()) {
        broker.Publish(command.battlestatusupdate());
    }
    if (command.has_gameframecatchup()) {
        broker.Publish(command.gameframecatchup());
    }
    if (command.has_loadresource()) {
        broker.Publish(command.loadresource());
    }
    if (command.has_roomstatusupdate()) {
        broker.Publish(command.roomstatusupdate());
    }
}

} // namespace

bool LobbyManager::MultiPlayer = false;

/// The channel, both calls, their write queues and the threads that read them. Going, it cancels the calls and
/// waits for the readers, so that nothing reads into a manager that is gone.
struct LobbyManager::Connection {
    using CommandCall = grpc::ClientReaderWriter<proto::ClientCmd, proto::ServerCmd>;
    using FrameCall = grpc::ClientReaderWriter<proto::UserInput, proto::GameFrame>;

    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<proto::LockStep::Stub> client;
    grpc::ClientContext commandContext;
    grpc::ClientContext frameContext;
    std::unique_ptr<CommandCall> commandCall;
    std::unique_ptr<FrameCall> syncCall;
    std::unique_ptr<WriteQueue<proto::ClientCmd, CommandCall>> commands;
    std::unique_ptr<WriteQueue<proto::UserInput, FrameCall>> inputs;
    std::thread commandReader;
    std::thread frameReader;

    ~Connection() {
        commandContext.TryCancel();
        frameContext.TryCancel();
        if (commands) {
            commands->Close();
        }
        if (inputs) {
            inputs->Close();
        }
        if (commandReader.joinable()) {
            commandReader.join();
        }
        if (frameReader.joinable()) {
            frameReader.join();
        }
    }
};

LobbyManager::LobbyManager() = default;
LobbyManager::~LobbyManager() = default;

bool LobbyManager::TakeMultiPlayer() {
    bool multiPlayer = std::exchange(MultiPlayer, false);
    if (!multiPlayer) {
        // A room joined earlier left this client the guest's team, whose ships a battle alone does not have.
        GameManager::PlayerTeamId = GameManagerInstance::HostTeamId;
    }
    return multiPlayer;
}

std::shared_ptr<grpc::Channel> LobbyManager::Channel() {
    LobbyManager* self = Instance();
    return self && self->connection ? self->connection->channel : nullptr;
}

std::string LobbyManager::ServerAddress() {
    LobbyManager* self = Instance();
    return self ? self->serverAddress : std::string();
}

void LobbyManager::SetServerAddress(std::string address) {
    if (LobbyManager* self = Instance()) {
        self->serverAddress = std::move(address);
    }
}

std::string LobbyManager::PlayerId() {
    LobbyManager* self = Instance();
    return self ? self->playerId : std::string();
}

void LobbyManager::SetPlayerId(std::string id) {
    if (LobbyManager* self = Instance()) {
        self->playerId = std::move(id);
    }
}

proto::RoomStatusUpdateCmd LobbyManager::RoomInfo() {
    LobbyManager* self = Instance();
    return self ? self->roomInfo.Value() : proto::RoomStatusUpdateCmd();
}

Observable<proto::RoomStatusUpdateCmd> LobbyManager::ObserveRoomInfo() {
    LobbyManager* self = Instance();
    return self ? Observable<proto::RoomStatusUpdateCmd>(self->roomInfo) : Rx::Return(proto::RoomStatusUpdateCmd());
}

void LobbyManager::SingletonAwake() {
    serverAddress = GameDefine::RoomServerAddress();
    playerId = Utility::GetDeviceUniqueId().substr(0, PlayerIdLength);
    subscriptions.Add(broker.Receive<proto::RoomStatusUpdateCmd>().Subscribe(
        [this](const proto::RoomStatusUpdateCmd& status) { roomInfo.Set(status); }));
}

void LobbyManager::Start() {
    subscriptions.Add(broker.Receive<proto::LoadResourceCmd>().Subscribe([](const proto::LoadResourceCmd& load) {
        MultiPlayer = true;
        Log::Info("LoadResource {}", load.ShortDebugString());
        if (SceneManager* scenes = SceneManager::instance()) {
            scenes->ChangeScreen(ScreenDefine::eScreenId::Battle, false, false);
        }
    }));
    subscriptions.Add(broker.Receive<proto::BattleStartCmd>().Subscribe(
        [](const proto::BattleStartCmd& start) { Log::Info("BattleStart {}", start.ShortDebugString()); }));
}

void LobbyManager::SingletonOnDestroy() {
    subscriptions.Dispose();
    broker.Dispose();
    roomInfo.Dispose();
    connection.reset();
    // A battle that is still listening for room frames would wait for good.
    MultiPlayer = false;
}

void LobbyManager::Connect() {
    LobbyManager* self = Instance();
    if (!self) {
        return;
    }
    Disconnect();
    auto connection = std::make_unique<Connection>();
    connection->channel = grpc::CreateChannel(self->serverAddress, grpc::InsecureChannelCredentials());
    connection->client = proto::LockStep::NewStub(connection->channel);
    // Opening a call waits for its first message to go out, which an unreachable host would hold up for the whole
    // connection timeout: the calls start with their first write instead, on the writers' threads, and the channel
    // starts connecting now so that the lobby can show when it is up.
    connection->commandContext.set_initial_metadata_corked(true);
    connection->frameContext.set_initial_metadata_corked(true);
    connection->channel->GetState(true);
    connection->commandCall = connection->client->CommandStream(&connection->commandContext);
    connection->syncCall = connection->client->SyncFrame(&connection->frameContext);
    connection->commands =
        std::make_unique<WriteQueue<proto::ClientCmd, Connection::CommandCall>>(*connection->commandCall);
    connection->inputs = std::make_unique<WriteQueue<proto::UserInput, Connection::FrameCall>>(*connection->syncCall);
    // The readers hand every message to the broker, which delivers it on the game thread.
    const MessageBroker* broker = &self->broker;
    Connection* open = connection.get();
    connection->commandReader = std::thread([broker, open] {
        proto::ServerCmd command;
        while (open->commandCall->Read(&command)) {
            PublishParts(*broker, command);
        }
        Log::Info("[LobbyManager] The command stream ended");
    });
    connection->frameReader = std::thread([broker, open] {
        proto::GameFrame frame;
        while (open->syncCall->Read(&frame)) {
            broker->Publish(frame);
        }
        Log::Info("[LobbyManager] The frame stream ended");
    });
    self->connection = std::move(connection);
}

void LobbyManager::Disconnect() {
    LobbyManager* self = Instance();
    if (!self) {
        return;
    }
    self->connection.reset();
    self->roomInfo.Set(proto::RoomStatusUpdateCmd());
}

void LobbyManager::ResetMapState() const {
    if (WorkDataManager* work = WorkDataManager::instance(); work && work->mapWorkData) {
        work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>();
    }
}

void LobbyManager::EnterRoom(bool host) {
    LobbyManager* self = Instance();
    if (!self) {
        return;
    }
    self->ResetMapState();
    if (self->connection) {
        proto::ClientCmd command;
        // A guest names no room: the relay picks one.
        (host ? *command.mutable_createroom()->mutable_pid() : *command.mutable_joinroom()->mutable_pid()) =
            self->playerId;
        self->connection->commands->Push(command);
    }
    GameManager::PlayerTeamId = host ? GameManagerInstance::HostTeamId : GameManagerInstance::GuestTeamId;
}

void LobbyManager::SendCreateRoom() {
    EnterRoom(true);
}

void LobbyManager::SendJoinRoom() {
    EnterRoom(false);
}

void LobbyManager::SendRoomReady() {
    LobbyManager* self = Instance();
    if (!self || !self->connection) {
        return;
    }
    proto::UserInput marker;
    marker.set_pid(self->playerId);
    marker.set_roomid(self->roomInfo.Value().roomid());
    self->connection->inputs->Push(marker);
}

void LobbyManager::SendResourceReady() {
    if (!connection) {
        return;
    }
    proto::ClientCmd command;
    command.mutable_resourceready()->set_pid(playerId);
    connection->commands->Push(command);
}

void LobbyManager::SendSetShip(int index, int shipId) {
    LobbyManager* self = Instance();
    if (!self || !self->connection) {
        return;
    }
    proto::ClientCmd command;
    command.mutable_setbattleship()->set_shipid(shipId);
    command.mutable_setbattleship()->set_index(index);
    command.mutable_setbattleship()->set_pid(self->playerId);
    self->connection->commands->Push(command);
}

void LobbyManager::SendUserInput(const proto::UserInput& input) {
    if (connection) {
        connection->inputs->Push(input);
    }
}

} // namespace zorvan
