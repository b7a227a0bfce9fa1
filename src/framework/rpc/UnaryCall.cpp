/*
 * Carries one call from its options to a single outcome, across two threads. `Prepare` readies the
 * context, then the two tags fire on the queue's thread, where they copy what they need and post
 * it to the main queue. There `Settle` waits for both results and delivers once. `pendingTags`
 * belongs to the queue side and the stage fields to the main thread, so neither side needs a lock.
 */
#include "framework/rpc/UnaryCall.h"

#include "core/MainQueue.h"
#include "framework/rpc/RpcException.h"
#include "protocol/StatusCode.h"

namespace zorvan {

UnaryCallBase::~UnaryCallBase() {
    cancelRegistration.Dispose();
}

// Must run before the call is created, since gRPC sends the metadata and deadline that the context
// holds at that moment.
void UnaryCallBase::Prepare(const CallOptions& options, std::shared_ptr<RpcChannel> on) {
    if (options.headers) {
        for (const auto& [key, value] : *options.headers) {
            context.AddMetadata(key, value);
        }
    }
    context.set_deadline(options.deadline);
    channel = std::move(on);
    channel->CallStarted();
    // Both the headers and the finish operation are always requested, so both tags always come back.
    pendingTags = 2;
    // A raw pointer, because a shared one kept by the registration, which this object owns, would
    // keep the call alive through itself.
    auto* self = this;
    cancelRegistration = options.cancellationToken.Register([self] { self->context.TryCancel(); });
}

void* UnaryCallBase::HeadersTag() {
    return RpcQueue::Tag([self = shared_from_this()](bool ok) {
        // The headers can be read only on success, and only here: the context is not the main thread's yet.
        auto received = std::make_shared<Metadata>();
        if (ok) {
            for (const auto& [key, value] : self->context.GetServerInitialMetadata()) {
                // gRPC's string references need not end in a null, so both parts are copied by
                // length.
                received->emplace_back(std::string(key.data(), key.size()), std::string(value.data(), value.size()));
            }
        }
        MainQueue::Instance().Post([self, ok, received] {
            self->headerStage = ok ? Stage::Arrived : Stage::Failed;
            if (ok) {
                self->headers.OnNext(*received);
                self->headers.OnCompleted();
            }
            self->Settle();
        });
        self->TagDone();
    });
}

void* UnaryCallBase::FinishTag() {
    return RpcQueue::Tag([self = shared_from_this()](bool ok) {
        std::exception_ptr failure;
        if (!self->status.ok()) {
            failure = std::make_exception_ptr(RpcException(StatusCodeOf(self->status), self->status.error_message()));
        } else if (!ok) {
            // The status says OK but the reply could not be read.
            failure = std::make_exception_ptr(
                RpcException(static_cast<int>(grpc::StatusCode::INTERNAL), "The reply could not be read."));
        }
        MainQueue::Instance().Post([self, failure] {
            self->finished = true;
            self->failure = failure;
            self->Settle();
        });
        self->TagDone();
    });
}

void UnaryCallBase::StartFailed(std::exception_ptr error) {
    pendingTags = 0;
    channel->CallEnded();
    MainQueue::Instance().Post([self = shared_from_this(), error] {
        self->headerStage = Stage::Failed;
        self->finished = true;
        self->failure = error;
        self->Settle();
    });
}

void UnaryCallBase::Settle() {
    // Either post may come first: if the finish arrives while the headers are still `Waiting`,
    // this returns, and the headers' post settles the call.
    if (settled || !finished || headerStage == Stage::Waiting) {
        return;
    }
    settled = true;
    cancelRegistration.Dispose();
    if (headerStage == Stage::Failed) {
        // An OK status with failed headers leaves `failure` empty, so an error is made for both
        // subjects.
        std::exception_ptr error =
            failure ? failure
                    : std::make_exception_ptr(RpcException(static_cast<int>(grpc::StatusCode::UNKNOWN),
                                                           "The call ended without response headers."));
        headers.OnError(error);
        DeliverFailure(error);
    } else if (failure) {
        DeliverFailure(failure);
    } else {
        DeliverReply();
    }
}

void UnaryCallBase::TagDone() {
    if (--pendingTags == 0) {
        channel->CallEnded();
    }
}

void UnaryCallBase::Dispose() {
    // Only requests the cancellation; the outcome still arrives through the tags.
    context.TryCancel();
}

} // namespace zorvan
