/*
 * Builds the surroundings a remote call needs, in order of dependence: settings, presenter, fake
 * server, account source, then the manager itself. Teardown removes the manager before the things
 * it uses. Tests wait with RunUntil, which keeps frames going while the server answers on other
 * threads.
 */
#pragma once

#include "CallOutcome.h"
#include "FakeGameServer.h"
#include "RecordingPresenter.h"
#include "WorldFixture.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"
#include "framework/rpc/RpcManager.h"

#include <chrono>
#include <memory>
#include <thread>

namespace zorvan::testing {

/// A remote-call manager in a running game (start-up phase `Final`), pointed at a fake game server over TLS.
struct RpcFixture : WorldFixture {
    // Made once and shared, because the server's certificate and the client's configured root must
    // come from the same set; a second Make gives roots that do not match.
    static const TestCertificate& Certificate() {
        static const TestCertificate made = TestCertificate::Make();
        return made;
    }

    FakeGameServer server{Certificate()};
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::string dataVersion = "5";
    Object* holder = nullptr;

    MemorySettings Settings() const {
        return {{"Environment", "Production"},
                {"ServerHost", "127.0.0.1"},
                {"ReviewServerHost", "review.test"},
                {"UseSSL", "true"},
                {"RootCertificates", Certificate().rootPem},
                {"AppVersion", "1.0.0"},
                {"StoreUrl", "ftp://store.invalid/"}};
    }

    void SetUp() override {
        WorldFixture::SetUp();
        GameDefine::Configure(Settings());
        ErrorPresenter::Set(presenter);
        ASSERT_GT(server.Start(), 0);
        // The callback reads both values when asked, so a test may change them after SetUp.
        RpcManager::SetAccountSource([this] { return RpcAccount{server.Address(), dataVersion}; });
        InitPhase::Set(eInitPhase::Phase0);
        holder = &world.CreateObject("Managers");
        // The component is added in Phase0, so it already exists when the later phases are set.
        holder->AddComponent<RpcManager>();
        InitPhase::Set(eInitPhase::Phase1);
        InitPhase::Set(eInitPhase::Final);
        Frames();
    }
    void TearDown() override {
        world.Destroy(*holder);
        Frames();
        InitPhase::Set(eInitPhase::Phase0);
        ErrorPresenter::Set(nullptr);
        RpcManager::SetAccountSource({});
        server.Stop();
        WorldFixture::TearDown();
    }

    /// Runs frames in real time until `done` holds or `seconds` have passed; returns whether it held.
    template <typename F>
    bool RunUntil(F done, double seconds = 5) {
        // The limit is real time because the server and its stalls run on the real clock. The
        // condition is tested before the limit, so one that already holds returns true without
        // running a frame.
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

    static Observable<proto::HealthCheckResp> Check() {
        return RpcManager::Call(&proto::HealthCheck::Stub::PrepareAsyncCheck, proto::EmptyMessage());
    }
};

} // namespace zorvan::testing
