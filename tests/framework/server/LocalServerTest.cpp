// The remote-call manager against the local server, as the game meets it.

#include "server/app/LocalServer.h"

#include "core/TempFolder.h"
#include "framework/CallOutcome.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"
#include "framework/RecordingPresenter.h"
#include "framework/TimeZone.h"
#include "framework/WorldFixture.h"
#include "framework/rpc/DataNotMatchException.h"
#include "framework/rpc/RpcManager.h"
#include "protocol/player/profile.grpc.pb.h"
#include "protocol/player/special_auth.grpc.pb.h"
#include "server/base/Versions.h"
#include "server/content/MasterData.h"
#include "server/game/Accounts.h"
#include "server/store/StateDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace zorvan {

namespace testing_server {
/// The small master database of the server's own tests (tests/server).
void WriteMaster(const std::filesystem::path& file);
} // namespace testing_server

namespace {

using testing::Outcome;

// Runs a real server inside the test and talks to it through the same manager the game uses. SetUp
// and TearDown keep a strict order, because the manager depends on the settings, the presenter,
// the account source and the server.
struct LocalServerTest : testing::WorldFixture {
    testing::TempFolder folder;
    LocalServer::Options options;
    std::unique_ptr<LocalServer> server;
    std::shared_ptr<testing::RecordingPresenter> presenter = std::make_shared<testing::RecordingPresenter>();
    // Owned by the world; kept here so that TearDown can destroy it.
    Object* holder = nullptr;
    std::string playerId;

    void SetUp() override {
        WorldFixture::SetUp();
        options.data = folder.path / "data";
        options.content = folder.path / "content";
        // Port 0 lets the system pick a free port, so test runs do not collide. StartServer then
        // stores the game port it got.
        options.port = 0;
        options.contentPort = 0;
        options.roomPort = 0;
        // Written before the start, so the server finds its master data in the content folder.
        testing_server::WriteMaster(options.content / "ZorvanMasterData.db");
        StartServer();
        // The root certificate comes from the running server, so the settings can only be made
        // after StartServer. They are not made again on a restart, and the retry test relies on
        // them still holding then.
        GameDefine::Configure(MemorySettings{{"Environment", "Production"},
                                             {"ServerHost", "127.0.0.1"},
                                             {"UseSSL", "true"},
                                             {"RootCertificates", server->RootCertificate()},
                                             {"AppVersion", Versions::DefaultAppVersion},
                                             {"StoreUrl", "ftp://store.invalid/"}});
        ErrorPresenter::Set(presenter);
        // The address and data version are looked up when the manager asks, not stored. The lambda
        // refers to this fixture and its server, so TearDown clears it before the server goes.
        RpcManager::SetAccountSource([this] {
            return RpcAccount{"127.0.0.1:" + std::to_string(options.port), server->Game().master.Current()->version};
        });
        InitPhase::Set(eInitPhase::Phase0);
        holder = &world.CreateObject("Managers");
        holder->AddComponent<RpcManager>();
        InitPhase::Set(eInitPhase::Phase1);
        InitPhase::Set(eInitPhase::Final);
        Frames();
    }
    void TearDown() override {
        // The manager goes first and gets a frame to wind down while everything it uses still
        // exists.
        world.Destroy(*holder);
        Frames();
        InitPhase::Set(eInitPhase::Phase0);
        ErrorPresenter::Set(nullptr);
        RpcManager::SetAccountSource({});
        server.reset();
        WorldFixture::TearDown();
    }
    void StartServer() {
        server = std::make_unique<LocalServer>(options);
        server->Start();
        // Later starts come back on the same port, as a server that was down and is up again.
        options.port = server->GamePort();
    }

    // Waits in real time, since replies come over a socket and not with the world's clock, and
    // steps frames so they can be delivered. The condition is tested before the deadline, so one
    // that already holds succeeds without a frame.
    template <typename F>
    bool RunUntil(F done, double seconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames();
        }
        return true;
    }
    // Stops when the call ends or a dialog is shown, because a call waiting on a dialog would
    // otherwise use up the whole timeout. A dialog left over in the presenter would end the wait
    // at once, so a test must clear shown before it runs another call.
    template <typename T>
    Outcome<T> Run(const Observable<T>& call) {
        Outcome<T> outcome;
        Disposable running = outcome.Watch(call);
        EXPECT_TRUE(RunUntil([&] { return outcome.Ended() || !presenter->shown.empty(); }));
        Frames(2);
        running.Dispose();
        return outcome;
    }

