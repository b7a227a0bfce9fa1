#pragma once

#include "DriveScript.h"

#include <glm/glm.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class Host;
class Object;

/// Plays a journey against a running host, as a player would: taps and drags go in as window events and through
/// the real hit testing, keys and text as keystrokes, and waits run frames on the host's clock. A step fails with
/// its line; so does any error the game logs meanwhile.
///
///   tap PATH | tap "label" | tap x,y   press and release on it once input is free; fails when something covers it
///   drag FROM TO                  FROM and TO are paths, "labels" or x,y in canvas units from the centre
///   key NAME                      Escape, Enter, Backspace, Tab, Left, Right, Up, Down
///   type "text"                   text as the keyboard or input method commits it
///   wait seconds N                runs N seconds of frames
///   wait text "..." [SECONDS]     until a visible label shows it (60 s at most unless given)
///   wait screen NAME [SECONDS]    until the game reports that screen
///   expect text "..."             fails unless a visible label shows it now
///   expect layout                 fails on every fault of the layout now, one a line (see `CheckLayout`): a label
///                                 or what takes taps covered by something drawn after it, text past its rect, cut
///                                 short, clipped or shown as a box for want of a glyph, what takes taps partly off
///                                 the screen
///   tap PATH until text "..." N   taps up to N times, each time waiting up to 8 s for the text to show
///   expect error "..." [SECONDS] the step before it makes the game log this error (within 10 s unless given);
///                                 that error then does not fail the journey
///   measure start | measure NAME  prints the CPU seconds (of the process and of the game's thread), the wall
///                                 seconds and the frames since `measure start`
///   measure NAME beyond BASE      also the process's CPU seconds beyond what it spent in as long a stretch of the
///                                 earlier measurement BASE (at BASE's CPU seconds per wall second)
///   shot FILE.png                 saves the frame
///   dump                          prints the visible labels and the objects that take taps
/// Steps the game adds (`restart`, steering the server) are handed to `Hooks::extra`. The client's window is the
/// driver's `--size WxH` (1280x720 unless given), headless or shown.
///
///   until CONDITION [SECONDS]     plays the rules up to `end` until the condition holds (600 real seconds at most):
///   when CONDITION do STEP        each turn the first rule whose condition holds plays its step, as a player who
///   end                           reacts to what the screen shows; a step that fails is tried again later
/// A condition is `screen NAME`, `text "..."` (a visible label holds it), `label "..."` (a visible label reads just
/// that) or `object PATH` (active on the screen),
/// each may follow `not`, and several join with `and`.
class Driver {
public:
    struct Hooks {
        /// The name of the screen the game shows, when it has screens.
        std::function<std::optional<std::string>()> currentScreen;
        /// Whether the game refuses input right now (a call in flight, a screen change): a tap on `target`, or any
        /// input when it is null.
        std::function<bool(const Object* target)> inputBlocked;
        /// Real seconds a tap or a drag waits for blocked input to free before it fails.
        double inputWaitSeconds = 60;
        /// The errors the game logged since the last call, oldest first.
        std::function<std::vector<std::string>()> newErrors;
        /// Runs a step the driver does not know: "" when done, an error, or nothing when the verb is unknown too.
        std::function<std::optional<std::string>(const DriveStep&)> extra;
    };

    Driver(Host& host, Hooks hooks);

    /// Plays every step; false at the first failure, whose text `Failure()` gives ("file:line: ...").
    bool Play(const std::vector<DriveStep>& steps, const std::string& file);
    const std::string& Failure() const { return failure; }
    /// Errors the game logs are printed instead of failing the journey: for runs in which the server is told to
    /// misbehave, where the game may rightly log what went wrong.
    void TolerateErrors(bool tolerate) { toleratesErrors = tolerate; }

    /// Texts of the labels a player can see now, top of the screen first; with `within`, those under it alone.
    std::vector<std::string> VisibleTexts(const Object* within = nullptr);
    /// One line per visible label and per object that takes taps.
    std::string Dump();

