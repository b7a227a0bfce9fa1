/*
 * Sends real calls through RpcManager to the fake server over TLS and checks what the caller, the
 * popups and the input block see. The usual path is to queue an answer, subscribe to a call, run
 * frames until it ends or a popup shows, and then compare. Start-up phase, settings and clock
 * offset are global, so a test that changes them relies on the fixture's SetUp or puts them back
 * itself.
 */
#include "RpcFixture.h"
#include "core/CompositeDisposable.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/rpc/DataNotMatchException.h"
#include "framework/rpc/RpcException.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using testing::Outcome;
using Answer = testing::FakeGameServer::Answer;

struct RpcManagerTest : testing::RpcFixture {};

TEST_F(RpcManagerTest, ServerDownBlocksInputThenRetryCompletesOnce) {
    // The server must come back on this same port for the retry to find it.
    const int port = server.Port();
    server.Stop();

    Outcome<proto::HealthCheckResp> outcome;
    Disposable call = outcome.Watch(Check());
    EXPECT_TRUE(RpcManager::IsConnecting()) << "input is blocked while the call runs";
    ASSERT_FALSE(presenter->indicator.empty());
    EXPECT_TRUE(presenter->indicator.back());

    ASSERT_TRUE(RunUntil([&] { return !presenter->shown.empty(); }));
    EXPECT_FALSE(RpcManager::IsConnecting());
    EXPECT_FALSE(presenter->indicator.back());
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->shown[0].kind, "retry");
    EXPECT_EQ(presenter->shown[0].message, "error0006");
    EXPECT_FALSE(outcome.Ended()) << "the caller hears nothing until the retry";

    ASSERT_EQ(server.Start(port), port);
    // Pressing the button sends the call again, and its reply goes to the outcome that has been
    // waiting since the first attempt.
    presenter->shown[0].action();
    EXPECT_TRUE(RpcManager::IsConnecting());
    ASSERT_TRUE(RunUntil([&] { return outcome.Ended(); }));
    EXPECT_EQ(outcome.values.size(), 1u);
    EXPECT_TRUE(outcome.completed);
    // The first attempt found no server, so the retry is the one call counted.
    EXPECT_EQ(server.Calls(), 1);
    EXPECT_FALSE(RpcManager::IsConnecting());
    EXPECT_EQ(presenter->shown.size(), 1u);
}

TEST_F(RpcManagerTest, StalledServerTimesOutAfterTenSeconds) {
    // The stall is longer than the ten seconds the client waits, so the popup has to come from the
    // client's own limit.
    server.Queue({.stallMs = 15000});
    Outcome<proto::HealthCheckResp> outcome;
    auto started = std::chrono::steady_clock::now();
    Disposable call = outcome.Watch(Check());
    // The default wait of 5 s would end before the call times out; 14 s is past the timeout yet
    // short of the 15 s answer.
    ASSERT_TRUE(RunUntil([&] { return !presenter->shown.empty(); }, 14));
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(waited, 9.9);
    EXPECT_LT(waited, 11.5);
    EXPECT_EQ(presenter->shown[0].kind, "retry");
    EXPECT_EQ(presenter->shown[0].message, "error0004");
    EXPECT_FALSE(RpcManager::IsConnecting());
}

TEST_F(RpcManagerTest, ADoubleTapMakesOneCall) {
    CompositeDisposable screen;
    int replies = 0;
    auto tap = [&] {
        // What every gated control asks first.
        if (RpcManager::IsConnecting()) {
            return;
        }
        Check().Subscribe([&](const proto::HealthCheckResp&) { ++replies; }).AddTo(screen);
    };
    // Subscribing marks the manager as connecting at once, without a frame in between, so the
    // second tap already finds it busy.
    tap();
    tap();
    ASSERT_TRUE(RunUntil([&] { return replies > 0 && !RpcManager::IsConnecting(); }));
    // The extra frames give a second reply, if there were one, time to arrive before the counts
    // are checked.
    Frames(3);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(server.Calls(), 1);
}

