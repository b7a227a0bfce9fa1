/*
 * Login runs the whole sign-in as one coroutine: it creates an account if needed, starts the
 * session, fetches the player's data and hands it to the loader. When the server reports another
 * master data version, it downloads that version and calls itself again with one retry less.
 * Progress is split from one parent, so each step owns a slice of the same bar. The stored
 * account, the pending-player flag and the master data version carry state between attempts.
 */
#include "core/AsyncSubject.h"
#include "data/UILanguage.h"
#include "data/master/MasterDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/title/StartupDataLoader.h"
#include "framework/loader/ProgressExtensions.h"
#include "framework/rpc/DataNotMatchException.h"
#include "framework/rpc/RpcManager.h"
#include "game/title/ProgressIndicator.h"
#include "game/title/TitleScreen.h"
#include "protocol/player/flag.grpc.pb.h"
#include "protocol/player/profile.grpc.pb.h"
#include "protocol/player/special_auth.grpc.pb.h"

#include <chrono>

namespace zorvan {

// Signing in: the login call and its retries, the new account, and the report of maps cleared before the sign-in.

namespace {

using J::ExtensionMethods::FakeProgressOnUpdate;
using ProgressPtr = std::shared_ptr<J::DividableProgress>;

std::string Text(TextId id) {
    return ZorvanUtility::GetUILanuage(id);
}

} // namespace

// The retry count is the number of version mismatches tolerated: with 1, a second mismatch is
// thrown to the caller. With a new account the bar splits into 0.3 for the account, 3/7 of the
// remaining 0.7 (0.3) for the login, 0.75 of the remaining 0.4 (0.3) for the data, and 0.1 for the
// loader.
Task<std::shared_ptr<const proto::InitData>> TitleScreen::Login(ProgressPtr progress, int32_t retry) {
    std::optional<std::string> serverVersion;
    try {
        if (Account().token.empty() || playerPending) {
            co_await CreateAccount(progress->Divide(0.3f));
        }
        if (ProgressIndicator* shown = indicator.Get()) {
            shown->DebugLabel("Login");
        }
        proto::TokenInfo token;
        // Read after CreateAccount, which may just have stored a new id and token.
        token.set_playerid(Account().id);
        token.set_token(Account().token);
        token.set_platform(platform);
        token.set_appver(appVersion);
        token.set_dataver(masterDataVersion);
        // The server answers a login with the version it has; whether that differs is judged against this one.
        RpcManager::AnnounceDataVersion(masterDataVersion);
        proto::GameStartResp resp =
            co_await FakeProgressOnUpdate(RpcManager::Call(&proto::SpecialAuth::Stub::PrepareAsyncGameStart, token),
                                          progress->DivideRest(3.0f / 7), 100, 0.8);
        Account().SaveIdToken(resp.playerid(), resp.token());
        // Set before the data request below, so that the request goes out under the new session.
        RpcManager::SetRequestHeader(resp.playerid(), resp.sessiontoken(), masterDataVersion);

        if (ProgressIndicator* shown = indicator.Get()) {
            shown->DebugLabel("Init User Data");
        }
        proto::GameStartReq request;
        request.set_platform(platform);
        proto::InitData data = co_await FakeProgressOnUpdate(
            RpcManager::Call(&proto::Profile::Stub::PrepareAsyncFetchGameStartData, request),
            progress->DivideRest(0.75f), 100, 0.8);
        auto loader = std::make_shared<StartupDataLoader>(data);
        ProgressPtr rest = progress->DivideRest(1);
        co_await StartupDataLoader::Run(loader, [rest](double value) { rest->Report(static_cast<float>(value)); });
        shipVersion = loader->shipVersion;
        // The data is moved out only after the loader has finished its run.
        co_return std::make_shared<const proto::InitData>(std::move(data));
    } catch (const DataNotMatchException& mismatch) {
        // A handler cannot contain co_await, so it only keeps the version; the download follows
        // after the try block. That point is reached only after a mismatch, since success returns
        // above, so serverVersion is set there.
        if (retry <= 0) {
            throw;
        }
        serverVersion = mismatch.MasterVersion;
    }
    if (ProgressIndicator* shown = indicator.Get()) {
        shown->DebugLabel("Update Master Data");
    }
    co_await MasterDataManager::Download(*serverVersion, progress->DivideRest(1.0f / 3));
    // Changed only once the download has succeeded: if it throws, the old version stays and the
    // next sign-in meets the mismatch again.
    masterDataVersion = *serverVersion;
    co_return co_await Login(progress->DivideRest(1), retry - 1);
}

Task<void> TitleScreen::CreateAccount(ProgressPtr progress) {
    Ref<TitleScreen> self(this);
    if (ProgressIndicator* shown = indicator.Get()) {
        shown->DebugLabel("Create Account");
    }
    // Skipped when an earlier attempt stored the token but did not get as far as making the
    // player; only the second call is then repeated.
    if (Account().token.empty()) {
        proto::GameStartResp created = co_await FakeProgressOnUpdate(
            RpcManager::Call(&proto::SpecialAuth::Stub::PrepareAsyncNewUser, proto::EmptyMessage()),
            progress->Divide(1.0f / 3), 100, 0.8);
        Account().SaveIdToken(created.playerid(), created.token());
        // The token is stored before the player is made: until that call succeeds, the next tap asks again.
        playerPending = true;
        if (self) {
            ShowPlayerId();
        }
    }
    proto::CreatePlayerReq request;
    request.set_name(Text(TextId::common0051));
    request.set_platform(platform);
    request.set_playerid(Account().id);
    co_await FakeProgressOnUpdate(RpcManager::Call(&proto::SpecialAuth::Stub::PrepareAsyncCreatePlayer, request),
                                  progress->Divide(1.0f / 3), 100, 0.8);
    playerPending = false;
    // Holds the sign-in for one more second after the player is made, while the last part of the
    // bar fills.
    co_await FakeProgressOnUpdate(Rx::Timer(std::chrono::seconds(1)), progress->DivideRest(1), 30, 0.8);
    progress->Report(1);
}

Task<void> TitleScreen::ReportClearedMaps() {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->mapWorkData || !work->messageWorkData) {
        co_return;
    }
    proto::MessageList list;
    for (const auto& [mapId, map] : work->mapWorkData->allMapInfoDic) {
        // Only cleared maps with a harbor of the Normal type yield messages.
        if (map->harborType == eHarborType::Normal && map->isClear) {
            for (proto::MessageEntity& message : work->messageWorkData->OnMapCleared(mapId)) {
                *list.add_messages() = std::move(message);
            }
        }
    }
    // With nothing to report, no call is made.
    if (list.messages_size() > 0) {
        co_await RpcManager::Call(&proto::Flag::Stub::PrepareAsyncAddMessage, list);
    }
}

} // namespace zorvan