    /// Runs one frame; false when the game ended.
    bool Frame();

    /// The objects that a tap would reach now.
    std::vector<Object*> Tappables();
    /// Where a player would touch the object, in drawable pixels; false when it has no place on a canvas.
    bool ScreenPoint(Object& object, float& x, float& y);
    /// A press and release at a point in drawable pixels, a frame each.
    void TapAt(float x, float y);
    /// A finger's drag between two points in drawable pixels, over a third of a second.
    void DragBetween(float x0, float y0, float x1, float y1);
    /// A key press and release (an SDL key code), a frame each.
    void PressKey(int key);
    /// The one finger that `press` puts down and `release` lifts: down at a point in drawable pixels (a frame),
    /// an error while it is down already.
    std::optional<std::string> PressAt(glm::vec2 at);
    /// Slides the finger that is down to a point, in one motion event.
    void SlideFinger(glm::vec2 to);
    /// The finger that is down moves to `to` as a finger drags: over ten frames, a motion in each.
    std::optional<std::string> MoveFinger(glm::vec2 to);
    /// Where the finger rests, while it is down.
    std::optional<glm::vec2> Finger() const { return pressed; }
    /// Runs frames until `done` holds; an error naming `what` once `seconds` have passed on both the game's clock
    /// and the wall clock.
    std::optional<std::string> WaitFor(const std::function<bool()>& done, double seconds, const std::string& what);

private:
    std::optional<std::string> Run(const DriveStep& step);
    /// Plays the rules of an `until` block (DriveRules.cpp).
    std::optional<std::string> PlayRules(const DriveStep& until, const std::vector<DriveStep>& rules);
    /// Whether a condition holds now; `error` tells a condition that cannot be read.
    bool Holds(const std::vector<DriveStep::Word>& condition, std::string& error);
    std::optional<std::string> Tap(const DriveStep::Word& target);
    std::optional<std::string> Drag(const DriveStep::Word& from, const DriveStep::Word& to);
    /// A drag from `from` in the direction `degrees` (counter-clockwise from rightward) over a third of the screen.
    std::optional<std::string> DragAngle(const DriveStep::Word& from, float degrees);
    /// A finger put down on a target and kept there until `Release`, as a player holds a button.
    std::optional<std::string> Press(const DriveStep::Word& target);
    /// The finger that is down moves to a target over ten frames, dragging what it holds.
    std::optional<std::string> Slide(const DriveStep::Word& to);
    std::optional<std::string> Release();
    std::optional<std::string> TapUntilText(const DriveStep::Word& target, const std::string& wanted, int times);
    std::optional<std::string> Measure(const std::string& name, const std::string& base = {});
    /// Runs frames while input is blocked; an error when it stays blocked for long.
    std::optional<std::string> WaitForInput(const Object* target);
    /// The object a word names, or an error.
    Object* Find(const DriveStep::Word& word, std::string& error);
    /// Whether a tap that hits `hit` lands on the object, or (for a label) on the button that holds it.
    static bool Reaches(const Object& object, Object* hit, bool throughHandler);
    bool ScreenPoint(const DriveStep::Word& word, float& x, float& y, std::string& error);
    /// "x,y" in canvas units from the centre.
    static bool IsPoint(const DriveStep::Word& word);
    void Mouse(unsigned type, float x, float y);

    Host& host;
    Hooks hooks;
    std::string failure;
    bool toleratesErrors = false;
    /// Where `measure start` began: CPU seconds of this process, the wall clock and the frame count.
    struct MeasureStart {
        double cpu = 0;
        double mainCpu = 0;
        std::chrono::steady_clock::time_point wall;
        long long frames = 0;
    };
    std::optional<MeasureStart> measureStart;
    /// The process's CPU seconds per wall second of each measurement taken, by name.
    std::map<std::string, double> cpuPerSecond;
    /// Where the finger of `press` rests, in drawable pixels.
    std::optional<glm::vec2> pressed;
};

} // namespace zorvan
