// Calls through the generated stubs against a loopback server that answers with chosen bytes and statuses.

#include "protocol/StatusCode.h"
#include "protocol/common/benchmark.grpc.pb.h"
#include "protocol/common/health_check.grpc.pb.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

namespace zorvan {
namespace {

/// Answers every call of a method that no service implements with the reply set last: raw bytes and a status code.
class RawServer : public grpc::CallbackGenericService {
public:
    void Answer(std::string bytes, int code) {
        std::lock_guard lock(mutex_);
        bytes_ = std::move(bytes);
        code_ = code;
    }

    grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer>*
    CreateReactor(grpc::GenericCallbackServerContext* context) override {
        std::lock_guard lock(mutex_);
        // Sent ahead of the reply or the failure, as the game server sends its counters.
        context->AddInitialMetadata("ap", "5");
        return new Reply(bytes_, code_);
    }

private:
    class Reply : public grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
    public:
        Reply(const std::string& bytes, int code) : code_(code) {
            grpc::Slice slice(bytes);
            reply_ = grpc::ByteBuffer(&slice, 1);
            StartRead(&request_);
        }
        void OnReadDone(bool) override {
            if (code_ == 0) {
                StartWriteAndFinish(&reply_, grpc::WriteOptions(), grpc::Status::OK);
            } else {
                Finish(StatusWithCode(code_, "refused"));
            }
        }
        void OnDone() override { delete this; }

    private:
        grpc::ByteBuffer request_;
        grpc::ByteBuffer reply_;
        int code_;
    };

    std::mutex mutex_;
    std::string bytes_;
    int code_ = 0;
};

class Calls : public testing::Test {
protected:
    void SetUp() override {
        grpc::ServerBuilder builder;
        int port = 0;
        builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
        builder.RegisterService(&benchmark_);
        builder.RegisterCallbackGenericService(&raw_);
        server_ = builder.BuildAndStart();
        ASSERT_TRUE(server_ && port > 0);
        channel_ = grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials());
    }
    void TearDown() override {
        if (server_) {
            server_->Shutdown();
        }
    }

    /// Calls HealthCheck.Check in the blocking form and returns the call's code; `reply` and `ap` (the header of that
    /// name) take what arrived.
    int Check(proto::HealthCheckResp& reply, std::string* ap = nullptr) {
        grpc::ClientContext context;
        grpc::Status status = proto::HealthCheck::NewStub(channel_)->Check(&context, proto::EmptyMessage(), &reply);
        int code = StatusCodeOf(status);
        if (ap) {
            auto headers = context.GetServerInitialMetadata();
            auto found = headers.find("ap");
            *ap = found == headers.end() ? "" : std::string(found->second.data(), found->second.size());
        }
        return code;
    }

    proto::BenchMark::Service benchmark_; // overrides nothing
    RawServer raw_;
    std::unique_ptr<grpc::Server> server_;
    std::shared_ptr<grpc::Channel> channel_;
};

TEST_F(Calls, ReplyBytesDecodeOrFailTheCall) {
    const struct {
        std::string bytes;
        int code;
    } cases[] = {
        {"\x0a\x02\x61\x31\x10\x01", 0}, // a1, status 1
        {"", 0},                         // an empty reply is every field at its default
        // A reply that does not parse fails the call; the blocking form reports it as Unimplemented.
        {"\x0a\x05\x61", 12},                                     // truncated
        {"\x10\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 12}, // malformed varint
        {std::string(1, '\0'), 12},                               // tag 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        raw_.Answer(c.bytes, 0);
        proto::HealthCheckResp reply;
        EXPECT_EQ(Check(reply), c.code);
        if (c.code == 0 && !c.bytes.empty()) {
            EXPECT_EQ(reply.instanceid(), "a1");
            EXPECT_EQ(reply.statuscode(), 1);
        }
    }
}

TEST_F(Calls, ResultCodesArriveWithTheHeaders) {
    for (int code : {1001, 2005, 7001, 12008, 14001, 1000000}) {
        SCOPED_TRACE(code);
        raw_.Answer("", code);
        proto::HealthCheckResp reply;
        std::string ap;
        EXPECT_EQ(Check(reply, &ap), code);
        EXPECT_EQ(ap, "5");
    }
}

TEST_F(Calls, ServiceBaseAnswersUnimplemented) {
    grpc::ClientContext context;
    proto::BenchmarkInfo reply;
    grpc::Status status = proto::BenchMark::NewStub(channel_)->DbWhere(&context, proto::EmptyMessage(), &reply);
    EXPECT_EQ(StatusCodeOf(status), 12);
}

} // namespace
} // namespace zorvan
