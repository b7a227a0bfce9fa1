/*
 * Feeds hand-built SDL events through SdlInput::Handle and reads the result from the shared Mouse
 * instance, so no real device takes part. Buttons last until they are released or focus is lost,
 * while movement and wheel add up only until EndFrame.
 */
#include "engine/input/Mouse.h"

#include "engine/canvas/EventSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(Mouse, TheWindowsButtonsMovementAndWheelLastOneFrameAndFocusLossForgetsThem) {
    ManualClock clock;
    World world{clock};
    EventSystem events{world};
    SdlInput input{world, events};
    input.pixelScale = {2, 2};
    Mouse& mouse = Mouse::Instance();
    // Mouse is a singleton, so state left by an earlier test would otherwise leak into these
    // checks.
    mouse.Reset();
    auto button = [&](Uint32 type, Uint8 which) {
        SDL_Event event{};
        event.type = type;
        event.button.button = which;
        input.Handle(event);
    };
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 5;
    motion.motion.yrel = 3;
    input.Handle(motion);
    input.Handle(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.Handle(wheel);

    EXPECT_TRUE(mouse.IsHeld(MouseButton::Secondary));
    EXPECT_FALSE(mouse.IsHeld(MouseButton::Middle));
    EXPECT_FALSE(mouse.IsHeld(MouseButton::Primary));
    // Two motions of (5, 3) sum to (10, 6); the pixel scale of 2 makes (20, 12), a tenth is (2,
    // 1.2), and y flips because SDL counts it downwards.
    EXPECT_EQ(mouse.Movement(), glm::vec2(2, -1.2f)) << "drawable pixels over ten, y up";
    EXPECT_EQ(mouse.Wheel(), -1) << "a flipped wheel turns the other way";
    mouse.EndFrame();
    EXPECT_EQ(mouse.Movement(), glm::vec2(0));
    EXPECT_EQ(mouse.Wheel(), 0);
    EXPECT_TRUE(mouse.IsHeld(MouseButton::Secondary)) << "a held button stays held";

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(focus);
    EXPECT_FALSE(mouse.IsHeld(MouseButton::Secondary)) << "no button stays held when the window loses focus";
}

} // namespace
} // namespace zorvan
