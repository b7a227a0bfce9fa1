/*
 * Runs Monkey's seeded taps against one large target that logs an error at each press, and checks
 * which errors a run lets pass and when it gives up because nothing takes taps. The sink set in
 * SetUp gathers logged errors in `logged`, and the newErrors hook hands them to the monkey. Click
 * counts then show whether the run went on after an error or stopped at it.
 */
#include "Monkey.h"

#include "Driver.h"
#include "core/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/host/Host.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// A button whose press logs what it is given, as a screen that cannot be shown does.
class Failing : public Graphic, public PointerClickHandler {
public:
    std::string error;
    int clicks = 0;
    void Draw(const CanvasDraw&) override {}
    void OnPointerClick(PointerEvent&) override {
        ++clicks;
        Log::Error("{}", error);
    }
};

struct MonkeyTest : ::testing::Test {
    std::unique_ptr<Host> host = Host::Create({.nullRenderer = true, .manualClock = true});
    Failing* button = nullptr;
    std::vector<std::string> logged;

    void SetUp() override {
        ASSERT_TRUE(host);
        Object& root = host->GetWorld().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        button = &root.CreateChild("Button").AddComponent<Failing>();
        button->Rect().SetSizeDelta({2000, 2000});
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                logged.emplace_back(message);
            }
        });
    }
    void TearDown() override {
        // The sink captures the fixture, so it has to go before the fixture does.
        Log::SetSink({});
        Log::ResetErrorCount();
    }

    Monkey::Hooks Hooks() {
        // The exchange hands the errors over and leaves the list empty, so each is reported once.
        return {.newErrors = [this] { return std::exchange(logged, {}); }};
    }
};

TEST_F(MonkeyTest, LetsOnlyScreensThatDoNotExistPass) {
    struct Case {
        std::string error;
        bool passes;
    } cases[] = {
        {"[BlankScene] the screen ShopDetail has no scene to load ('Shop')", true},
        {"[SceneBase] the screen EventOperation cannot be shown: its template 'Screens/WorldMap/EventOperation' could "
         "not be loaded: Parcel not found. screens/worldmap/eventoperation",
         true},
        // A screen whose package exists but fails, and any other error, are faults.
        {"[SceneBase] the screen Port cannot be shown: its template 'Screens/Port/Port' could not be loaded: the "
         "download was cut",
         false},
        {"[Title] the popup's pictures did not load: timed out", false},
    };
    for (const Case& c : cases) {
        button->error = c.error;
        // The button is shared by the cases, so its count starts afresh to be compared with this
        // run alone.
        button->clicks = 0;
        Driver driver(*host, {});
        Monkey monkey(driver, *host, Hooks());
        bool ran = monkey.Run({.steps = 60, .seed = 3});
        EXPECT_EQ(ran, c.passes) << c.error;
        // Without a press no error is logged, and a passing case would prove nothing.
        ASSERT_GT(button->clicks, 0);
        if (c.passes) {
            // Each tolerated error is listed, one for each press.
            EXPECT_EQ(monkey.Passed().size(), static_cast<size_t>(button->clicks));
        } else {
            EXPECT_NE(monkey.Failure().find("the game logged: " + c.error), std::string::npos) << monkey.Failure();
            // An error that is a fault stops the run at the first press.
            EXPECT_EQ(button->clicks, 1);
        }
    }
}

TEST_F(MonkeyTest, FailsWhenNothingTakesTapsAndNothingIsInFlight) {
    button->GetObject().SetActive(false);
    bool loading = true;
    Driver driver(*host, {});
    Monkey::Hooks hooks = Hooks();
    // Captured by reference, so setting `loading` to false later reaches the same monkey.
    hooks.busy = [&] { return loading; };
    Monkey monkey(driver, *host, hooks);
    EXPECT_TRUE(monkey.Run({.steps = 30, .seed = 1, .blockedSeconds = 0.5})) << "a screen change is under way";
    loading = false;
    // The same half second without a target now fails, as the busy hook no longer explains the
    // wait.
    EXPECT_FALSE(monkey.Run({.steps = 300, .seed = 1, .blockedSeconds = 0.5}));
    EXPECT_NE(monkey.Failure().find("nothing has taken taps for 0 s with nothing in flight"), std::string::npos)
        << monkey.Failure();
}

} // namespace
} // namespace zorvan
