#pragma once

#include "core/Log.h"
#include "core/TempFolder.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateCalls.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace zorvan {

/// One master file for the whole test program, and per test a world with the three data managers initialised on
/// fresh preference stores, the device clock under the test's hand. A test fails when it leaves a logged error.
class StateFixture : public ::testing::Test {
protected:
    /// 2024-03-01 00:00:00 UTC, a Friday; 09:00 in Japan.
    static constexpr int64_t Start = 1709251200;

    static void SetUpTestSuite() {
        static bool written = false;
        if (written) {
            return;
        }
        written = true;
        auto dir = std::filesystem::temp_directory_path() / ("zorvan-state-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        GameDefine::Configure(MemorySettings{{"PersistentDataPath", dir.string()}, {"CdnNode0", "https://cdn.test"}});
        Database db(MasterDataManager::DatabasePath(), Database::Mode::Create);
        db.Execute(Schema());
    }

    void SetUp() override {
        MasterDataManager::Close();
        Log::ResetErrorCount();
        now = Start;
        Utility::SetDeviceClock([this] { return DateTime::FromUnixSeconds(now); });
        OpenStores();
        world = std::make_unique<World>(clock);
        Object& root = world->CreateObject("DataManagers");
        work = &root.AddComponent<WorkDataManager>();
        temp = &root.AddComponent<TempDataManager>();
        persistent = &root.AddComponent<PersistentDataManager>();
        temp->Initialize();
        persistent->Initialize(*preferences, 1920, 1080);
        work->Initialize();
    }

    void TearDown() override {
        world.reset();
        preferences.reset();
        Utility::SetDeviceClock({});
        Utility::offsetTime = 0;
        StateCalls::Install({});
        MasterDataManager::Close();
        EXPECT_EQ(Log::ErrorCount(), 0) << "errors were logged";
    }

    void OpenStores() {
        preferences = std::make_unique<Preferences>(
            Preferences{PreferenceStore::OpenPlain(folder / "preferences.json"),
                        PreferenceStore::OpenProtected(folder / "account.sealed", folder / "install.key")});
    }

    /// The stores read back from disk and the persistent data loaded again, as after a restart of the game.
    void Restart() {
        preferences.reset();
        OpenStores();
        temp->Initialize();
        persistent->Initialize(*preferences, 1920, 1080);
    }

    /// One rendered frame of `seconds`; the client clock is read anew in it.
    void Frame(double seconds = 1.0 / 30) {
        clock.Advance(seconds);
        world->RunFrame();
    }

    void Frames(int count, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    /// Moves the device clock and lets a frame pass, so that the client clock reads the new time.
    void SetNow(int64_t unixSeconds) {
        now = unixSeconds;
        Frame();
    }

    static proto::ShipStatus Ship(int shipId, int lv = 1, int hp = 1000000) {
        proto::ShipStatus status;
        status.set_shipid(shipId);
        status.set_lv(lv);
        status.set_hp(hp);
        return status;
    }

    static const char* Schema();

    testing::TempFolder folder;
    std::unique_ptr<Preferences> preferences;
    ManualClock clock;
    std::unique_ptr<World> world;
    WorkDataManager* work = nullptr;
    TempDataManager* temp = nullptr;
    PersistentDataManager* persistent = nullptr;
    int64_t now = Start;
};

} // namespace zorvan
