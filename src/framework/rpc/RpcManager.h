#pragma once

#include "core/AsyncSubject.h"
#include "core/InvalidOperationError.h"
#include "core/ReactiveProperty.h"
#include "core/Rx.h"
#include "core/SerialDisposable.h"
#include "core/Subject.h"
#include "core/Task.h"
#include "framework/JSingletonComponent.h"
#include "framework/rpc/CallOptions.h"
#include "framework/rpc/RpcChannel.h"
#include "framework/rpc/UnaryCall.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace proto {
class AllStoreResp;
class BattleFinishedResp;
class BattleStartResp;
class EmptyMessage;
class FriendsListResp;
class GameStartResp;
class InitData;
class ItemEntity;
class MapInfoResp;
class PlayerStatusResp;
class ShipStatus;
} // namespace proto

namespace zorvan {

/// One counter of a reply's headers: the new amount and the Unix time of its last update.
struct StaminaHeader {
    std::int32_t amount = 0;
    std::int64_t lastUpdate = 0;
    bool operator==(const StaminaHeader&) const = default;
};

/// What the headers of a successful reply change: published before the caller sees the reply, so that the AP and
/// SP counters (time first, then the amount, then the item) and the secretary's mission mark are current by then.
struct ResponseHeaderUpdate {
    /// A mission was completed; only reported once the game runs (start-up phase `Final`).
    bool questCompleted = false;
    std::optional<StaminaHeader> ap;
    std::optional<StaminaHeader> sp;
};

/// The stored account, as the remote-call manager reads it.
struct RpcAccount {
    /// A server address that overrides the built-in one; empty for none.
    std::string hostIP;
    std::string masterDataVersion;
};

template <typename Reply>
using CallFactory = std::function<std::shared_ptr<UnaryCall<Reply>>()>;

/// The client's one door to the game server: the channel (TLS checked against the configured roots), the request
/// headers that identify the player, the call options (a 10 s deadline and one cancellation shared by all calls)
/// and `Send`, through which every unary call runs. `Send` counts the calls in flight (the connecting indicator
/// and the input gate follow it), applies the reply headers, and turns a failure into the popup, retry or restart
/// that its classification chooses; only failures the caller handles itself reach the caller.
///
/// A screen makes a call in a line:
///
///     RpcManager::Call(&proto::Account::Stub::PrepareAsyncPlayerStatus, proto::EmptyMessage())
///         .Subscribe([this](const proto::PlayerStatusResp& status) { Show(status); })
///         .AddTo(Lifetime());
class RpcManager : public J::SingletonComponent<RpcManager> {
public:
    /// Seconds from building the call options to the call's deadline.
    static constexpr double Timeout = 10.0;

    /// The address the next channel opens to: host and port.
    static std::string ServerAddress();
    static void SetServerAddress(std::string address);
    /// Uses `address`, or the built-in address when it is none, empty or blank, and closes the open channel.
    static void SetServer(std::optional<std::string> address);
    /// The open channel, opened on first use; null when the manager does not exist.
    static std::shared_ptr<RpcChannel> Channel();
    /// The TLS target name override, in development builds and on the review server.
    static std::vector<std::pair<std::string, std::string>> GetChannelOptions();

    /// Fresh options: the player's headers, a deadline `Timeout` from now and the shared cancellation.
    static CallOptions Options();
    /// `Options` with the tutorial step appended to the headers. Throws `InvalidOperationError` before login.
    static CallOptions TutorialOptions(int step);
    /// The headers of every later call: "playerid", "sessiontoken", "appver", "dataver" (`masterDataVersion`, or
    /// the stored one) and "platform".
    static void SetRequestHeader(const std::string& playerId, const std::string& sessionToken,
                                 const std::optional<std::string>& masterDataVersion);
    /// The master data version this client tells the server it holds: the title sets it before it logs in, and
    /// `SetRequestHeader` with the headers. A version mismatch is judged against it.
    static void AnnounceDataVersion(std::string version);
    /// The version announced last; the stored one while none was.
    static std::string AnnouncedDataVersion();
    static const std::optional<Metadata>& UserMeta();

    /// A cold stream of one call per subscription: the factory starts the call; the stream gives its reply and
    /// completes, or whatever the failure's handling chooses (see the class comment). Subscribe once at a time.
    template <typename Reply>
    static Observable<Reply> Send(CallFactory<Reply> factory, bool retry = true);

