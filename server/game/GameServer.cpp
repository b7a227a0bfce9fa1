/*
 * Opens the TLS port, registers the services on it and shuts it down again. An interceptor created
 * for each call watches the outgoing status and fills in the text of a bare UNIMPLEMENTED answer.
 * The gRPC server keeps plain pointers to the registered services, so they must stay alive until
 * `Stop` has finished.
 */
#include "server/game/GameServer.h"

#include "core/Log.h"
#include "core/PrintableText.h"
#include "protocol/StatusCode.h"

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/support/server_interceptor.h>

#include <chrono>
#include <stdexcept>

namespace zorvan {

namespace {

/// Names the call in an UNIMPLEMENTED answer, which the schema's service classes leave without a text.
class NameUnimplemented final : public grpc::experimental::Interceptor {
public:
    explicit NameUnimplemented(std::string method) : method(std::move(method)) {}

    void Intercept(grpc::experimental::InterceptorBatchMethods* methods) override {
        // The status can be read and replaced just before it is sent, so other hook points pass
        // through.
        if (methods->QueryInterceptionHookPoint(grpc::experimental::InterceptionHookPoints::PRE_SEND_STATUS)) {
            grpc::Status status = methods->GetSendStatus();
            // An UNIMPLEMENTED status that already has a message keeps it; only the empty one is
            // replaced.
            if (StatusCodeOf(status) == static_cast<int>(grpc::StatusCode::UNIMPLEMENTED) &&
                status.error_message().empty()) {
                methods->ModifySendStatus(
                    grpc::Status(grpc::StatusCode::UNIMPLEMENTED, method + " is not served by this server yet"));
                Log::Info("[Game] {} is not served yet", method);
            }
        }
        // Needed on each path: without it the batch would never continue and the call would hang.
        methods->Proceed();
    }

private:
    std::string method;
};

class NameUnimplementedFactory final : public grpc::experimental::ServerInterceptorFactoryInterface {
public:
    // gRPC takes ownership of the returned interceptor, hence the bare `new`.
    grpc::experimental::Interceptor* CreateServerInterceptor(grpc::experimental::ServerRpcInfo* info) override {
        // A method the server does not know is named by the caller.
        return new NameUnimplemented(PrintableText(info->method() != nullptr ? info->method() : "", 100));
    }
};

// A colon in the host marks an IPv6 literal, which needs brackets to keep its colons apart from
// the port's: `::1` and 443 give `[::1]:443`.
std::string Address(const std::string& host, int port) {
    return host.find(':') != std::string::npos ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

} // namespace

GameServer::GameServer(GameContext& game) : calls(game) {}

// Stops here, while the services that running calls may use are still alive.
GameServer::~GameServer() {
    Stop();
}

int GameServer::Start(const std::string& host, int port, const TlsCertificate& tls) {
    grpc::SslServerCredentialsOptions options;
    options.pem_key_cert_pairs.push_back({tls.keyPem, tls.chainPem});
    grpc::ServerBuilder builder;
    // Filled in by `BuildAndStart`, and still 0 if the port could not be bound.
    int bound = 0;
    builder.AddListeningPort(Address(host, port), grpc::SslServerCredentials(options), &bound);
    for (grpc::Service* service : std::initializer_list<grpc::Service*>{
             &specialAuth, &account, &profile, &flag, &quest, &item, &ship, &equipment, &deck, &expedition, &store,
             &gacha, &friends, &mail, &battle, &bossRush, &lockStep, &healthCheck, &benchMark}) {
        builder.RegisterService(service);
    }
    std::vector<std::unique_ptr<grpc::experimental::ServerInterceptorFactoryInterface>> interceptors;
    interceptors.push_back(std::make_unique<NameUnimplementedFactory>());
    builder.experimental().SetInterceptorCreators(std::move(interceptors));
    server = builder.BuildAndStart();
    if (!server || bound == 0) {
        server.reset();
        throw std::runtime_error(fmt::format("the game server cannot listen on {}", Address(host, port)));
    }
    return bound;
}

void GameServer::Stop() {
    if (server) {
        // Calls still running at the deadline are cancelled; `Wait` then returns once they have
        // ended. The reset makes a second `Stop` do nothing.
        server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
        server->Wait();
        server.reset();
    }
}

} // namespace zorvan