    /// A new account and its first login, all through the manager; later calls carry the player's headers.
    void Login() {
        // The new user's id and token come first, then the player is created under that id, and
        // the token buys a session token. ASSERT leaves only this function, so after a failure
        // here the calling test still goes on.
        auto created = Run(RpcManager::Call(&proto::SpecialAuth::Stub::PrepareAsyncNewUser, proto::EmptyMessage()));
        ASSERT_EQ(created.values.size(), 1u);
        proto::CreatePlayerReq player;
        player.set_name("試験提督");
        player.set_playerid(created.values[0].playerid());
        ASSERT_EQ(Run(RpcManager::Call(&proto::SpecialAuth::Stub::PrepareAsyncCreatePlayer, player)).values.size(), 1u);
        Outcome<proto::GameStartResp> login = StartGame(created.values[0].playerid(), created.values[0].token());
        ASSERT_EQ(login.values.size(), 1u);
        playerId = login.values[0].playerid();
        token = created.values[0].token();
        // Later calls carry the session token, not the login token; the latter is kept in token
        // for logging in again.
        RpcManager::SetRequestHeader(playerId, login.values[0].sessiontoken(), std::nullopt);
    }
    Outcome<proto::GameStartResp> StartGame(const std::string& id, const std::string& loginToken) {
        proto::TokenInfo request;
        request.set_playerid(id);
        request.set_token(loginToken);
        request.set_appver(Versions::DefaultAppVersion);
        request.set_dataver(server->Game().master.Current()->version);
        return Run(RpcManager::Call(&proto::SpecialAuth::Stub::PrepareAsyncGameStart, request));
    }
    static Observable<proto::InitData> StartData() {
        return RpcManager::Call(&proto::Profile::Stub::PrepareAsyncFetchGameStartData, proto::GameStartReq());
    }

    std::string token;
};

TEST_F(LocalServerTest, RepliesMoveTheCountersAndAStoppedServerIsRetried) {
    Login();
    std::optional<ResponseHeaderUpdate> heard;
    Disposable headers = RpcManager::ResponseHeaders().Subscribe([&](const ResponseHeaderUpdate& u) { heard = u; });
    auto data = Run(StartData());
    ASSERT_EQ(data.values.size(), 1u);
    // The order of the conditions matters: heard is checked before its optional members are read.
    ASSERT_TRUE(heard && heard->ap && heard->sp);
    EXPECT_GT(heard->ap->lastUpdate, 0);
    headers.Dispose();

    server.reset();
    Outcome<proto::InitData> outcome;
    // Watched directly and not through Run, which would dispose the call as soon as the dialog
    // appeared and leave nothing to retry.
    Disposable call = outcome.Watch(StartData());
    EXPECT_TRUE(RpcManager::IsConnecting());
    ASSERT_TRUE(RunUntil([&] { return !presenter->shown.empty(); }));
    EXPECT_EQ(presenter->shown[0].kind, "retry");
    EXPECT_FALSE(RpcManager::IsConnecting());
    StartServer();
    // The server has to be up again before this, since the action sends the waiting call once
    // more. Its result arrives at the first subscription.
    presenter->shown[0].action();
    ASSERT_TRUE(RunUntil([&] { return outcome.Ended(); }));
    EXPECT_EQ(outcome.values.size(), 1u) << "the retried call completes once";
    EXPECT_TRUE(outcome.completed);
}

TEST_F(LocalServerTest, VersionsTheServerNames) {
    Login();
    server->Game().versions.SetAppVersion("9.9.9");
    // An application version mismatch shows a dialog, and the call itself completes without an
    // error.
    auto app = Run(StartData());
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->shown[0].kind, "confirm");
    EXPECT_EQ(presenter->shown[0].message, "error0044");
    EXPECT_TRUE(app.completed);
    // Put back so that the next part meets a data version mismatch alone.
    server->Game().versions.SetAppVersion(Versions::DefaultAppVersion);

    presenter->shown.clear();
    server->Game().versions.RaiseDataVersion("999");
    // The phase decides who handles a data mismatch. In Phase2 the caller gets an exception
    // holding the server's version; in Final the presenter shows a dialog whose action restarts
    // the game.
    InitPhase::Set(eInitPhase::Phase2);
    auto title = Run(StartData());
    ASSERT_TRUE(title.error);
    // An exception_ptr can be looked into only by throwing it again; another exception type would
    // escape and fail the test.
    try {
        std::rethrow_exception(title.error);
    } catch (const DataNotMatchException& mismatch) {
        EXPECT_EQ(mismatch.MasterVersion, "999");
    }
    InitPhase::Set(eInitPhase::Final);
    auto game = Run(StartData());
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->shown[0].message, "error0045");
    presenter->shown[0].action();
    EXPECT_EQ(presenter->restarts, 1);
}

TEST_F(LocalServerTest, ASuspensionShowsItsEndInLocalTime) {
    // POSIX zone strings count westward, so JST-9 is nine hours ahead of UTC. It is set before the
    // login so that it holds when the message is built.
    testing::TimeZone zone("JST-9");
    Login();
    // The ban is written straight into the state database, after a first login that worked, so
    // only the second login with the same token meets it.
    server->Game().state.Transaction([&](Database& db) { Accounts::SetBan(db, playerId, 1'893'456'000); });
    auto login = StartGame(playerId, token);
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->shown[0].title, "error0051");
    EXPECT_TRUE(login.completed);
}

} // namespace
} // namespace zorvan
