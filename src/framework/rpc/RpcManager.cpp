/*
 * Keeps what a remote call needs and decides what follows from its result. Options and Channel
 * supply a new call, a successful reply passes through HandleResponseHeader, and a failed one
 * through HandleFailure, whose outcome Send turns into the stream its subscriber sees. Login
 * headers, the cancellation source and the server address live in one static struct, while the
 * channel and the call count belong to the manager instance. SingletonAwake has to run before the
 * first call, because it creates the counter that BeginCall raises.
 */
#include "framework/rpc/RpcManager.h"

#include "core/Log.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/rpc/DataNotMatchException.h"
#include "framework/rpc/Error.h"
#include "framework/rpc/ErrorPresenter.h"
#include "framework/rpc/RpcException.h"
#include "platform/Device.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace zorvan {

namespace {

// Outlives the manager instance. Awake and destroy clear the login headers and the announced
// version, but the account source, the server address and the header subject stay, so subscribers
// and the installed source survive a new instance.
struct Statics {
    CancellationSource cancel;
    std::optional<Metadata> userMeta;
    std::optional<std::string> announcedDataVersion;
    std::optional<std::string> serverAddress;
    std::function<RpcAccount()> account;
    Subject<ResponseHeaderUpdate> responseHeaders;
};

// The local static is built on first use, so callers do not depend on the initialisation order of
// other globals.
Statics& State() {
    static Statics statics;
    return statics;
}

// The server's clock as an answer tells it: the offset is measured again, so that a device clock moved after the
// login does not move the countdowns. A second either way is the call's own delay and the clocks' rounding.
void FollowServerClock(const std::optional<Metadata>& meta) {
    std::optional<std::string> text = GrpcMetadataExtensions::GetField(meta, "servertime");
    std::int64_t serverTime = 0;
    if (!text || text->empty() ||
        std::from_chars(text->data(), text->data() + text->size(), serverTime).ptr != text->data() + text->size()) {
        return;
    }
    const std::int64_t measured = Utility::CalTimeOffset(serverTime);
    const std::int64_t current = Utility::ServerOffsetNow();
    // With a current offset of 100, a measured 99 to 101 changes nothing, while 102 replaces it.
    if (measured > current + 1 || measured < current - 1) {
        Log::Info("[RPC] The server's clock is {} s from the device's", measured);
        Utility::SetServerOffset(measured);
    }
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The whole text has to be one number that fits N: "12" gives 12, while "12a", an empty or absent
// header, or "3000000000" read as a 32-bit amount throws.
template <typename N>
N ParseHeader(const std::optional<std::string>& text, std::string_view key) {
    N value{};
    if (text) {
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error == std::errc() && end == text->data() + text->size() && !text->empty()) {
            return value;
        }
    }
    throw std::invalid_argument(fmt::format("The \"{}\" header \"{}\" is not a number.", key, text.value_or("")));
}

std::optional<StaminaHeader> ReadCounter(const std::optional<Metadata>& meta, std::string_view amountKey,
                                         std::string_view timeKey) {
    std::optional<std::string> amount = GrpcMetadataExtensions::GetField(meta, amountKey);
    // Without an amount there is no counter to update, which is not an error. Once an amount is
    // present the time is required, and ParseHeader throws if it is absent.
    if (!amount || amount->empty()) {
        return std::nullopt;
    }
    StaminaHeader counter;
    counter.amount = ParseHeader<std::int32_t>(amount, amountKey);
    counter.lastUpdate = ParseHeader<std::int64_t>(GrpcMetadataExtensions::GetField(meta, timeKey), timeKey);
    return counter;
}

void OpenStorePage() {
    if (!Device::OpenUrl(GameDefine::AppUrl())) {
        Log::Warning("[RPC] Cannot open the store page {}", GameDefine::AppUrl());
    }
}

} // namespace

std::string RpcManager::ServerAddress() {
    const auto& address = State().serverAddress;
    return address ? *address : GameDefine::ServerAddress();
}

void RpcManager::SetServerAddress(std::string address) {
    State().serverAddress = std::move(address);
}

