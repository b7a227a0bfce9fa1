#pragma once

#include "protocol/lockstep/lockstep.grpc.pb.h"
#include "server/room/Rooms.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace grpc {
class Server;
}

namespace zorvan {

/// The lockstep room service on a plaintext port of its own, without headers, and the clock that sends the rooms'
/// frames every 100 ms.
class RoomServer final : public proto::LockStep::Service {
public:
    /// The stage that the rooms' load order names; `isShip` tells whether a ship master id exists.
    RoomServer(int32_t battleId, std::function<bool(int32_t)> isShip);
    ~RoomServer() override;
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    /// Listens on `host:port` (0 picks a free port) and returns the bound port. Throws when it cannot bind.
    int Start(const std::string& host, int port);
    void Stop();

    grpc::Status CommandStream(grpc::ServerContext* context,
                               grpc::ServerReaderWriter<proto::ServerCmd, proto::ClientCmd>* stream) override;
    grpc::Status SyncFrame(grpc::ServerContext* context,
                           grpc::ServerReaderWriter<proto::GameFrame, proto::UserInput>* stream) override;

private:
    Rooms rooms;
    std::unique_ptr<grpc::Server> server;
    std::atomic<bool> running{false};
    std::thread clock;
};

} // namespace zorvan
