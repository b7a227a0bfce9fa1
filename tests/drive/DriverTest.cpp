/*
 * Plays short drive scripts against a canvas of tappable rectangles and checks which of them were
 * pressed and how a failure reads. SetUp places Start on the left, and Cover exactly over Hidden
 * on the right, so a tap can either reach its target or be blocked. Play parses a script and runs
 * it through a Driver on the fixture's host, so clicks and captions left by one script are still
 * there for the next in the same test. A failure begins with the script's name and the line of the
 * step.
 */
#include "Driver.h"

#include "core/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/ShowsText.h"
#include "engine/host/Host.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// A plain tappable rectangle with a caption: enough of a button for the driver to find, read and press.
class Pad : public Graphic, public PointerClickHandler, public ShowsText {
public:
    std::string caption;
    int clicks = 0;
    void Draw(const CanvasDraw&) override {}
    void OnPointerClick(PointerEvent&) override {
        ++clicks;
        // The changed caption gives scripts a visible effect of the press to expect or wait for.
        if (caption == "Start") {
            caption = "Started";
        }
    }
    std::string DisplayedText() const override { return caption; }
};

struct DriverTest : ::testing::Test {
    std::unique_ptr<Host> host = Host::Create({.nullRenderer = true, .manualClock = true});
    // Both pads belong to objects in the host's world, so these pointers hold as long as the host
    // and those objects do.
    Pad* start = nullptr;
    Pad* cover = nullptr;

    void SetUp() override {
        ASSERT_TRUE(host);
        // The count is shared by the whole process, and the driver fails a step when an error is
        // logged, so each test starts from zero.
        Log::ResetErrorCount();
        Object& root = host->GetWorld().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        // Pads are 200 wide: Start spans -500 to -300 and the other two 300 to 500, so Start is
        // clear of them.
        start = &AddPad(root, "Start", {-400, 0});
        AddPad(root, "Hidden", {400, 0});
        // Added after Hidden at the same place, so it lies on top and takes the hits there.
        cover = &AddPad(root, "Cover", {400, 0});
    }

    Pad& AddPad(Object& parent, const std::string& name, glm::vec2 at) {
        Object& object = parent.CreateChild(name);
        Pad& pad = object.AddComponent<Pad>();
        pad.caption = name;
        pad.Rect().SetSizeDelta({200, 96});
        pad.Rect().SetAnchoredPosition(at);
        return pad;
    }

    bool Play(const std::string& script, Driver& driver) {
        std::vector<std::string> errors;
        auto steps = ParseDriveScript(script, "journey.txt", errors);
        // Only malformed text, such as an unclosed quote, is meant to show up here; an unknown
        // verb like "fly" parses and fails when it is played.
        EXPECT_TRUE(errors.empty());
        return driver.Play(steps, "journey.txt");
    }
};

TEST_F(DriverTest, TapsByLabelAndPathThroughHitTestingAndWaits) {
    Driver driver(*host, {});
    // The first tap turns the caption into "Started", so the second has to find the pad by its
    // path.
    EXPECT_TRUE(Play("tap \"Start\"\nexpect text \"Started\"\ntap /Canvas/Start\n", driver)) << driver.Failure();
    EXPECT_EQ(start->clicks, 2);
    double before = host->GetWorld().time.time;
    // The clock is manual: the wait has to move the world's time by one second itself.
    EXPECT_TRUE(Play("wait seconds 1", driver));
    EXPECT_NEAR(host->GetWorld().time.time - before, 1.0, 1e-6);
}

