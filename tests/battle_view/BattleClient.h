#pragma once

#include "app/Client.h"
#include "battle/flow/scene/BattleScreen.h"
#include "battle/flow/scene/BattleSetup.h"
#include "battle/units/GameManager.h"
#include "core/Log.h"
#include "engine/host/Host.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zorvan {

/// The real client opened on a sample stage by its development start, headless on a manual clock, with a way to
/// touch the screen and, when ZORVAN_BATTLE_SHOTS names a folder, to save what it shows.
class BattleClient : public ::testing::Test {
protected:
    void SetUp() override {
        const char* binary = std::getenv("ZORVAN_BINARY_DIR");
        content = std::filesystem::path(binary ? binary : "build/debug") / "content";
        if (!std::filesystem::exists(content / "Bundle" / "Parcels")) {
            GTEST_SKIP() << "the content is not built";
        }
        folder = std::filesystem::temp_directory_path() /
                 ("zorvan-battle-view-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "settings.xml") << R"(<?xml version="1.0"?>
<Settings>
  <Setting name="Environment" value="Develop" />
  <Setting name="ServerHost" value="127.0.0.1" />
  <Setting name="ReviewServerHost" value="127.0.0.1" />
  <Setting name="UseSSL" value="false" />
  <Setting name="AppIdentifier" value="jp.zorvan.navy" />
  <Setting name="AppVersion" value="1.0.0" />
  <Setting name="StoreUrl" value="http://127.0.0.1:9/store.html" />
  <Setting name="AmazonStoreUrl" value="http://127.0.0.1:9/store.html" />
  <Setting name="CdnNode0" value="http://127.0.0.1:9/cdn0" />
  <Setting name="CdnNode1" value="http://127.0.0.1:9/cdn1" />
  <Setting name="NoticeHost" value="http://127.0.0.1:9/notice" />
  <Setting name="RootCertificates" value="" />
  <Setting name="PersistentDataPath" value=")" + (folder / "data").string() +
                                                      R"(" />
</Settings>
)";
        Log::ResetErrorCount();
    }

    void TearDown() override {
        client.reset();
        BattleSetup::Next() = BattleSetup{};
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    /// Opens the stage; `before` may change the battle's setup before the scene loads.
    void Open(const std::string& stage, int frameRate = 30) {
        ClientOptions options;
        options.settingsFile = folder / "settings.xml";
        options.profile = folder / "profile";
        options.headless = true;
        options.manualClock = true;
        options.battleStage = stage;
        options.content = content;
        client = std::make_unique<Client>(options);
        client->GetWorld().time.targetFrameRate = frameRate;
        BattleSetup::Next().seed = 7;
    }

    Host& GetHost() { return client->GetHost(); }
    World& GetWorld() { return client->GetWorld(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            GetHost().Step();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * GetWorld().time.targetFrameRate + 0.5)); }

    /// Opens the sample stage and plays its first 3 s: the fleet is in and the battle has begun.
    void OpenStarted() {
        Open("1");
        Seconds(3);
        ASSERT_TRUE(GameManager::Instance() && GameManager::IsStarted());
    }

    /// Saves the next frame when shots were asked for.
    void Shot(const std::string& name) {
        const char* shots = std::getenv("ZORVAN_BATTLE_SHOTS");
        if (!shots) {
            return;
        }
        std::filesystem::create_directories(shots);
        GetHost().RequestScreenshot((std::filesystem::path(shots) / (name + ".png")).string());
        Frames(1);
    }

    void Mouse(unsigned type, glm::vec2 pixel) {
        SDL_Event event{};
        event.type = type;
        glm::vec2 points = pixel / GetHost().PixelScale();
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(points.x);
            event.motion.y = static_cast<int>(points.y);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(points.x);
            event.button.y = static_cast<int>(points.y);
        }
        GetHost().Inject(event);
    }
    void Press(glm::vec2 pixel) {
        Mouse(SDL_MOUSEMOTION, pixel);
        Mouse(SDL_MOUSEBUTTONDOWN, pixel);
        Frames(1);
    }
    void Release(glm::vec2 pixel) {
        Mouse(SDL_MOUSEBUTTONUP, pixel);
        Frames(1);
    }
    void Tap(glm::vec2 pixel) {
        Press(pixel);
        Release(pixel);
    }
    /// Drags over a third of a second; `release` false leaves the finger down at the end.
    void Drag(glm::vec2 from, glm::vec2 to, bool release = true) {
        Press(from);
        for (int i = 1; i <= 10; ++i) {
            Mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / 10));
            Frames(1);
        }
        if (release) {
            Release(to);
        }
    }

    std::filesystem::path content;
    std::filesystem::path folder;
    std::unique_ptr<Client> client;
    static inline int counter = 0;
};

} // namespace zorvan