    /// The factory of a call of `method` with `request`, made with fresh `Options` (or `TutorialOptions`) each time.
    template <typename Stub, typename Request, typename Reply>
    static CallFactory<Reply> Factory(PrepareMethod<Stub, Request, Reply> method, Request request,
                                      std::optional<int> tutorialStep = std::nullopt);
    /// `factory`, whose calls hand a failure with one of `codes` to the caller, which answers it itself, in place of
    /// the popup, retry or restart that its classification would choose.
    template <typename Reply>
    static CallFactory<Reply> Handling(CallFactory<Reply> factory, std::vector<int> codes) {
        return [factory = std::move(factory), codes = std::move(codes)] {
            std::shared_ptr<UnaryCall<Reply>> call = factory();
            call->handledCodes = codes;
            return call;
        };
    }
    /// `Send` of `Factory`: the usual way to call the server.
    template <typename Stub, typename Request, typename Reply>
    static Observable<Reply> Call(PrepareMethod<Stub, Request, Reply> method, Request request) {
        return Send(Factory(method, std::move(request)));
    }
    template <typename Stub, typename Request, typename Reply>
    static Observable<Reply> TutorialCall(PrepareMethod<Stub, Request, Reply> method, Request request, int step) {
        return Send(Factory(method, std::move(request), step));
    }

    /// Applies the headers of a successful reply: measures the server clock's offset again from "servertime" (as a
    /// refusal's headers do too) and publishes the rest on `ResponseHeaders`. A counter pair ("ap" with
    /// "aptime", "sp" with "sptime") that is not a number is left out, and once the rest is published
    /// `std::invalid_argument` is thrown for it.
    static void HandleResponseHeader(const std::optional<Metadata>& meta);
    static Observable<ResponseHeaderUpdate> ResponseHeaders();

    /// Closes the channel once its calls have ended; the next call opens a new one. Done at once without a channel.
    static Task<void> Shutdown();

    /// A call is in flight. The input gate stays shut while it is.
    static bool IsConnecting();
    /// The number of calls in flight; null when the manager does not exist.
    static const ReactiveProperty<int>* ConnectingCount();

    static RpcAccount Account();
    /// Where `Account` comes from: the persistent data layer installs it.
    static void SetAccountSource(std::function<RpcAccount()> source);

protected:
    void SingletonAwake() override;
    void SingletonOnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct CallRecord {
        Disposable release;
        std::optional<Metadata> meta;
    };
    struct FailureOutcome {
        enum class Kind { Fail, Complete, Never, Retry };
        Kind kind = Kind::Complete;
        std::exception_ptr error;
        std::shared_ptr<AsyncSubject<Signal>> retry;
    };

    /// Counts a call in and gives the handle that counts it out, once.
    static Disposable BeginCall(CallRecord& record);
    static FailureOutcome HandleFailure(std::exception_ptr failure, const std::optional<Metadata>& meta,
                                        const Disposable& release, bool retry, const std::vector<int>& handled);
    static FailureOutcome VersionMismatch(const std::optional<Metadata>& meta);
    static bool IsRpcFailure(const std::exception_ptr& failure);
    static std::shared_ptr<RpcChannel> TakeChannel();

    template <typename Reply>
    static Observable<Reply> Replacement(const FailureOutcome& outcome, const CallFactory<Reply>& factory);