TEST_F(DriverTest, ARepeatedLabelIsTappedWhereItIsInSightNotUnderAPopup) {
    Object& root = *host->GetWorld().FindByPath("/Canvas");
    Pad& seen = AddPad(root, "Seen", {0, 200});
    Pad& under = AddPad(root, "Under", {400, 200});
    // Popup comes last and hides Under, leaving Seen as the one copy of the label that can be
    // reached.
    Pad& popup = AddPad(root, "Popup", {400, 200});
    seen.caption = under.caption = "受取";
    Driver driver(*host, {});
    EXPECT_TRUE(Play("tap \"受取\"", driver)) << driver.Failure();
    EXPECT_EQ(seen.clicks, 1);
    EXPECT_EQ(under.clicks + popup.clicks, 0);
    // With every copy covered, the failure names one and what covers it.
    seen.GetObject().SetActive(false);
    EXPECT_FALSE(Play("tap \"受取\"", driver));
    EXPECT_EQ(driver.Failure(), "journey.txt:1: /Canvas/Under is covered by /Canvas/Popup");
}

TEST_F(DriverTest, APressedFingerStaysDownUntilItIsReleased) {
    Driver driver(*host, {});
    // The click comes with the release, so after half a second of holding the caption is still
    // "Start".
    EXPECT_TRUE(
        Play("press \"Start\"\nwait seconds 0.5\nexpect text \"Start\"\nrelease\nexpect text \"Started\"\n", driver))
        << driver.Failure();
    EXPECT_EQ(start->clicks, 1);
}

TEST_F(DriverTest, FailsWithTheLineOnCoveredTargetsMissingTextsAndUnknownSteps) {
    struct Case {
        std::string script;
        std::string failure;
    } cases[] = {
        {"# a covered label\n\ntap /Canvas/Hidden", "journey.txt:3: /Canvas/Hidden is covered by /Canvas/Cover"},
        {"expect text \"Victory\"", "journey.txt:1: \"Victory\" is not on the screen"},
        {"wait text \"Victory\" 2", "journey.txt:1: waited 2 s for the text \"Victory\" in vain"},
        {"fly away", "journey.txt:1: unknown step 'fly away'"},
        {"wait screen Port", "journey.txt:1: this game has no screens to wait for"},
        {"release", "journey.txt:1: no finger is down"},
        {"press \"Start\"\npress \"Start\"", "journey.txt:2: a finger is already down"},
    };
    for (const Case& c : cases) {
        Driver driver(*host, {});
        EXPECT_FALSE(Play(c.script, driver)) << c.script;
        // The expected text is compared as a prefix, so a failure may go on with further detail.
        EXPECT_EQ(driver.Failure().substr(0, c.failure.size()), c.failure);
    }
    // A tap on a covered target must not land on what covers it.
    EXPECT_EQ(cover->clicks, 0);
}

TEST_F(DriverTest, RoadsEndOnChainsOfTestsJoinedByAndOrOrAndLookedForInAnObject) {
    struct Case {
        std::string condition;
        std::string failure; // empty: the road ends at once
    } cases[] = {
        {"text \"Start\" or text \"Victory\"", ""},
        {"text \"Victory\" or label \"Cover\"", ""},
        {"text \"Start\" and text \"Victory\" or label \"Hidden\"", ""},
        {"text \"Victory\" or text \"Start\" and not label \"Cover\"", "journey.txt:1: the rules did not reach"},
        {"text \"Start\" or", "journey.txt:1: a condition ends too early"},
        {"text \"Victory\" or sound \"Start\"", "journey.txt:1: no condition 'sound'"},
        {"text \"Start\" nor text \"Victory\"", "journey.txt:1: conditions join with 'and' or 'or', not 'nor'"},
        {"label \"Cover\" in /Canvas/Start or label \"Start\" in /Canvas/Start", ""},
        {"label \"Start\" in /Canvas/Cover or text \"Start\" in /Canvas/Gone",
         "journey.txt:1: the rules did not reach"},
        {"object /Canvas/Start in /Canvas", "journey.txt:1: only a text or a label is looked for 'in' an object"},
    };
    // Text in a condition need not be tappable: in the third row "Victory" is missing and "Hidden"
    // ends the road although it lies under Cover.
    for (const Case& c : cases) {
        Driver driver(*host, {});
        // With no rules between "until" and "end" nothing can change the screen, so the condition
        // either holds or the 0.1 seconds run out.
        bool passed = Play("until " + c.condition + " 0.1\nend", driver);
        EXPECT_EQ(passed, c.failure.empty()) << c.condition << ": " << driver.Failure();
        // For a row that passes, the expected failure is empty and this compares two empty
        // strings; the check above decides such rows.
        EXPECT_EQ(driver.Failure().substr(0, c.failure.size()), c.failure) << c.condition;
    }
}

