/*
 * Sets up what an interface test needs: a world stepped by hand, the application's templates, and
 * replacements for the services that the interface reaches through static hooks. SetUp registers
 * the component types, loads the templates, installs the hooks and runs a first frame. Tests then
 * create objects with Build, step time with FramesUntil or RunSeconds, and collect callbacks in
 * the journal through Note. TearDown takes the presenter and the text source out again and fails
 * the test if an error was logged.
 */
#pragma once

#include "core/Log.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/TextTypes.h"
#include "framework/RecordingPresenter.h"
#include "framework/TextLookup.h"
#include "support/SceneTemplates.h"
#include "ui/UITypes.h"
#include "ui/items/UIItemTypes.h"
#include "ui/widgets/UIWidgetTypes.h"
#include "ui_animation/FakeSceneFlags.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// A world at 30 frames a second on a manual clock, the application's interface templates, scene flags of its
/// own, texts that read as their keys, and a presenter that counts restarts.
struct UIFixture : ::testing::Test {
    // Declared before the world, which is constructed from it and is destroyed first.
    ManualClock clock;
    World world{clock};
    TemplateLibrary templates{TypeRegistry::Instance()};
    AnyPicture pictures;
    testing::FakeSceneFlags flags;
    std::shared_ptr<testing::RecordingPresenter> presenter = std::make_shared<testing::RecordingPresenter>();
    std::vector<std::string> journal;

    void SetUp() override {
        RegisterCanvasTypes(TypeRegistry::Instance());
        RegisterTextTypes(TypeRegistry::Instance());
        RegisterUITypes(TypeRegistry::Instance());
        RegisterUIWidgetTypes(TypeRegistry::Instance());
        RegisterUIItemTypes(TypeRegistry::Instance());
        templates.Provide<SpriteSource>(&pictures);
        const char* source = std::getenv("ZORVAN_SOURCE_DIR");
        ASSERT_TRUE(source);
        ASSERT_TRUE(templates.AddFile(std::string(source) + "/content/scenes/UI.xml"));
        // The layer's template holds the item popups and help pages.
        ASSERT_TRUE(templates.AddFile(std::string(source) + "/content/scenes/UIItems.xml"));
        TextLookup::SetSource([](std::string_view key) { return std::string(key); });
        ErrorPresenter::Set(presenter);
        world.time.targetFrameRate = 30;
        // The count is shared by the whole program, so it starts afresh here. Errors from the
        // first frame on count against the test.
        Log::ResetErrorCount();
        world.RunFrame();
    }
    void TearDown() override {
        // The hooks outlive the fixture, so they are cleared before its members go.
        ErrorPresenter::Set(nullptr);
        TextLookup::SetSource({});
        EXPECT_EQ(Log::ErrorCount(), 0);
    }

    template <typename T>
    T& Build(const std::string& name) {
        Object* built = templates.Instantiate(world, name);
        EXPECT_TRUE(built) << name;
        T* component = built ? built->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_TRUE(component) << name;
        return *component;
    }
    // The condition is tested before each frame, so one that already holds gives 0. Running out of
    // frames returns the limit without failing.
    int FramesUntil(const std::function<bool()>& done, int limit = 300) {
        int frames = 0;
        while (!done() && frames < limit) {
            world.RunFrame();
            ++frames;
        }
        return frames;
    }
    void RunSeconds(double seconds) {
        // Rounded to whole frames, so that a product just under 27 for 0.9 s doesn't lose a frame.
        for (long i = std::lround(seconds * 30); i > 0; --i) {
            world.RunFrame();
        }
    }
    std::function<void()> Note(std::string text) {
        // Holds a pointer to the fixture, so the handler must not be called after the test has
        // ended.
        return [this, text] { journal.push_back(text); };
    }
};

} // namespace zorvan