void RpcManager::SetServer(std::optional<std::string> address) {
    // The parameter is taken by value so that the built-in address can stand in for a missing or
    // blank one here.
    if (!address || IsBlank(*address)) {
        address = GameDefine::ServerAddress();
    }
    // The address is stored before the old channel is given up, so a channel opened afterwards
    // goes to the new server. Calls still running finish on the old one.
    SetServerAddress(*address);
    Shutdown().Forget();
    Log::Info("[RPC] Server {}", *address);
}

std::vector<std::pair<std::string, std::string>> RpcManager::GetChannelOptions() {
    std::vector<std::pair<std::string, std::string>> options;
    const std::string& name = GameDefine::TlsTargetName();
    // In production only an address that IsReview accepts gets the override; outside production
    // every address does, provided a name is configured.
    if ((!GameDefine::IsProduction() || GameDefine::IsReview(ServerAddress())) && !name.empty()) {
        options.emplace_back("grpc.ssl_target_name_override", name);
    }
    return options;
}

std::shared_ptr<RpcChannel> RpcManager::Channel() {
    RpcManager* manager = Instance();
    if (!manager) {
        return nullptr;
    }
    // TakeChannel empties this field, so the first call after a shutdown lands here and picks up
    // the address and options valid at that moment.
    if (!manager->channel) {
        Log::Info("[RPC] New channel");
        std::shared_ptr<grpc::ChannelCredentials> credentials;
        if (GameDefine::UseSSL()) {
            grpc::SslCredentialsOptions ssl;
            ssl.pem_root_certs = GameDefine::RootCertificates();
            credentials = grpc::SslCredentials(ssl);
        } else {
            credentials = grpc::InsecureChannelCredentials();
        }
        grpc::ChannelArguments arguments;
        for (const auto& [key, value] : GetChannelOptions()) {
            if (key == "grpc.ssl_target_name_override") {
                arguments.SetSslTargetNameOverride(value);
            } else {
                arguments.SetString(key, value);
            }
        }
        // gRPC connects lazily: creating the channel does not wait for the server, and an
        // unreachable address only shows when a call fails.
        manager->channel =
            std::make_shared<RpcChannel>(grpc::CreateCustomChannel(ServerAddress(), credentials, arguments));
    }
    return manager->channel;
}

CallOptions RpcManager::Options() {
    CallOptions options;
    options.headers = State().userMeta;
    // The deadline is a fixed point in time, not a duration, so options kept for later would lose
    // part of their 10 seconds. Factory therefore builds them inside the function it returns, once
    // per call.
    options.deadline =
        std::chrono::system_clock::now() +
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(Timeout));
    options.cancellationToken = State().cancel.Token();
    return options;
}

CallOptions RpcManager::TutorialOptions(int step) {
    const std::optional<Metadata>& user = State().userMeta;
    if (!user) {
        throw InvalidOperationError("The request headers are not set before login.");
    }
    CallOptions options = Options();
    // The step goes into a copy; appended to the shared headers it would be sent with every later
    // call too.
    Metadata headers = *user;
    headers.emplace_back("step", std::to_string(step));
    options.headers = std::move(headers);
    return options;
}

void RpcManager::SetRequestHeader(const std::string& playerId, const std::string& sessionToken,
                                  const std::optional<std::string>& masterDataVersion) {
    // Only an absent version falls back to the stored one; a given but empty string is sent as it
    // is.
    std::string dataVersion = masterDataVersion ? *masterDataVersion : Account().masterDataVersion;
    State().userMeta = Metadata{
        {"playerid", playerId},
        {"sessiontoken", sessionToken},
        {"appver", GameDefine::ApplicationVersion()},
        {"dataver", dataVersion},
        {"platform", std::to_string(Utility::GetPlatform())},
    };
    // Announces exactly the version placed in the headers, so that VersionMismatch compares
    // against what the server was told.
    AnnounceDataVersion(std::move(dataVersion));
}

void RpcManager::AnnounceDataVersion(std::string version) {
    State().announcedDataVersion = std::move(version);
}

std::string RpcManager::AnnouncedDataVersion() {
    const auto& announced = State().announcedDataVersion;
    return announced ? *announced : Account().masterDataVersion;
}

const std::optional<Metadata>& RpcManager::UserMeta() {
    return State().userMeta;
}

