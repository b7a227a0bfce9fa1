#pragma once

#include "core/AsyncSubject.h"
#include "core/Observable.h"
#include "framework/rpc/CallOptions.h"
#include "framework/rpc/Metadata.h"
#include "framework/rpc/RpcChannel.h"
#include "framework/rpc/RpcQueue.h"

#include <grpcpp/client_context.h>
#include <grpcpp/support/async_unary_call.h>
#include <grpcpp/support/status.h>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace zorvan {

/// The service method that starts a unary call on a completion queue, as the generated stubs declare it:
/// `&proto::Account::Stub::PrepareAsyncPlayerStatus`.
template <typename Stub, typename Request, typename Reply>
using PrepareMethod = std::unique_ptr<grpc::ClientAsyncResponseReader<Reply>> (Stub::*)(grpc::ClientContext*,
                                                                                        const Request&,
                                                                                        grpc::CompletionQueue*);

/// One unary call in flight: first its response headers, then its reply or its failure, both delivered on the main
/// thread. A reply that cannot be read fails the call. Disposing the handle cancels a call that still runs.
class UnaryCallBase : public std::enable_shared_from_this<UnaryCallBase> {
public:
    virtual ~UnaryCallBase();
    UnaryCallBase(const UnaryCallBase&) = delete;
    UnaryCallBase& operator=(const UnaryCallBase&) = delete;

    /// The headers received before the reply, once; fails with the call's `RpcException` when the call ended
    /// without sending any.
    Observable<Metadata> ResponseHeaders() const { return headers; }
    void Dispose();

    /// Result codes that the caller answers itself: such a failure reaches it with no popup of its own.
    std::vector<int> handledCodes;

protected:
    UnaryCallBase() = default;

    /// Sets the options on the context and counts the call on `channel`; `finishTag` is for the reader's `Finish`.
    void Prepare(const CallOptions& options, std::shared_ptr<RpcChannel> channel);
    void* HeadersTag();
    void* FinishTag();
    /// A failure before the call could start: reported like a call that ended with it.
    void StartFailed(std::exception_ptr error);

    /// Main thread: hand on the reply, or the failure.
    virtual void DeliverReply() = 0;
    virtual void DeliverFailure(std::exception_ptr error) = 0;

    grpc::ClientContext context;

private:
    void OnHeaders(bool ok);
    void OnFinished(bool ok);
    void Settle();
    void TagDone();

    grpc::Status status;
    AsyncSubject<Metadata> headers;
    std::shared_ptr<RpcChannel> channel;
    Disposable cancelRegistration;
    std::atomic<int> pendingTags{0};

    // Main thread.
    enum class Stage { Waiting, Arrived, Failed };
    Stage headerStage = Stage::Waiting;
    bool finished = false;
    bool settled = false;
    std::exception_ptr failure;

    template <typename Reply>
    friend class UnaryCall;
};

template <typename Reply>
class UnaryCall final : public UnaryCallBase {
public:
    /// Starts `method` of a stub on `channel` with `request` and `options`.
    template <typename Stub, typename Request>
    static std::shared_ptr<UnaryCall> Start(const std::shared_ptr<RpcChannel>& channel,
                                            PrepareMethod<Stub, Request, Reply> method, const Request& request,
                                            const CallOptions& options) {
        std::shared_ptr<UnaryCall> call(new UnaryCall());
        call->Prepare(options, channel);
        try {
            auto stub = std::make_shared<Stub>(channel->Grpc());
            call->reader = ((*stub).*method)(&call->context, request, RpcQueue::Instance().Queue());
            call->stub = stub;
            call->reader->StartCall();
            call->reader->ReadInitialMetadata(call->HeadersTag());
            call->reader->Finish(&call->reply, call->StatusSlot(), call->FinishTag());
        } catch (...) {
            call->StartFailed(std::current_exception());
        }
        return call;
    }

    /// The reply once, then completion; or the call's `RpcException`.
    Observable<Reply> Response() const { return response; }

private:
    UnaryCall() = default;
    grpc::Status* StatusSlot();

    void DeliverReply() override {
        reply.DiscardUnknownFields();
        response.OnNext(reply);
        response.OnCompleted();
    }
    void DeliverFailure(std::exception_ptr error) override { response.OnError(std::move(error)); }

    std::shared_ptr<void> stub;
    std::unique_ptr<grpc::ClientAsyncResponseReader<Reply>> reader;
    Reply reply;
    AsyncSubject<Reply> response;
};

template <typename Reply>
grpc::Status* UnaryCall<Reply>::StatusSlot() {
    return &status;
}

} // namespace zorvan