    std::shared_ptr<ReactiveProperty<int>> connectingCount;
    SerialDisposable onPause;
    std::shared_ptr<RpcChannel> channel;
};

template <typename Reply>
Observable<Reply> RpcManager::Replacement(const FailureOutcome& outcome, const CallFactory<Reply>& factory) {
    switch (outcome.kind) {
    case FailureOutcome::Kind::Fail:
        return Rx::Throw<Reply>(outcome.error);
    case FailureOutcome::Kind::Never:
        return Rx::Never<Reply>();
    case FailureOutcome::Kind::Retry:
        return outcome.retry->AsObservable().SelectMany([factory](const Signal&) { return Send(factory, true); });
    case FailureOutcome::Kind::Complete:
        break;
    }
    return Rx::Empty<Reply>();
}

template <typename Reply>
Observable<Reply> RpcManager::Send(CallFactory<Reply> factory, bool retry) {
    auto record = std::make_shared<CallRecord>();
    return Observable<Reply>([factory, retry, record](const SubscriberPtr<Reply>& down) {
        if (!Instance()) {
            down->OnError(std::make_exception_ptr(InvalidOperationError("The remote-call manager does not exist.")));
            return;
        }
        // However the subscription ends, the call is counted out.
        Disposable release = BeginCall(*record);
        down->Add(release);
        std::shared_ptr<UnaryCall<Reply>> call;
        try {
            call = factory();
        } catch (...) {
            release.Dispose();
            down->OnError(std::current_exception());
            return;
        }
        record->meta.reset();
        down->Add(Disposable([call] { call->Dispose(); }));

        auto replaced = std::make_shared<SerialDisposable>();
        down->Add(Disposable([replaced] { replaced->Dispose(); }));
        auto onFailure = [down, record, factory, retry, release, replaced,
                          handled = call->handledCodes](std::exception_ptr error) {
            if (!IsRpcFailure(error)) {
                release.Dispose();
                down->OnError(std::move(error));
                return;
            }
            Observable<Reply> next = Replacement(HandleFailure(error, record->meta, release, retry, handled), factory);
            replaced->Set(next.Subscribe([down](const Reply& reply) { down->OnNext(reply); },
                                         [down](std::exception_ptr e) { down->OnError(std::move(e)); },
                                         [down] { down->OnCompleted(); }));
        };
        down->Add(call->ResponseHeaders().Subscribe([record](const Metadata& meta) { record->meta = meta; }, onFailure,
                                                    [down, call, record, release, onFailure] {
                                                        down->Add(call->Response().Subscribe(
                                                            [down, record, release](const Reply& reply) {
                                                                release.Dispose();
                                                                try {
                                                                    HandleResponseHeader(record->meta);
                                                                } catch (...) {
                                                                    down->OnError(std::current_exception());
                                                                    return;
                                                                }
                                                                down->OnNext(reply);
                                                                down->OnCompleted();
                                                            },
                                                            onFailure));
                                                    }));
    });
}

template <typename Stub, typename Request, typename Reply>
CallFactory<Reply> RpcManager::Factory(PrepareMethod<Stub, Request, Reply> method, Request request,
                                       std::optional<int> tutorialStep) {
    return [method, request = std::move(request), tutorialStep] {
        std::shared_ptr<RpcChannel> open = Channel();
        if (!open) {
            throw InvalidOperationError("The remote-call manager does not exist.");
        }
        return UnaryCall<Reply>::Start(open, method, request,
                                       tutorialStep ? TutorialOptions(*tutorialStep) : Options());
    };
}

// `Send` of the game's replies is compiled once, in RpcReplies.cpp, and not in every file that makes a call, which
// would take two seconds for each reply type. A reply type that is not named here is compiled where it is sent.
extern template Observable<proto::AllStoreResp> RpcManager::Send(CallFactory<proto::AllStoreResp> factory, bool retry);
extern template Observable<proto::BattleFinishedResp> RpcManager::Send(CallFactory<proto::BattleFinishedResp> factory,
                                                                       bool retry);
extern template Observable<proto::BattleStartResp> RpcManager::Send(CallFactory<proto::BattleStartResp> factory,
                                                                    bool retry);
extern template Observable<proto::EmptyMessage> RpcManager::Send(CallFactory<proto::EmptyMessage> factory, bool retry);
extern template Observable<proto::FriendsListResp> RpcManager::Send(CallFactory<proto::FriendsListResp> factory,
                                                                    bool retry);
extern template Observable<proto::GameStartResp> RpcManager::Send(CallFactory<proto::GameStartResp> factory,
                                                                  bool retry);
extern template Observable<proto::InitData> RpcManager::Send(CallFactory<proto::InitData> factory, bool retry);
extern template Observable<proto::ItemEntity> RpcManager::Send(CallFactory<proto::ItemEntity> factory, bool retry);
extern template Observable<proto::MapInfoResp> RpcManager::Send(CallFactory<proto::MapInfoResp> factory, bool retry);
extern template Observable<proto::PlayerStatusResp> RpcManager::Send(CallFactory<proto::PlayerStatusResp> factory,
                                                                     bool retry);
extern template Observable<proto::ShipStatus> RpcManager::Send(CallFactory<proto::ShipStatus> factory, bool retry);

} // namespace zorvan