void RpcManager::HandleResponseHeader(const std::optional<Metadata>& meta) {
    if (!meta) {
        return;
    }
    FollowServerClock(meta);
    ResponseHeaderUpdate update;
    // Only the presence of the field counts; its value is not read.
    if (GrpcMetadataExtensions::GetField(meta, "quest")) {
        Log::Debug("[RPC] new quest");
        update.questCompleted = InitPhase::IsFinal();
    }
    // Each counter stands on its own: one that does not read leaves the other applied, and fails the call after.
    std::exception_ptr unreadable;
    auto read = [&](std::string_view amountKey, std::string_view timeKey) -> std::optional<StaminaHeader> {
        try {
            return ReadCounter(meta, amountKey, timeKey);
        } catch (const std::invalid_argument&) {
            // If both counters are unreadable, the error of the first one, "ap", is kept and
            // reported.
            if (!unreadable) {
                unreadable = std::current_exception();
            }
            return std::nullopt;
        }
    };
    update.ap = read("ap", "aptime");
    update.sp = read("sp", "sptime");
    // Published even when no field was set, so subscribers have to expect an update with nothing
    // in it.
    State().responseHeaders.OnNext(update);
    if (unreadable) {
        std::rethrow_exception(unreadable);
    }
}

Observable<ResponseHeaderUpdate> RpcManager::ResponseHeaders() {
    return State().responseHeaders;
}

std::shared_ptr<RpcChannel> RpcManager::TakeChannel() {
    RpcManager* manager = Instance();
    if (!manager || !manager->channel) {
        return nullptr;
    }
    Log::Info("[RPC] Shutdown channel");
    // Leaves the field null, so new calls cannot join the closing channel, while the returned
    // pointer keeps it alive for whoever waits on it.
    return std::exchange(manager->channel, nullptr);
}

Task<void> RpcManager::Shutdown() {
    std::shared_ptr<RpcChannel> closing = TakeChannel();
    if (closing && !closing->IsIdle()) {
        // Awaits the idle state instead of calling WaitIdle, which would block the calling thread
        // until the last call ends. The lambda holds its own reference to the channel during the
        // wait.
        co_await Rx::WaitUntil([closing] { return closing->IsIdle(); });
    }
}

bool RpcManager::IsConnecting() {
    const ReactiveProperty<int>* count = ConnectingCount();
    return count && count->Value() > 0;
}

// Also null until SingletonAwake has created the counter. The pointer is not owning, so it must
// not be kept beyond the manager's life.
const ReactiveProperty<int>* RpcManager::ConnectingCount() {
    RpcManager* manager = Instance();
    return manager && manager->connectingCount ? manager->connectingCount.get() : nullptr;
}

RpcAccount RpcManager::Account() {
    const auto& source = State().account;
    // Without a source the account is empty, which makes SetServer choose the built-in address.
    return source ? source() : RpcAccount{};
}

void RpcManager::SetAccountSource(std::function<RpcAccount()> source) {
    State().account = std::move(source);
}

// Requires an existing manager that has been through SingletonAwake; Send checks the instance
// first.
Disposable RpcManager::BeginCall(CallRecord& record) {
    std::shared_ptr<ReactiveProperty<int>> count = Instance()->connectingCount;
    // Counts the new call in before releasing the record's previous one: the count goes 1, 2, 1.
    // The other order would pass through 0, which the indicator and a pending pause shutdown would
    // take for the end of all calls.
    count->Set(count->Value() + 1);
    record.release.Dispose();
    // The handle may outlive the manager, so it holds the counter weakly and does nothing once
    // that is gone.
    record.release = Disposable([weak = std::weak_ptr(count)] {
        if (auto live = weak.lock()) {
            live->Set(live->Value() - 1);
        }
    });
    return record.release;
}

