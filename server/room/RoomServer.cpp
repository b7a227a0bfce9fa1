/*
 * Connects gRPC streams to the room logic and drives its clock. Each call runs a read loop on its
 * own handler thread, passing messages into Rooms, while replies return through a sink that pushes
 * into that call's write queue. A separate thread ticks the rooms until Stop.
 */
#include "server/room/RoomServer.h"

#include "core/Log.h"
#include "core/PrintableText.h"
#include "core/WriteQueue.h"

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>

#include <chrono>
#include <random>
#include <stdexcept>

namespace zorvan {

namespace {

constexpr auto FrameInterval = std::chrono::milliseconds(100);

// The generator is shared by all callers, hence the lock. The cast may give a negative seed or 0;
// Rooms::Tick replaces 0.
int32_t FreshSeed() {
    static std::mt19937 source{std::random_device{}()};
    static std::mutex guard;
    std::lock_guard lock(guard);
    return static_cast<int32_t>(source());
}

} // namespace

RoomServer::RoomServer(int32_t battleId, std::function<bool(int32_t)> isShip)
    : rooms(FreshSeed, battleId, std::move(isShip)) {}

RoomServer::~RoomServer() {
    Stop();
}

int RoomServer::Start(const std::string& host, int port) {
    grpc::ServerBuilder builder;
    int bound = 0;
    // An IPv6 host needs brackets to set its colons apart from the port: "::1" and 5000 give
    // "[::1]:5000".
    std::string address =
        host.find(':') != std::string::npos ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
    builder.AddListeningPort(address, grpc::InsecureServerCredentials(), &bound);
    builder.RegisterService(this);
    server = builder.BuildAndStart();
    if (!server || bound == 0) {
        server.reset();
        throw std::runtime_error(fmt::format("the room server cannot listen on {}", address));
    }
    running = true;
    clock = std::thread([this] {
        auto next = std::chrono::steady_clock::now();
        while (running) {
            // Each deadline is counted from the one before, not from the current time, so a slow
            // tick does not shift later frames.
            next += FrameInterval;
            std::this_thread::sleep_until(next);
            rooms.Tick();
        }
    });
    return bound;
}

// Calls still open after two seconds are cancelled, which ends their read loops. A second call, or
// one after a failed Start, finds nothing left to stop.
void RoomServer::Stop() {
    if (server) {
        server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
        server.reset();
    }
    running = false;
    if (clock.joinable()) {
        clock.join();
    }
}

grpc::Status RoomServer::CommandStream(grpc::ServerContext* context,
                                       grpc::ServerReaderWriter<proto::ServerCmd, proto::ClientCmd>* stream) {
    WriteQueue<proto::ServerCmd, std::remove_pointer_t<decltype(stream)>> outbox(*stream);
    int id =
        rooms.OpenCommandStream([&outbox](const proto::ServerCmd& command) { outbox.Push(command); }, context->peer());
    proto::ClientCmd command;
    while (stream->Read(&command)) {
        rooms.OnCommand(id, command);
    }
    // The sink refers to the local outbox, so it must be removed from Rooms before the outbox
    // closes and goes out of scope.
    rooms.CloseCommandStream(id);
    outbox.Close();
    return grpc::Status::OK;
}

grpc::Status RoomServer::SyncFrame(grpc::ServerContext* context,
                                   grpc::ServerReaderWriter<proto::GameFrame, proto::UserInput>* stream) {
    proto::UserInput marker;
    // The first message must be the ready marker; a stream that ends without one was not
    // registered and needs no cleanup.
    if (!stream->Read(&marker)) {
        return grpc::Status::OK;
    }
    WriteQueue<proto::GameFrame, std::remove_pointer_t<decltype(stream)>> outbox(*stream);
    int id = rooms.OpenFrameStream(
        marker, [&outbox](const proto::GameFrame& frame) { outbox.Push(frame); }, context->peer());
    if (id == 0) {
        Log::Warning("[Room] A frame stream for {} names room {}, which they are not in over that connection",
                     PrintableText(marker.pid(), 64), marker.roomid());
        return {grpc::StatusCode::FAILED_PRECONDITION, "the ready marker names a room its player is not in"};
    }
    proto::UserInput input;
    while (stream->Read(&input)) {
        rooms.OnInput(id, input);
    }
    rooms.CloseFrameStream(id);
    outbox.Close();
    return grpc::Status::OK;
}

} // namespace zorvan
