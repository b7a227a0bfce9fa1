#pragma once

#include "battle/flow/scene/BattleScreen.h"
#include "battle/flow/scene/BattleSetup.h"
#include "battle/units/GameManager.h"
#include "core/Log.h"
#include "engine/host/Host.h"
#include "support/StageClient.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
        Log::ResetErrorCount();
    }

    void TearDown() override { Close(); }

    /// Opens the stage with seed 7; the battle's setup may still be changed before the first frame loads the scene.
    void Open(const std::string& stage, int frameRate = 30, glm::ivec2 size = {1280, 720}) {
        StageClient::Options options;
        options.stage = stage;
        options.content = content;
        options.frameRate = frameRate;
        options.width = size.x;
        options.height = size.y;
        client.reset();
        client = std::make_unique<StageClient>(options);
        BattleSetup::Next().seed = 7;
    }

    /// Ends the client and forgets the battle's setup, so that the next `Open` starts afresh.
    void Close() {
        client.reset();
        BattleSetup::Next() = BattleSetup{};
    }

    Host& GetHost() { return client->GetHost(); }
    World& GetWorld() { return client->GetWorld(); }

    void Frames(int count) { client->Frames(count); }
    void Seconds(double seconds) { client->Seconds(seconds); }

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
    std::unique_ptr<StageClient> client;
};

/// The sample stage opened and its first 3 s played before each test; `Started` adds what a test needs on top.
class StartedBattleClient : public BattleClient {
protected:
    void SetUp() final {
        BattleClient::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_NO_FATAL_FAILURE(OpenStarted());
        Started();
    }

    virtual void Started() {}
};

} // namespace zorvan
