/*
 * Feeds pointer events to long press, tap and drag gestures on one plate and checks what they
 * report. Events go through the EventSystem by pointer number; time passes only when frames run,
 * so a press and release with no frame between them take no time at all. The last test ties the
 * gestures to a component through GestureListeners and checks when those ties end.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/input/DragGesture.h"
#include "engine/input/GestureListeners.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

/// Writes down what its gesture listeners hear.
class Hearer : public Component {
public:
    std::vector<std::string> heard;
    // A member of the hearer itself, so the ties go when the hearer is destroyed.
    GestureListeners listeners;

    void Tap() { heard.push_back("tap"); }
    void Begin(glm::vec2 at) { heard.push_back("start " + std::to_string(int(at.x))); }
    void Move(glm::vec2 at) { heard.push_back("move " + std::to_string(int(at.x))); }
    void End() { heard.push_back("end"); }
};

struct GestureTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    EventSystem input{world};
    LongPressGesture* longPress = nullptr;
    TapGesture* tap = nullptr;
    int longPresses = 0;
    int taps = 0;
    const glm::vec2 at{960, 540};

    void SetUp() override {
        Object& root = world.CreateObject("Canvas");
        root.AddComponent<Canvas>().SetScreenSize({1920, 1080});
        Object& plate = root.CreateChild("Plate");
        plate.AddComponent<RectTransform>().SetSizeDelta({400, 400});
        plate.AddComponent<Image>();
        longPress = &plate.AddComponent<LongPressGesture>();
        tap = &plate.AddComponent<TapGesture>();
        longPress->onLongPress.AddListener([this](glm::vec2) { ++longPresses; });
        tap->onTap.AddListener([this](glm::vec2) { ++taps; });
        world.RunFrame();
    }

    // Frames of 1/30 s.
    void Hold(double seconds) {
        // Half is added before the cut to int, since a product such as 0.2333 * 30 can land just
        // under 7 and would lose a frame.
        for (int frames = int(seconds * 30 + 0.5); frames > 0; --frames) {
            world.RunFrame();
        }
    }
};

TEST_F(GestureTest, LongPressAfterItsTimeWithinItsDistance) {
    struct Case {
        float duration;
        float allowed;
        bool cancelOnMove;
        glm::vec2 strayTo; // where the pointer goes after 0.1 s
        glm::vec2 endAt;   // and where it is from 0.3 s
        int expected;
    };
    const Case cases[] = {
        {0.6f, 10, true, {0, 0}, {0, 0}, 1},    {0.6f, 10, true, {10, 0}, {10, 0}, 1}, // exactly the allowed distance
        {0.6f, 10, true, {11, 0}, {0, 0}, 0},   // strayed, even though it came back
        {0.5f, 50, false, {80, 0}, {30, 0}, 1}, // only the place when the time is up counts
        {0.5f, 50, false, {0, 0}, {0, 60}, 0},
    };
    // Far below the time a case holds the pointer down, so its release comes too late for a tap.
    tap->maxDuration = 0.2f;
    for (const Case& c : cases) {
        // Names the case in a failure by its numbers: 0.6 s and a stray of 11 give 611.
        SCOPED_TRACE(c.duration * 1000 + c.strayTo.x);
        longPresses = taps = 0;
        longPress->duration = c.duration;
        longPress->allowedMovement = c.allowed;
        longPress->cancelOnMove = c.cancelOnMove;
        input.PointerDown(0, at);
        Hold(0.1);
        input.PointerMove(0, at + c.strayTo);
        Hold(0.2);
        input.PointerMove(0, at + c.endAt);
        // Stops two frames early: for 0.6 s the holds so far are 3, 6 and 7 frames, 16 of the 18
        // needed, and the next Hold supplies the last two.
        Hold(c.duration - 0.3 - 2.0 / 30);
        EXPECT_EQ(longPresses, 0) << "not before its time";
        Hold(2.0 / 30);
        EXPECT_EQ(longPresses, c.expected);
        Hold(0.5);
        EXPECT_EQ(longPresses, c.expected) << "once per press";
        input.PointerUp(0, at + c.endAt);
        EXPECT_EQ(taps, 0) << "a long press is no tap, and a held press is no tap either";
        input.PointerMove(0, {0, 0});
    }
}

TEST_F(GestureTest, TapWithinItsDistanceAndTime) {
    tap->maxDuration = 0.2f;
    input.PointerDown(0, at);
    Hold(0.1);
    input.PointerUp(0, at + glm::vec2(5, 0));
    EXPECT_EQ(taps, 1);

    input.PointerDown(0, at);
    Hold(0.3);
    input.PointerUp(0, at);
    EXPECT_EQ(taps, 1) << "too slow";

    input.PointerDown(0, at);
    // No frame passes, so the 12 units alone rule the tap out.
    input.PointerUp(0, at + glm::vec2(0, 12));
    EXPECT_EQ(taps, 1) << "too far";

    input.PointerDown(0, at);
    input.PointerCancel(0);
    EXPECT_EQ(taps, 1) << "a pointer that went away taps nothing";
}

TEST_F(GestureTest, DragEndsOrIsCancelled) {
    DragGesture& drag = longPress->GetObject().AddComponent<DragGesture>();
    std::vector<std::string> heard;
    drag.onDragStart.AddListener([&](glm::vec2) { heard.push_back("start"); });
    drag.onDrag.AddListener(
        [&](glm::vec2, glm::vec2 delta) { heard.push_back("move " + std::to_string(int(delta.x))); });
    drag.onDragEnd.AddListener([&](glm::vec2) { heard.push_back("end"); });
    drag.onDragCancel.AddListener([&](glm::vec2) { heard.push_back("cancel"); });

    input.PointerDown(0, at);
    input.PointerMove(0, at + glm::vec2(30, 0));
    input.PointerMove(0, at + glm::vec2(50, 0));
    input.PointerUp(0, at + glm::vec2(50, 0));
    // The move that starts the drag also reports a move of 0, and its own 30 units are in no
    // delta; the next goes from 30 to 50.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "move 0", "move 20", "end"}));

    heard.clear();
    input.PointerDown(1, at);
    input.PointerMove(1, at + glm::vec2(30, 0));
    input.PointerCancel(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "move 0", "cancel"}));

    heard.clear();
    input.PointerDown(0, at);
    input.PointerMove(0, at + glm::vec2(30, 0));
    // After Cancel the drag is finished although the pointer is still down: the move and release
    // below must add neither a move nor an end.
    drag.Cancel();
    input.PointerMove(0, at + glm::vec2(60, 0));
    input.PointerUp(0, at + glm::vec2(60, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "move 0", "cancel"}));
}

TEST_F(GestureTest, ListenersHearWhatTheyWereGivenUntilStoppedOrTheirOwnerGoes) {
    DragGesture& drag = longPress->GetObject().AddComponent<DragGesture>();
    Hearer& hearer = world.CreateObject("Hearer").AddComponent<Hearer>();
    hearer.listeners.Listen(hearer, tap, &drag,
                            {.tap = &Hearer::Tap, .dragStart = &Hearer::Begin, .drag = &Hearer::Move});
    input.PointerDown(0, at);
    input.PointerUp(0, at);
    // This press moves 30 units, past the tap distance, so a second tap is not expected among the
    // entries.
    input.PointerDown(0, at);
    input.PointerMove(0, at + glm::vec2(30, 0));
    input.PointerUp(0, at + glm::vec2(30, 0));
    EXPECT_EQ(hearer.heard, (std::vector<std::string>{"tap", "start 990", "move 990"})) << "no end was given";

    hearer.heard.clear();
    // dragEnd is given but the drag gesture is null, so there is nothing to hear an end from; an
    // empty list also shows that the earlier drag listeners are gone.
    hearer.listeners.Listen(hearer, tap, nullptr, {.tap = &Hearer::Tap, .dragEnd = &Hearer::End});
    input.PointerDown(0, at);
    input.PointerMove(0, at + glm::vec2(30, 0));
    input.PointerUp(0, at + glm::vec2(30, 0));
    EXPECT_TRUE(hearer.heard.empty()) << "listening again drops the listeners before";

    hearer.listeners.Listen(hearer, tap, &drag, {.tap = &Hearer::Tap});
    hearer.listeners.Stop();
    input.PointerDown(0, at);
    input.PointerUp(0, at);
    EXPECT_TRUE(hearer.heard.empty());

    hearer.listeners.Listen(hearer, tap, &drag, {.tap = &Hearer::Tap});
    // From here on hearer must not be touched, so the check below reads the fixture's own counter.
    world.Destroy(hearer.GetObject());
    world.RunFrame();
    input.PointerDown(0, at);
    input.PointerUp(0, at);
    // The three are the quick presses without a move: before the first check, after Stop, and
    // after the hearer is gone.
    EXPECT_EQ(taps, 3) << "the gesture taps on, and the listener left behind calls nobody";
}

} // namespace
} // namespace zorvan