TEST_F(RpcManagerTest, WrongCertificateIsRefused) {
    // A development build overrides the name it checks, and still checks it against the configured roots.
    MemorySettings settings = Settings();
    settings.Set("Environment", "Develop");
    settings.Set("TlsTargetName", "localhost");
    // A newly made set has its own root, to which the running server's certificate does not lead.
    settings.Set("RootCertificates", testing::TestCertificate::Make().rootPem);
    GameDefine::Configure(settings);
    // SetServer follows Configure here and below, so that the next call goes out with the new
    // roots.
    RpcManager::SetServer(server.Address());
    // The name override is the one option expected on the channel.
    EXPECT_EQ(RpcManager::GetChannelOptions().size(), 1u);

    Outcome<proto::HealthCheckResp> outcome;
    Disposable call = outcome.Watch(Check());
    ASSERT_TRUE(RunUntil([&] { return !presenter->shown.empty(); }));
    EXPECT_EQ(presenter->shown[0].message, "error0006");
    // The TLS handshake fails before a request is sent, so the handler is not reached.
    EXPECT_EQ(server.Calls(), 0);

    // With the right roots the same override connects.
    settings.Set("RootCertificates", Certificate().rootPem);
    GameDefine::Configure(settings);
    RpcManager::SetServer(server.Address());
    // This is the retry of the refused call, so the same outcome completes once the roots are
    // right.
    presenter->shown[0].action();
    ASSERT_TRUE(RunUntil([&] { return outcome.Ended(); }));
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(server.Calls(), 1);
}

