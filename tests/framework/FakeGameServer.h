#pragma once

#include "TestCertificate.h"
#include "framework/rpc/Metadata.h"
#include "protocol/common/health_check.grpc.pb.h"

#include <grpcpp/server.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace zorvan::testing {

/// A game server on loopback that answers HealthCheck.Check over TLS as it is told: the next answers in order, then
/// plain successes. It counts the calls that reached it and keeps the request headers of the last one.
class FakeGameServer : public proto::HealthCheck::Service {
public:
    struct Answer {
        int code = 0;
        Metadata headers;
        int stallMs = 0;
    };

    explicit FakeGameServer(const TestCertificate& certificate) : certificate(certificate) {}
    ~FakeGameServer() override { Stop(); }

    /// Listens on 127.0.0.1 at `port` (0: a free one); returns the port.
    int Start(int port = 0);
    void Stop();
    int Port() const { return port; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

    void Queue(Answer answer);
    int Calls() const { return calls.load(); }
    Metadata LastRequestHeaders() const;

    grpc::Status Check(grpc::ServerContext* context, const proto::EmptyMessage* request,
                       proto::HealthCheckResp* reply) override;

private:
    TestCertificate certificate;
    std::unique_ptr<grpc::Server> server;
    int port = 0;
    std::atomic<int> calls{0};
    mutable std::mutex mutex;
    std::deque<Answer> answers;
    Metadata lastHeaders;
};

} // namespace zorvan::testing
