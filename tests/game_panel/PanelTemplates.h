/*
 * Gives tests the panel's scene templates on a clock they move themselves. Types are registered
 * and pictures provided before the three scene files are loaded, and the error count is cleared
 * last, so a test that expects no errors counts only its own. Tests then instantiate from the
 * library into the world and call Frames.
 */
#pragma once

#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/panel/PanelTypes.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"
#include "ui_animation/FakeSceneFlags.h"

#include <gtest/gtest.h>

namespace zorvan {

/// The secretary panel's templates as the game has them, any picture they name, on a manual clock.
class PanelTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterInterfaceTypes(registry);
        RegisterShellTypes(registry);
        RegisterPanelTypes(registry);
        templates.Provide<SpriteSource>(&pictures);
        ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "UIItems.xml", "Panel.xml"}));
        Log::ResetErrorCount();
    }

    // A frame is 0.05 s, so Frames(20) plays one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(0.05);
            world.RunFrame();
        }
    }

    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    testing::FakeSceneFlags flags;
    ManualClock clock;
    World world{clock};
};

} // namespace zorvan
