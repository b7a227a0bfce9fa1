/*
 * Checks the small interface widgets one at a time: a trail on a path, a rotator, touch particles
 * and a debugging trigger for animations. Each test builds its objects in the fixture's world,
 * sets the widget's fields directly, runs simulated time and reads positions, particle counts or
 * log messages. The touch tests send pointer events through an EventSystem of their own and need a
 * frame after each event for the effect to respond. Two tests replace state that outlives them,
 * the log sink and the default screen size, and put it back before they end.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/render/components/Camera.h"
#include "ui/animation/AnimationTriggerDebugger.h"
#include "ui/animation/AutoRotator.h"
#include "ui/animation/FixSpeedTrail.h"
#include "ui/animation/MoveAnchoredUIAnimation.h"
#include "ui/animation/TouchEffect.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UIParticleSystem.h"
#include "ui_animation/UIAnimationFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace zorvan {
namespace {

struct SmallWidgetsTest : UIAnimationFixture {};

// A closed path: each pass starts at the last point, so the tween to the first, which is the same point, takes 0 s.
TEST_F(SmallWidgetsTest, TrailRunsRoundItsPathAtAFixedSpeed) {
    Object& object = world.CreateObject("Trail");
    auto& rect = object.AddComponent<RectTransform>();
    auto& trail = object.AddComponent<FixSpeedTrail>();
    trail.movingRect = Ref<RectTransform>(&rect);
    trail.targetPoints = {{0, 0}, {30, 0}, {30, 30}, {0, 0}};
    trail.speed = 300; // 0.1 s a side
    // Switched off first, so that the next check shows StartMove turning the object on.
    object.SetActive(false);
    trail.StartMove();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0, 0));
    RunSeconds(0.1);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(30, 0));
    RunSeconds(0.1);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(30, 30));
    // The way back from (30, 30) to the start is about 42.4 long, so it takes about 0.141 s at
    // speed 300. One pass is 0 + 0.1 + 0.1 + 0.141 s, the first 0 being the tween onto the first
    // point.
    float diagonal = glm::length(glm::vec2(30, 30)) / 300;
    EXPECT_FLOAT_EQ(trail.sequence.Duration(), 0.2f + diagonal);
    RunSeconds(diagonal + 0.1);
    // By now the trail is about 0.1 s into its second pass, near (30, 0). The loose bound leaves
    // room for whole frames not matching the pass length.
    EXPECT_GT(rect.anchoredPosition.x, 15) << "the next pass goes on at once";
    EXPECT_TRUE(trail.sequence.IsActive());

    trail.StartMove();
    trail.Stop();
    // A sequence still running would have carried the trail to (30, 0) in this time.
    RunSeconds(0.1);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0, 0)) << "stopped where it started, at the last point";
    EXPECT_FALSE(trail.sequence.IsActive());
}

TEST_F(SmallWidgetsTest, RotatorTurnsOnlyWhileEnabled) {
    Object& object = world.CreateObject("Spinner");
    auto& rotator = object.AddComponent<AutoRotator>();
    rotator.speed = 90;
    auto angle = [&] { return glm::degrees(glm::eulerAngles(object.transform.LocalRotation()).z); };
    RunSeconds(0.5);
    EXPECT_NEAR(angle(), 45, 0.5);
    rotator.SetEnabled(false);
    EXPECT_FALSE(rotator.isShowing);
    RunSeconds(0.5);
    EXPECT_NEAR(angle(), 45, 0.5);
    rotator.SetEnabled(true);
    // 0.2 s at 90 degrees a second adds 18 to the 45 held while disabled. Time spent disabled is
    // not caught up, or the angle would be 108.
    RunSeconds(0.2);
    EXPECT_NEAR(angle(), 63, 0.5);
}

// A one-frame tap bursts from both lists once; a held touch goes on only from the continuous ones.
TEST_F(SmallWidgetsTest, TouchEffectEmitsUnderTheFinger) {
    EventSystem events(world);
    Object& cameraObject = world.CreateObject("UICamera");
    cameraObject.tag = "UICamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    cameraObject.transform.SetLocalPosition({0, 0, -10});
    Object& root = world.CreateObject("TouchEffect");
    auto& burst = root.CreateChild("Burst").AddComponent<UIParticleSystem>();
    auto& trail = root.CreateChild("Trail").AddComponent<UIParticleSystem>();
    // Ten seconds outlasts the test, so no particle expires and each count equals the number of
    // emissions so far.
    burst.lifetime = trail.lifetime = 10;
    auto& touch = root.AddComponent<TouchEffect>();
    // Reset gathers both child systems into the once list; the test then splits them, so that each
    // list can be counted on its own.
    touch.Reset();
    ASSERT_EQ(touch.once.size(), 2u);
    touch.once = {Ref<UIParticleSystem>(&burst)};
    touch.continuous = {Ref<UIParticleSystem>(&trail)};
    world.RunFrame();
    // The test does not assign cam: the effect has found the camera by itself.
    EXPECT_EQ(touch.cam.Get(), &camera);

    auto count = [](UIParticleSystem& system) { return system.system.Particles().size(); };
    events.PointerDown(0, {960, 540});
    world.RunFrame();
    events.PointerUp(0, {960, 540});
    world.RunFrame();
    EXPECT_EQ(count(burst), 1u);
    EXPECT_EQ(count(trail), 1u);
    ASSERT_TRUE(touch.param.position.has_value());
    EXPECT_NEAR(touch.param.position->z, -9, 1e-3) << "one unit in front of the camera";

    events.PointerDown(0, {100, 100});
    for (int i = 0; i < 5; ++i) {
        world.RunFrame();
    }
    EXPECT_EQ(count(burst), 2u);
    // One from the tap and five from the held frames make 6, while the burst gained a single
    // particle for the whole hold.
    EXPECT_EQ(count(trail), 6u);

    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(count(burst) + count(trail), 0u) << "enabling clears what was there";
}

// The game's interface has no camera object: the finger maps through the view its canvases draw with, the canvas
// fitted to the screen and centred on the origin, at every shape of screen.
TEST_F(SmallWidgetsTest, TouchEffectWithoutACameraEmitsWhereTheCanvasIsTouched) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 pixel;
        glm::vec3 expected;
    };
    // A canvas unit count of at least 1920 by 1080 is fitted to each screen. At 1024x768 the width
    // decides: 1920 / 1024 = 1.875, so the height is 1440 and the bottom right corner is (960,
    // -720). At 1680x720 the height decides: 1.5 gives a width of 2520 and a left edge at -1260.
    // Pixels count down from the top, canvas y counts up.
    const Case cases[] = {
        {{1280, 720}, {640, 360}, {0, 0, 0}},
        {{1280, 720}, {0, 0}, {-960, 540, 0}},
        {{1024, 768}, {1024, 768}, {960, -720, 0}},
        {{1680, 720}, {0, 720}, {-1260, -540, 0}},
    };
    // The default screen size is static and would carry over into later tests, so it is kept here
    // and restored at the end.
    const glm::ivec2 before = Canvas::DefaultScreenSize();
    EventSystem events(world);
    Object& root = world.CreateObject("TouchEffect");
    auto& burst = root.CreateChild("Burst").AddComponent<UIParticleSystem>();
    burst.lifetime = 10;
    auto& touch = root.AddComponent<TouchEffect>();
    touch.once = {Ref<UIParticleSystem>(&burst)};
    world.RunFrame();
    // With a camera found, the cases below would go through the camera's mapping and not the
    // canvas one.
    ASSERT_EQ(touch.cam.Get(), nullptr);
    size_t emitted = 0;
    for (const Case& c : cases) {
        Canvas::SetDefaultScreenSize(c.screen);
        events.PointerDown(0, c.pixel);
        world.RunFrame();
        events.PointerUp(0, c.pixel);
        world.RunFrame();
        ASSERT_TRUE(touch.param.position.has_value());
        EXPECT_NEAR(glm::distance(*touch.param.position, c.expected), 0, 1e-3)
            << c.screen.x << "x" << c.screen.y << " at " << c.pixel.x << "," << c.pixel.y;
        EXPECT_EQ(burst.system.Particles().size(), ++emitted);
    }
    Canvas::SetDefaultScreenSize(before);
}

TEST_F(SmallWidgetsTest, TriggerDebuggerPlaysThePieceItIsAskedFor) {
    std::vector<std::string> logged;
    Log::SetSink([&](LogLevel, std::string_view message) { logged.emplace_back(message); });
    Object& object = world.CreateObject("Debug");
    auto& rect = object.AddComponent<RectTransform>();
    auto& move = object.AddComponent<MoveAnchoredUIAnimation>();
    move.Reset();
    move.to = {40, 0};
    move.duration = 0.1f;
    move.ease = Ease::Linear;
    auto& debugger = object.AddComponent<AnimationTriggerDebugger>();
    // With a single animation on the object, 0 and 2 are both refused with a log message, and 1
    // plays it.
    for (int index : {0, 2}) {
        debugger.index = index;
        debugger.Play();
    }
    debugger.index = 1;
    debugger.Play();
    RunSeconds(0.1);
    // The sink writes into the local vector, so it has to be removed before that vector goes out
    // of scope.
    Log::SetSink({});
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Index is wrong"), 2);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(40, 0));

    // With a controller on the element, the controller's animation plays and blocks input.
    auto& controller = object.AddComponent<UIAnimationProcessController>();
    controller.reverseList.push_back({0, {{Ref<UIAnimationBase>(&move), 0.1f, true}}});
    // Switching the object off and on runs its enable step again, now with the controller and its
    // list in place.
    object.SetActive(false);
    object.SetActive(true);
    debugger.PlayReverse();
    EXPECT_EQ(stack.size(), 1u);
    RunSeconds(0.2);
    EXPECT_TRUE(stack.empty());
}

} // namespace
} // namespace zorvan
