// Replies that cannot be read fail the call like any other failure, in the call form the game uses.

#include "RpcFixture.h"
#include "protocol/common/benchmark.grpc.pb.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <mutex>

namespace zorvan::testing {
namespace {

/// A game server over TLS that answers every call of a method no service implements with the bytes it is given.
class RawReplyServer : public grpc::CallbackGenericService {
public:
    void Start(const TestCertificate& certificate) {
        grpc::SslServerCredentialsOptions tls;
        tls.pem_key_cert_pairs.push_back({certificate.keyPem, certificate.serverPem});
        grpc::ServerBuilder builder;
        builder.AddListeningPort("127.0.0.1:0", grpc::SslServerCredentials(tls), &port);
        // gRPC keeps a pointer to this object, so Stop must run before it is destroyed.
        builder.RegisterCallbackGenericService(this);
        server = builder.BuildAndStart();
    }
    void Stop() {
        if (server) {
            server->Shutdown(std::chrono::system_clock::now());
            server->Wait();
            server.reset();
        }
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
    void Answer(std::string bytes) {
        // The test sets the bytes while gRPC asks for reactors on its own threads, hence the lock
        // here and in CreateReactor.
        std::lock_guard lock(mutex);
        reply = std::move(bytes);
    }

    grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer>*
    CreateReactor(grpc::GenericCallbackServerContext*) override {
        std::lock_guard lock(mutex);
        // The reactor copies the bytes, so a later Answer does not change a call already under
        // way. It is not leaked: it deletes itself in OnDone.
        return new Reply(reply);
    }

private:
    // Serves one call: it reads the request, then sends the bytes and finishes with status OK, so
    // a failure seen by the client comes from reading the reply. Both buffers are fields because
    // gRPC uses them after the starting call has returned.
    class Reply : public grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
    public:
        explicit Reply(const std::string& bytes) {
            grpc::Slice slice(bytes);
            answer = grpc::ByteBuffer(&slice, 1);
            StartRead(&request);
        }
        void OnReadDone(bool) override { StartWriteAndFinish(&answer, grpc::WriteOptions(), grpc::Status::OK); }
        // OnDone is the last callback gRPC makes on a reactor, so nothing touches the object after
        // this.
        void OnDone() override { delete this; }

    private:
        grpc::ByteBuffer request;
        grpc::ByteBuffer answer;
    };

    std::unique_ptr<grpc::Server> server;
    int port = 0;
    std::mutex mutex;
    std::string reply;
};

struct MalformedReplyTest : RpcFixture {
    RawReplyServer raw;
    void SetUp() override {
        RpcFixture::SetUp();
        raw.Start(Certificate());
        // The base SetUp has pointed the manager at the ordinary fake server, so the redirection
        // has to come after it.
        RpcManager::SetServer(raw.Address());
    }
    void TearDown() override {
        raw.Stop();
        RpcFixture::TearDown();
    }
};

TEST_F(MalformedReplyTest, AnUnreadableReplyFailsAndAReadableOneArrivesWithoutUnknownFields) {
    // The lengths are given explicitly because one entry starts with a zero byte, at which a plain
    // C string would end.
    const struct {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"text cut short", std::string("\x0a\x05\x61", 3)},
        {"varint of eleven bytes", std::string("\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 12)},
        {"tag 0", std::string("\x00\x01", 2)},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        raw.Answer(c.bytes);
        // The presenter is shared by all the cases, and an old popup would end the wait below at
        // once.
        presenter->shown.clear();
        Outcome<proto::BenchmarkInfo> heard;
        heard.Watch(RpcManager::Call(&proto::BenchMark::Stub::PrepareAsyncDbPrimaryKey, proto::EmptyMessage()));
        // The failure may show as a popup without ending the call for its caller, so either one
        // stops the wait.
        ASSERT_TRUE(RunUntil([&] { return heard.Ended() || !presenter->shown.empty(); }));
        EXPECT_TRUE(heard.values.empty()) << "a half-read reply never reaches the caller";
        EXPECT_FALSE(RpcManager::IsConnecting()) << "the failed call frees input";
    }

    // A good reply with a field this build does not know (field 9) arrives without it.
    raw.Answer(std::string("\x0a\x02\x61\x31\x48\x07", 6));
    Outcome<proto::BenchmarkInfo> heard;
    heard.Watch(RpcManager::Call(&proto::BenchMark::Stub::PrepareAsyncDbPrimaryKey, proto::EmptyMessage()));
    ASSERT_TRUE(RunUntil([&] { return heard.Ended(); }));
    ASSERT_EQ(heard.values.size(), 1u);
    EXPECT_EQ(heard.values[0].instanceid(), "a1");
    // Six bytes were sent and the first four come back: the unknown field was dropped, not kept
    // aside and written out again.
    EXPECT_EQ(heard.values[0].SerializeAsString(), std::string("\x0a\x02\x61\x31", 4));
}

} // namespace
} // namespace zorvan::testing