// Send uses this to pass other exceptions straight to the subscriber, with no popup or retry.
bool RpcManager::IsRpcFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const RpcException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Expects a failure for which IsRpcFailure is true, since any other exception would escape from
// the rethrow below. The steps run in order: count out, clock, channel, codes the caller handles,
// version mismatch, and last the general classification.
RpcManager::FailureOutcome RpcManager::HandleFailure(std::exception_ptr failure, const std::optional<Metadata>& meta,
                                                     const Disposable& release, bool retry,
                                                     const std::vector<int>& handled) {
    int code = 0;
    try {
        std::rethrow_exception(failure);
    } catch (const RpcException& rpc) {
        code = rpc.StatusCode();
        Log::Warning("[RPC] {}", rpc.what());
    }
    // Counted out before any popup opens: the input gate stays shut while a call is in flight, and
    // a popup waits for the player.
    release.Dispose();
    FollowServerClock(meta);
    // A transport status such as 14 (UNAVAILABLE) discards the channel, so that a retry opens a
    // fresh one. A game server code arrived over a working connection, which is kept.
    if (code < 1000) {
        Shutdown().Forget();
    }
    // Only game server codes can be claimed by the caller; a transport status in the list is still
    // classified below. A claimed code also takes precedence over the version check.
    if (code >= 1000 && std::find(handled.begin(), handled.end(), code) != handled.end()) {
        FailureOutcome outcome;
        outcome.kind = FailureOutcome::Kind::Fail;
        outcome.error = failure;
        return outcome;
    }
    if (code == static_cast<int>(Error::ErrorType::Data_Mis_Match)) {
        return VersionMismatch(meta);
    }

    ErrorInfo info = Error::GetErrorInfo(code, meta);
    ErrorPresenter* presenter = ErrorPresenter::Current();
    const bool inGame = InitPhase::IsFinal();
    auto titlePopup = [&](const char* label, std::function<void()> onLeft) {
        if (!presenter || !presenter->OpenTitleMessagePopup(info.errorName, info.errorMessage, TextLookup::Get(label),
                                                            std::move(onLeft))) {
            Log::Warning("[RPC] No title popup to show \"{}\" on", info.errorMessage);
        }
    };
    auto noPresenter = [&] {
        if (!presenter) {
            Log::Warning("[RPC] Nothing shows \"{}\"", info.errorMessage);
        }
        return !presenter;
    };

    FailureOutcome outcome;
    switch (info.errorType) {
    case ErrorInfo::eType::CatchInLocal:
        outcome.kind = FailureOutcome::Kind::Fail;
        outcome.error = failure;
        return outcome;
    case ErrorInfo::eType::NeedRetry:
        // With retry switched off, the error leaves the switch and ends like a normal one, with a
        // plain popup.
        if (retry) {
            outcome.kind = FailureOutcome::Kind::Retry;
            outcome.retry = std::make_shared<AsyncSubject<Signal>>();
            auto again = [trigger = outcome.retry] {
                // An AsyncSubject delivers its last value on completion, so both calls are needed.
                // The signal makes Replacement send the same factory again, with new options.
                trigger->OnNext(Signal{});
                trigger->OnCompleted();
            };
            if (inGame) {
                if (!noPresenter()) {
                    presenter->ShowErrorPopupWithRetry(info, again);
                }
            } else {
                titlePopup("common0032", again);
            }
            return outcome;
        }
        break;
    case ErrorInfo::eType::BackToTitle:
        if (inGame) {
            if (!noPresenter()) {
                // The presenter is looked up again when the button is pressed, because the one
                // that opened the popup may be gone by then.
                presenter->ShowErrorPopupWithAction(info.errorName, info.errorMessage, [] {
                    if (ErrorPresenter* current = ErrorPresenter::Current()) {
                        current->Restart();
                    }
                });
            }
        } else {
            titlePopup("common0007", [] {
                if (ErrorPresenter* current = ErrorPresenter::Current()) {
                    current->Restart();
                }
            });
        }
        // The caller's stream neither replies nor ends, so none of its follow-up code runs while
        // the popup waits to restart the game.
        outcome.kind = FailureOutcome::Kind::Never;
        return outcome;
    case ErrorInfo::eType::Normal:
        break;
    }
    if (inGame) {
        if (!noPresenter()) {
            presenter->ShowErrorPopup(info.errorName, info.errorMessage);
        }
    } else {
        titlePopup("common0005", {});
    }
    // The subscriber sees completion without a reply, so completion alone does not mean that the
    // call succeeded.
    outcome.kind = FailureOutcome::Kind::Complete;
    return outcome;
}