TEST_F(RpcManagerTest, ReplyHeadersMoveTheCountersBeforeTheCallerHears) {
    std::vector<std::string> order;
    Disposable headers = RpcManager::ResponseHeaders().Subscribe([&](const ResponseHeaderUpdate& update) {
        ASSERT_TRUE(update.ap);
        EXPECT_EQ(*update.ap, (StaminaHeader{120, 1'700'000'000}));
        EXPECT_FALSE(update.sp);
        // The quest header is sent with an empty value: its presence alone sets the flag.
        EXPECT_TRUE(update.questCompleted);
        order.push_back("headers");
    });
    server.Queue({.headers = {{"ap", "120"}, {"aptime", "1700000000"}, {"quest", ""}}});
    Outcome<proto::HealthCheckResp> outcome;
    // Subscribes by hand rather than through Watch, so that the reply is noted in the same list as
    // the headers and their order can be compared.
    Disposable call =
        Check().Subscribe([&](const proto::HealthCheckResp&) { order.push_back("reply"); },
                          [&](std::exception_ptr e) { outcome.error = e; }, [&] { outcome.completed = true; });
    ASSERT_TRUE(RunUntil([&] { return outcome.Ended(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"headers", "reply"}));
    headers.Dispose();

    // A counter that is not a number fails the call; the count is released all the same.
    server.Queue({.headers = {{"sp", "12x"}, {"sptime", "1"}}});
    Outcome<proto::HealthCheckResp> broken;
    Disposable second = broken.Watch(Check());
    ASSERT_TRUE(RunUntil([&] { return broken.Ended(); }));
    // The server reported success, yet the caller gets an error and no value, because the headers
    // are read before the reply is passed on.
    EXPECT_TRUE(broken.error);
    EXPECT_TRUE(broken.values.empty());
    EXPECT_FALSE(RpcManager::IsConnecting());
}

TEST_F(RpcManagerTest, AnAnswersServerTimeSetsTheClientClock) {
    // The client's time includes the offset, so taking it away gives the bare device clock, from
    // which the server times below are built.
    const int64_t device = Utility::GetClientTimeStamp() - Utility::offsetTime;
    Utility::offsetTime = 0;
    struct Case {
        const char* what;
        Answer answer;
        int64_t offset;
    };
    // The cases run in order and share the offset. The second is one second away from the 3600
    // already set and leaves it there; the refusal moves it to -5420 although the call fails; the
    // unreadable time keeps that value.
    const Case cases[] = {
        {"a reply", {.headers = {{"servertime", std::to_string(device + 3600)}}}, 3600},
        {"a second's delay moves nothing", {.headers = {{"servertime", std::to_string(device + 3601)}}}, 3600},
        {"a refusal", {.code = 9001, .headers = {{"servertime", std::to_string(device - 5420)}}}, -5420},
        {"a time that is no number", {.headers = {{"servertime", "12x"}}}, -5420},
    };
    for (const Case& c : cases) {
        server.Queue(c.answer);
        Outcome<proto::HealthCheckResp> outcome;
        Disposable call = outcome.Watch(Check());
        ASSERT_TRUE(RunUntil([&] { return outcome.Ended(); })) << c.what;
        // One second of tolerance, since the device clock goes on ticking between building the
        // table and receiving the answer.
        EXPECT_NEAR(static_cast<double>(Utility::offsetTime), static_cast<double>(c.offset), 1) << c.what;
    }
    Utility::offsetTime = 0;
}

TEST_F(RpcManagerTest, EachCounterPairStandsOnItsOwn) {
    const std::optional<StaminaHeader> none;
    // A pair that cannot be read leaves its own side unset and the other side intact. An empty
    // counter counts as absent and fails nothing, whereas a counter whose time is empty or missing
    // is an error.
    const struct {
        const char* name;
        Metadata headers;
        std::optional<StaminaHeader> ap;
        std::optional<StaminaHeader> sp;
        bool fails;
    } cases[] = {
        {"both", {{"ap", "120"}, {"aptime", "10"}, {"sp", "30"}, {"sptime", "20"}}, {{120, 10}}, {{30, 20}}, false},
        {"a broken sp", {{"ap", "120"}, {"aptime", "10"}, {"sp", "3x"}, {"sptime", "20"}}, {{120, 10}}, none, true},
        {"a broken aptime", {{"ap", "120"}, {"aptime", ""}, {"sp", "30"}, {"sptime", "20"}}, none, {{30, 20}}, true},
        {"an sp without its time", {{"ap", "120"}, {"aptime", "10"}, {"sp", "30"}}, {{120, 10}}, none, true},
        {"an empty ap is no counter", {{"ap", ""}, {"sp", "30"}, {"sptime", "20"}}, none, {{30, 20}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ResponseHeaderUpdate> heard;
        Disposable headers =
            RpcManager::ResponseHeaders().Subscribe([&](const ResponseHeaderUpdate& u) { heard.push_back(u); });
        bool failed = false;
        try {
            // Called directly, without a server, so that the exception itself can be seen.
            RpcManager::HandleResponseHeader(std::optional<Metadata>(c.headers));
        } catch (const std::invalid_argument&) {
            failed = true;
        }
        headers.Dispose();
        EXPECT_EQ(failed, c.fails);
        // The update is published even when the call throws, so a good pair is heard despite a
        // broken neighbour.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].ap, c.ap);
        EXPECT_EQ(heard[0].sp, c.sp);
    }
}

TEST_F(RpcManagerTest, FailuresTakeTheirClassifiedRoad) {
    // `completes` and `fails` tell how the caller's call ends. Both are false in the title screen
    // row, where the caller hears nothing at all. With code 1000000 the headers decide: a popup
    // shows when a version differs from the client's own, "1.0.0" or "5", and equal versions
    // complete silently.
    const struct {
        const char* name;
        bool inGame;
        Answer answer;
        const char* kind; // what shows; empty for nothing
        const char* message;
        bool completes;
        bool fails;
        // Codes the caller deals with itself. With 2001 listed the failure arrives as an error;
        // without it the same code shows a popup and the call completes.
        std::vector<int> handled = {};
    } cases[] = {
        {"friend list full reaches the caller", true, {.code = 7001}, "", "", false, true},
        {"a plain failure shows its popup", true, {.code = 2001}, "error", "error0020", true, false},
        {"the same failure reaches a caller that answers it", true, {.code = 2001}, "", "", false, true, {2001}},
        {"suspended account",
         true,
         {.code = 1007, .headers = {{"ban", "1546300800"}}},
         "error",
         "error0052",
         true,
         false},
        {"unauthenticated on the title screen", false, {.code = 16}, "title", "error0007", false, false},
        {"unimplemented in game", true, {.code = 12}, "error", "error0005", true, false},
        {"another app version in game",
         true,
         {.code = 1000000, .headers = {{"appver", "2.0.0"}}},
         "confirm",
         "error0044",
         true,
         false},
        {"another data version in game",
         true,
         {.code = 1000000, .headers = {{"dataver", "6"}}},
         "confirm",
         "error0045",
         true,
         false},
        {"equal versions are silent",
         true,
         {.code = 1000000, .headers = {{"appver", "1.0.0"}, {"dataver", "5"}}},
         "",
         "",
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->shown.clear();
        // The same code can take another road before the game runs, so the phase is set for each
        // row before its call.
        InitPhase::Set(c.inGame ? eInitPhase::Final : eInitPhase::Phase2);
        server.Queue(c.answer);
        Outcome<proto::HealthCheckResp> outcome;
        Disposable call = outcome.Watch(RpcManager::Send(RpcManager::Handling(
            RpcManager::Factory(&proto::HealthCheck::Stub::PrepareAsyncCheck, proto::EmptyMessage()), c.handled)));
        // Either event may come alone: the title row shows a popup without ending, and the silent
        // rows end without a popup.
        ASSERT_TRUE(RunUntil([&] { return outcome.Ended() || !presenter->shown.empty(); }));
        // The popup can show before the caller is told, so two more frames let both arrive, along
        // with any popup too many.
        Frames(2);
        EXPECT_FALSE(RpcManager::IsConnecting());
        // Tests the first character, so an empty kind means that nothing may show.
        if (*c.kind) {
            ASSERT_EQ(presenter->shown.size(), 1u);
            EXPECT_EQ(presenter->shown[0].kind, c.kind);
            EXPECT_EQ(presenter->shown[0].message, c.message);
        } else {
            EXPECT_TRUE(presenter->shown.empty());
        }
        EXPECT_EQ(outcome.completed, c.completes);
        EXPECT_EQ(bool(outcome.error), c.fails);
        EXPECT_TRUE(outcome.values.empty());
        // Drops a call that has not ended, as in the title row, so that it does not reach into the
        // next one.
        call.Dispose();
    }

    // The restart roads: the title popup's "Restart" and the new data notice both restart when pressed.
    presenter->shown.clear();
    // The last row left the phase at Final, where this code would not be handled as on the title
    // screen.
    InitPhase::Set(eInitPhase::Phase2);
    server.Queue({.code = 16});
    Outcome<proto::HealthCheckResp> title;
    Disposable first = title.Watch(Check());
    ASSERT_TRUE(RunUntil([&] { return !presenter->shown.empty(); }));
    EXPECT_EQ(presenter->shown[0].leftLabel, "common0007");
    presenter->shown[0].action();
    EXPECT_EQ(presenter->restarts, 1);
    EXPECT_FALSE(title.Ended()) << "the caller never hears back";
}

TEST_F(RpcManagerTest, NewDataBeforeTheGameStartsReachesTheTitleFlow) {
    // The title announces what it holds; after a download that is newer than the stored "5".
    const struct {
        const char* name;
        std::optional<std::string> announced;
        const char* server;
        std::optional<std::string> raised; // none: the call completes silently
    } cases[] = {
        {"newer than the stored version", std::nullopt, "7", "7"},
        {"the stored version after a download of another", "6", "5", "5"},
        {"the version just downloaded", "6", "6", std::nullopt},
    };
    // Before Final a new data version is raised to the caller as an exception; in game it shows a
    // popup instead.
    InitPhase::Set(eInitPhase::Phase2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.announced) {
            // An announced version takes the place of the stored "5" in the comparison. After "6"
            // is announced, a server on "5" therefore counts as different, and a server on "6"
            // does not.
            RpcManager::AnnounceDataVersion(*c.announced);
        }
        server.Queue({.code = 1000000, .headers = {{"appver", "1.0.0"}, {"dataver", c.server}}});
        Outcome<proto::HealthCheckResp> outcome;
        Disposable call = outcome.Watch(Check());
        ASSERT_TRUE(RunUntil([&] { return outcome.Ended(); }));
        EXPECT_TRUE(presenter->shown.empty());
        EXPECT_EQ(outcome.completed, !c.raised);
        if (!c.raised) {
            continue;
        }
        ASSERT_TRUE(outcome.error);
        try {
            std::rethrow_exception(outcome.error);
        } catch (const DataNotMatchException& mismatch) {
            // The exception carries the server's version, not the one held here, so the title flow
            // knows what to fetch.
            EXPECT_EQ(mismatch.MasterVersion, *c.raised);
            EXPECT_EQ(mismatch.AppVersion, "1.0.0");
            EXPECT_EQ(GrpcMetadataExtensions::GetField(mismatch.Headers, "dataver"), *c.raised);
        }
    }
    // The login's headers announce their version too.
    RpcManager::SetRequestHeader("1001", "secret-token", "8");
    EXPECT_EQ(RpcManager::AnnouncedDataVersion(), "8");
}

TEST_F(RpcManagerTest, RequestHeadersAndTutorialStep) {
    // This test has not set the login headers yet, and tutorial options cannot be built without
    // them.
    EXPECT_THROW(RpcManager::TutorialOptions(3), InvalidOperationError);
    RpcManager::SetRequestHeader("1001", "secret-token", std::nullopt);
    Outcome<proto::HealthCheckResp> plain;
    Disposable first = plain.Watch(Check());
    ASSERT_TRUE(RunUntil([&] { return plain.Ended(); }));
    Metadata seen = server.LastRequestHeaders();
    // Captures `seen` by reference, so after the second call it is enough to assign the new
    // headers to `seen`.
    auto field = [&](std::string_view key) { return GrpcMetadataExtensions::GetField(seen, key); };
    EXPECT_EQ(field("playerid"), "1001");
    EXPECT_EQ(field("sessiontoken"), "secret-token");
    EXPECT_EQ(field("appver"), "1.0.0");
    EXPECT_EQ(field("dataver"), "5") << "the stored version stands in";
    EXPECT_EQ(field("platform"), "1");
    // The step belongs to tutorial calls; a plain call must not send one.
    EXPECT_EQ(field("step"), std::nullopt);

    Outcome<proto::HealthCheckResp> tutorial;
    Disposable second = tutorial.Watch(
        RpcManager::TutorialCall(&proto::HealthCheck::Stub::PrepareAsyncCheck, proto::EmptyMessage(), 4));
    ASSERT_TRUE(RunUntil([&] { return tutorial.Ended(); }));
    seen = server.LastRequestHeaders();
    EXPECT_EQ(field("step"), "4");
    EXPECT_EQ(field("playerid"), "1001");
}

TEST_F(RpcManagerTest, LeavingMidCallFreesInputAndCancels) {
    server.Queue({.stallMs = 3000});
    Outcome<proto::HealthCheckResp> outcome;
    Disposable call = outcome.Watch(Check());
    // Waits until the handler has been entered, so that the call is dropped in the middle and not
    // before it was sent.
    ASSERT_TRUE(RunUntil([&] { return server.Calls() == 1; }));
    EXPECT_TRUE(RpcManager::IsConnecting());
    call.Dispose();
    EXPECT_FALSE(RpcManager::IsConnecting()) << "a screen that leaves must not keep input blocked";
    // The cancellation may surface some frames later, and it must not show up as a failure popup.
    Frames(5);
    EXPECT_TRUE(presenter->shown.empty());
}

TEST_F(RpcManagerTest, PauseClosesTheChannelOnceIdle) {
    server.Queue({.stallMs = 300});
    Outcome<proto::HealthCheckResp> outcome;
    Disposable call = outcome.Watch(Check());
    // Holding the old channel keeps its address from being reused, so the pointer comparison below
    // cannot mistake a new channel for it.
    std::shared_ptr<RpcChannel> open = RpcManager::Channel();
    // A pause during a call puts off the closing until the call has ended.
    world.SetPaused(true);
    EXPECT_EQ(RpcManager::Channel(), open) << "kept while the call runs";
    ASSERT_TRUE(RunUntil([&] { return outcome.Ended(); }));
    Frames();
    EXPECT_NE(RpcManager::Channel(), open) << "closed once idle; a new one opens on use";

    // Resuming before the call ends keeps the channel.
    server.Queue({.stallMs = 300});
    world.SetPaused(false);
    Outcome<proto::HealthCheckResp> second;
    Disposable again = second.Watch(Check());
    // Fetched again because the first channel was closed; this is the one that has to survive the
    // short pause.
    open = RpcManager::Channel();
    world.SetPaused(true);
    world.SetPaused(false);
    ASSERT_TRUE(RunUntil([&] { return second.Ended(); }));
    Frames();
    EXPECT_EQ(RpcManager::Channel(), open);
}

TEST_F(RpcManagerTest, SetServerWithNothingRestoresTheBuiltInAddress) {
    std::shared_ptr<RpcChannel> open = RpcManager::Channel();
    // A blank address counts as none, so the configured host is used again, and the channel to the
    // old address is replaced.
    RpcManager::SetServer("  ");
    EXPECT_EQ(RpcManager::ServerAddress(), GameDefine::ServerAddress());
    EXPECT_NE(RpcManager::Channel(), open);
}

} // namespace
} // namespace zorvan