TEST_F(DriverTest, ARuleWhoseTargetIsCoveredLeavesTheTurnToTheNextThatHolds) {
    Driver driver(*host, {});
    // The first rule's condition holds, since Hidden's label is there, but its tap is blocked.
    // That must neither fail the road nor use up the turn, or Start would not be pressed.
    EXPECT_TRUE(Play("until text \"Started\" 2\n"
                     "when label \"Hidden\" do tap /Canvas/Hidden\n"
                     "when label \"Start\" do tap /Canvas/Start\n"
                     "end",
                     driver))
        << driver.Failure();
    EXPECT_EQ(start->clicks, 1);
    EXPECT_EQ(cover->clicks, 0);
}

TEST_F(DriverTest, LabelsUnderACanvasSwitchedOffAreNotSeen) {
    // A canvas of its own nested in one switched off: the renderer draws neither, so the driver reads neither.
    Object& outer = host->GetWorld().CreateObject("Popup");
    Canvas& off = outer.AddComponent<Canvas>();
    Object& inner = outer.CreateChild("Inner");
    inner.AddComponent<Canvas>();
    AddPad(inner, "Inside", {0, 200});
    Driver driver(*host, {});
    EXPECT_TRUE(Play("expect text \"Inside\"", driver)) << driver.Failure();
    off.SetEnabled(false);
    EXPECT_FALSE(Play("expect text \"Inside\"", driver));
    // The object test fails as well, though the object still exists and is active itself: a canvas
    // switched off further up hides it.
    EXPECT_FALSE(Play("until text \"Inside\" or object /Popup/Inner/Inside 0.1\nend", driver));
}

TEST_F(DriverTest, BlockedInputAndLoggedErrorsFailTheStep) {
    // A tap waits for blocked input to free, and fails when it stays blocked.
    int blockedFrames = 3;
    // The hook answers true three times while counting 3 down to 0, then false on the fourth call,
    // which leaves -1. A negative count therefore proves that the driver asked again until input
    // was free.
    Driver waited(*host, {.inputBlocked = [&](const Object*) { return blockedFrames-- > 0; }});
    EXPECT_TRUE(Play("tap \"Start\"", waited)) << waited.Failure();
    EXPECT_LT(blockedFrames, 0);
    Driver blocked(*host, {.inputBlocked = [](const Object*) { return true; }, .inputWaitSeconds = 0.2});
    EXPECT_FALSE(Play("tap \"Start\"", blocked));
    // 32 is the length of the expected text with its line break; what follows is not compared.
    EXPECT_EQ(blocked.Failure().substr(0, 32), "journey.txt:1: input is blocked\n");

    // Returning nullopt leaves the verb to others. The empty string reports no failure of its own,
    // so what fails the step is the logged error.
    Driver driver(*host, {.extra = [](const DriveStep& step) -> std::optional<std::string> {
        if (step.verb != "break") {
            return std::nullopt;
        }
        Log::Error("something broke");
        return std::string();
    }});
    EXPECT_FALSE(Play("break", driver));
    EXPECT_EQ(driver.Failure(), "journey.txt:1: the game logged an error");
    Log::ResetErrorCount();
}

TEST(DriveScript, QuotesCommentsAndErrors) {
    std::vector<std::string> errors;
    auto steps =
        ParseDriveScript("tap \"はじめる \\\"1\\\"\"  # comment\n\n  wait seconds 2\ntap \"open", "j.txt", errors);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].words[0].text, "はじめる \"1\"");
    EXPECT_TRUE(steps[0].words[0].quoted);
    EXPECT_EQ(steps[1].line, 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "j.txt:4: a quote is not closed");
}

} // namespace
} // namespace zorvan
