#pragma once

#include "core/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/World.h"
#include "framework/SoundDefine.h"
#include "ui/widgets/InputGate.h"
#include "ui/widgets/UISound.h"
#include "ui_animation/FakeSceneFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan::testing {

/// A 1920 by 1080 canvas on a manual clock with pointer input, an input gate the test opens and closes, and a
/// record of the interface sounds and information lines. Any error logged fails the test.
struct WidgetFixture : ::testing::Test {
    using eSE = SoundDefine::eSE;

    ManualClock clock;
    World world{clock};
    EventSystem input{world};
    Canvas* canvas = nullptr;

    FakeSceneFlags flags;
    /// A screen change shuts the strict gate and leaves the relaxed one open, as a call in flight does.
    bool& screenChanging = flags.changing;
    bool& animating = flags.animating;
    std::vector<bool>& stack = flags.stack;
    std::vector<eSE> sounds;
    std::vector<std::string> infoLines;
    int soundListener = 0;

    void SetUp() override {
        Log::ResetErrorCount();
        world.time.targetFrameRate = 0;
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize({1920, 1080});
        soundListener = UISound::Played().AddListener([this](eSE se) { sounds.push_back(se); });
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info) {
                infoLines.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        Log::SetSink({});
        UISound::Played().RemoveListener(soundListener);
        EXPECT_EQ(Log::ErrorCount(), 0) << "errors were logged";
    }

    void Frames(int count = 1, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world.RunFrame();
        }
    }
    /// Frames of 0.01 s until `seconds` have passed.
    void Hold(double seconds) {
        int steps = static_cast<int>(seconds / 0.01 + 0.5);
        Frames(steps, 0.01);
    }

    /// An object with a rectangle and an image (so that it takes the pointer) under `parent` or the canvas.
    Object& AddBox(const std::string& name, glm::vec2 position, glm::vec2 size = {200, 100}, Object* parent = nullptr) {
        Object& object = (parent ? *parent : canvas->GetObject()).CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        object.AddComponent<Image>();
        return object;
    }

    // Canvas point to screen pixel.
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return {960 + canvasPoint.x, 540 - canvasPoint.y}; }
    void Tap(glm::vec2 canvasPoint) {
        input.PointerDown(0, Screen(canvasPoint));
        input.PointerUp(0, Screen(canvasPoint));
    }
    int Blocks() const { return static_cast<int>(stack.size()); }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(infoLines.begin(), infoLines.end(), line));
    }
};

} // namespace zorvan::testing