// The outcome starts as Complete, and only a data mismatch before the final phase changes it.
RpcManager::FailureOutcome RpcManager::VersionMismatch(const std::optional<Metadata>& meta) {
    ErrorPresenter* presenter = ErrorPresenter::Current();
    const bool inGame = InitPhase::IsFinal();
    FailureOutcome outcome;
    const std::string appVersion = GameDefine::ApplicationVersion();
    std::string app = appVersion;
    // The client version is checked first: if it differs, the player is sent to the store page and
    // the data version is not looked at.
    if (GrpcMetadataExtensions::IfFieldNotMatch(meta, "appver", app, false)) {
        if (!presenter) {
            Log::Warning("[RPC] Nothing asks for the newer client {}", app);
        } else if (inGame) {
            presenter->ShowConfirmationPopup(TextLookup::Get("error0044"), OpenStorePage);
        } else {
            presenter->OpenTitleMessagePopup(TextLookup::Get("common0033"), TextLookup::Get("error0044"),
                                             TextLookup::Get("common0005"), OpenStorePage);
        }
        return outcome;
    }
    // Judged against what this client announced, which after a download on the title is newer than what it stored.
    std::string data = AnnouncedDataVersion();
    if (GrpcMetadataExtensions::IfFieldNotMatch(meta, "dataver", data, false)) {
        // Before the final phase the caller gets the mismatch as an exception with the headers and
        // both versions, and can react to it. Once the game runs, the player is offered a restart
        // instead.
        if (!inGame) {
            outcome.kind = FailureOutcome::Kind::Fail;
            outcome.error = std::make_exception_ptr(DataNotMatchException(meta, appVersion, data));
            return outcome;
        }
        if (presenter) {
            presenter->ShowConfirmationPopup(TextLookup::Get("error0045"), [] {
                if (ErrorPresenter* current = ErrorPresenter::Current()) {
                    current->Restart();
                }
            });
        } else {
            Log::Warning("[RPC] Nothing announces the master data version {}", data);
        }
    }
    return outcome;
}

void RpcManager::SingletonAwake() {
    Statics& statics = State();
    // Cancels the old source before replacing it; the other order would lose the only handle on
    // calls started with its token. Later options take their token from the new source.
    statics.cancel.Cancel();
    statics.cancel = CancellationSource();
    statics.userMeta.reset();
    statics.announcedDataVersion.reset();
    connectingCount = std::make_shared<ReactiveProperty<int>>(0);
    onPause = SerialDisposable();
    InitPhase::Current()
        .First([](eInitPhase phase) { return phase == eInitPhase::Phase1; })
        .Subscribe([](eInitPhase) {
            // The stored address is read only in Phase1, and a blank one selects the built-in
            // server.
            SetServer(Account().hostIP);
            RpcManager* manager = Instance();
            if (!manager) {
                return;
            }
            manager->connectingCount
                ->Subscribe([](int count) {
                    // Calls made during start-up do not touch the indicator; it follows the count
                    // only in the final phase.
                    if (!InitPhase::IsFinal()) {
                        return;
                    }
                    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
                        presenter->SetConnectingIndicator(count > 0);
                    }
                })
                .AddTo(manager->Lifetime());
        })
        .AddTo(Lifetime());
}

void RpcManager::SingletonOnDestroy() {
    // Dropped first, so that a count change during teardown cannot start a shutdown.
    onPause.Dispose();
    if (connectingCount) {
        connectingCount->Dispose();
    }
    State().userMeta.reset();
    State().announcedDataVersion.reset();
    // Cancelling has to precede the wait below: WaitIdle blocks this thread, and calls left alone
    // could hold it until their deadline.
    State().cancel.Cancel();
    if (std::shared_ptr<RpcChannel> closing = TakeChannel()) {
        closing->WaitIdle();
    }
}

void RpcManager::OnApplicationPause(bool paused) {
    if (!paused) {
        // Replaces the pending subscription on resume, so that returning before the calls have
        // ended keeps the channel open.
        onPause.Set({});
        return;
    }
    if (!connectingCount) {
        return;
    }
    // Closes the channel when the count first reaches 0: with two calls in flight at the pause,
    // that is after the second has ended.
    onPause.Set(
        connectingCount->First([](int count) { return count == 0; }).Subscribe([](int) { Shutdown().Forget(); }));
}

} // namespace zorvan
