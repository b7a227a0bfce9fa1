/*
 * Runs an in-process gRPC server over TLS whose health check replies are scripted by the test. A
 * call takes the front answer from the queue, or a default one (code 0, no headers, no stall) when
 * the queue is empty. The mutex guards the queue and the last headers, because gRPC runs handlers
 * on its own threads while the test queues and reads.
 */
#include "FakeGameServer.h"

#include "protocol/StatusCode.h"

#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server_builder.h>

#include <thread>

namespace zorvan::testing {

int FakeGameServer::Start(int wanted) {
    grpc::SslServerCredentialsOptions tls;
    tls.pem_key_cert_pairs.push_back({certificate.keyPem, certificate.serverPem});
    grpc::ServerBuilder builder;
    // gRPC writes the bound port into `port` during BuildAndStart, so a wanted port of 0 comes
    // back as the free one it picked.
    builder.AddListeningPort("127.0.0.1:" + std::to_string(wanted), grpc::SslServerCredentials(tls), &port);
    builder.RegisterService(this);
    server = builder.BuildAndStart();
    return port;
}

void FakeGameServer::Stop() {
    if (server) {
        // A deadline of now cancels running calls, which ends the stall loop in Check.
        server->Shutdown(std::chrono::system_clock::now());
        server->Wait();
        server.reset();
    }
}

void FakeGameServer::Queue(Answer answer) {
    std::lock_guard lock(mutex);
    answers.push_back(std::move(answer));
}

Metadata FakeGameServer::LastRequestHeaders() const {
    std::lock_guard lock(mutex);
    return lastHeaders;
}

grpc::Status FakeGameServer::Check(grpc::ServerContext* context, const proto::EmptyMessage*,
                                   proto::HealthCheckResp* reply) {
    ++calls;
    Answer answer;
    {
        // The lock is released before the stall, so a slow answer does not block Queue.
        std::lock_guard lock(mutex);
        lastHeaders.clear();
        for (const auto& [key, value] : context->client_metadata()) {
            lastHeaders.emplace_back(std::string(key.data(), key.size()), std::string(value.data(), value.size()));
        }
        if (!answers.empty()) {
            answer = std::move(answers.front());
            answers.pop_front();
        }
    }
    for (const auto& [key, value] : answer.headers) {
        context->AddInitialMetadata(key, value);
    }
    // A stalled answer gives up as soon as the caller has, so that stopping the server never waits for it.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.stallMs);
    while (std::chrono::steady_clock::now() < until && !context->IsCancelled()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reply->set_instanceid("fake");
    return StatusWithCode(answer.code, answer.code == 0 ? "" : "refused");
}

} // namespace zorvan::testing
