/*
 * Plays a journey against the running game: it injects SDL events, steps frames and reads the
 * labels and objects on the screen. Play walks the steps and hands each to Run, or a whole `until`
 * block to PlayRules, and stops at the first one that returns a message; an empty optional means
 * success. Words become pixels through Find and ScreenPoint, Mouse turns pixels into events, and
 * Frame lets the game act on them. Two pieces of state outlive a step: the finger in `pressed`,
 * which `slide` and `release` need, and the start and rates that `measure` compares with.
 */
#include "Driver.h"

#include "LayoutCheck.h"
#include "core/Log.h"
#include "core/Utf8.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/ShowsText.h"
#include "engine/host/Host.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

namespace zorvan {
namespace {

constexpr double defaultWaitSeconds = 60;

// A label with the pixel of its centre, kept together so that VisibleTexts can sort the labels by
// height.
struct Seen {
    Object* object;
    std::string text;
    glm::vec2 screen;
};

// Names are matched exactly, case included; "Back" and "Escape" send the same key.
std::optional<SDL_Keycode> KeyNamed(const std::string& name) {
    static const std::map<std::string, SDL_Keycode> keys = {
        {"Escape", SDLK_ESCAPE}, {"Back", SDLK_ESCAPE},   {"Enter", SDLK_RETURN}, {"Backspace", SDLK_BACKSPACE},
        {"Tab", SDLK_TAB},       {"Left", SDLK_LEFT},     {"Right", SDLK_RIGHT},  {"Up", SDLK_UP},
        {"Down", SDLK_DOWN},     {"Delete", SDLK_DELETE}, {"Space", SDLK_SPACE},  {"Home", SDLK_HOME},
        {"End", SDLK_END}};
    auto it = keys.find(name);
    return it == keys.end() ? std::nullopt : std::optional(it->second);
}

// The whole text has to be a number of zero or more: "2.5" passes, while "10s", "-1" and an empty
// text are refused.
bool ParseSeconds(const std::string& text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

/// CPU seconds spent, user and system together, by this process (`RUSAGE_SELF`) or by the calling thread, which is
/// the game's main thread (`RUSAGE_THREAD`).
double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// An object counts as within itself. A null `node` or a null `ancestor` gives false, since the
// loop ends before it compares a null.
bool IsWithin(const Object* node, const Object* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

Driver::Driver(Host& host, Hooks hooks) : host(host), hooks(std::move(hooks)) {}

bool Driver::Frame() {
    // Downloads, calls and decoders run on threads in real time; a manual clock in a fast build would pass the
    // seconds a journey waits before they have had a chance to answer, so a frame takes at least a little real time.
    constexpr auto shortestFrame = std::chrono::milliseconds(2);
    auto start = std::chrono::steady_clock::now();
    bool running = host.Step();
    // This only sets a lower bound: a step that took longer than the shortest frame goes on
    // without sleeping.
    std::this_thread::sleep_until(start + shortestFrame);
    return running;
}

// Returns false at the first step that fails, with file, line and reason in `failure`. The error
// count is cleared first, so only what the game logs from here on can fail a step.
bool Driver::Play(const std::vector<DriveStep>& steps, const std::string& file) {
    Log::ResetErrorCount();
    auto expectsError = [](const DriveStep& step) {
        return step.verb == "expect" && !step.words.empty() && step.words[0].text == "error";
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const DriveStep& step = steps[i];
        Log::Info("[Drive] {}:{}: {}", file, step.line, step.source);
        std::optional<std::string> error;
        if (step.verb == "until") {
            size_t end = i + 1;
            // The first `end` closes the block, so blocks do not nest.
            while (end < steps.size() && steps[end].verb != "end") {
                ++end;
            }
            if (end == steps.size()) {
                error = "an 'until' without its 'end'";
            } else {
                error = PlayRules(step, std::vector<DriveStep>(steps.begin() + static_cast<long>(i) + 1,
                                                               steps.begin() + static_cast<long>(end)));
                // The loop's own increment then moves past `end`: with `until` at index 4 and
                // `end` at 7, the rules are steps 5 and 6 and the next step played is 8. `step`
                // still refers to the `until`, so a failure names that line.
                i = end;
            }
        } else {
            error = Run(step);
        }
        // An error that the next step expects is that step's to judge.
        bool judgedNext = i + 1 < steps.size() && expectsError(steps[i + 1]);
        if (!error && Log::ErrorCount() > 0 && toleratesErrors && hooks.newErrors) {
            for (const std::string& logged : hooks.newErrors()) {
                fmt::print("logged: {}\n", logged);
            }
            std::fflush(stdout);
            Log::ResetErrorCount();
        }
        if (!error && Log::ErrorCount() > 0 && !judgedNext) {
            error = "the game logged an error";
        }
        if (error) {
            failure = file + ":" + std::to_string(step.line) + ": " + *error;
            return false;
        }
    }
    return true;
}

// Tries the built-in forms by verb and number of words, then offers the step to `hooks.extra`. A
// form that does not fit falls through, so verbs can be shared: `press ship NAME` has two words,
// misses the one-word `press` here and reaches the hook. A new form here takes precedence over one
// of the same shape in the hook.
std::optional<std::string> Driver::Run(const DriveStep& step) {
    const auto& words = step.words;
    // A missing word reads as an empty string, so the forms can compare words without checking the
    // count each time.
    auto word = [&](size_t i) { return i < words.size() ? words[i].text : std::string(); };
    if (step.verb == "tap" && words.size() == 1) {
        return Tap(words[0]);
    }
    if (step.verb == "tap" && words.size() == 2 && word(1) == "twice") {
        // A quick double tap: the second follows in the next frame, whether or not the first blocked input.
        std::string error;
        float x = 0, y = 0;
        if (auto failed = Tap(words[0])) {
            return failed;
        }
        // The target is looked up again because the first tap may have moved it. If it is gone by
        // now, the step fails. Unlike the first, this tap neither waits for input nor checks what
        // covers the target.
        if (!ScreenPoint(words[0], x, y, error)) {
            return error;
        }
        TapAt(x, y);
        return std::nullopt;
    }
    if (step.verb == "tap" && (words.size() == 3 || words.size() == 4) && word(1) == "then") {
        // An impatient player: the second tap follows the first after N frames, whether or not input is free.
        int frames = 1;
        if (words.size() == 4) {
            const std::string count = word(3);
            auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), frames);
            if (error != std::errc() || end != count.data() + count.size() || frames < 1) {
                return "'" + count + "' is not a number of frames";
            }
        }
        if (auto failed = Tap(words[0])) {
            return failed;
        }
        // The first tap has already played the frame of its release, so only N - 1 frames are
        // added. With N = 3 two frames pass here and the second press falls in the third; with N =
        // 1 it comes in the very next frame.
        for (int i = 1; i < frames; ++i) {
            if (!Frame()) {
                return std::string("the game ended");
            }
        }
        std::string error;
        float x = 0, y = 0;
        if (!ScreenPoint(words[2], x, y, error)) {
            return error;
        }
        TapAt(x, y);
        return std::nullopt;
    }
    if (step.verb == "tap" && words.size() == 5 && word(1) == "until" && word(2) == "text") {
        const std::string count = word(4);
        int times = 0;
        auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), times);
        if (error != std::errc() || end != count.data() + count.size() || times < 1) {
            return "'" + count + "' is not a number of taps";
        }
        return TapUntilText(words[0], word(3), times);
    }
    if (step.verb == "expect" && (words.size() == 2 || words.size() == 3) && word(0) == "error") {
        double seconds = 10;
        if (words.size() == 3 && !ParseSeconds(word(2), seconds)) {
            return "'" + word(2) + "' is not a number of seconds";
        }
        if (!hooks.newErrors) {
            return "this game does not tell its errors";
        }
        std::string wanted = word(1);
        bool seen = false;
        // `seen` stays true once a match was found, so the answer does not depend on the same
        // error being handed out again at the next poll.
        auto logged = [&] {
            for (const std::string& error : hooks.newErrors()) {
                seen = seen || error.find(wanted) != std::string::npos;
            }
            return seen;
        };
        if (auto error = WaitFor(logged, seconds, "the error \"" + wanted + "\"")) {
            return error;
        }
        // The awaited error has raised the count, and Play would fail this very step for it if the
        // count were left standing.
        Log::ResetErrorCount();
        return std::nullopt;
    }
    if (step.verb == "measure" && words.size() == 1) {
        return Measure(word(0));
    }
    if (step.verb == "measure" && words.size() == 3 && word(1) == "beyond") {
        return Measure(word(0), word(2));
    }
    if (step.verb == "drag" && words.size() == 2) {
        return Drag(words[0], words[1]);
    }
    if (step.verb == "drag" && words.size() == 3 && word(1) == "angle") {
        double degrees = 0;
        std::string angle = word(2);
        // ParseSeconds refuses negative numbers, so the sign is taken off first and put back
        // afterwards: "-45" is read as 45 and passed on as -45.
        bool negative = !angle.empty() && angle[0] == '-';
        if (!ParseSeconds(negative ? angle.substr(1) : angle, degrees)) {
            return "the angle " + angle + " is no number";
        }
        return DragAngle(words[0], static_cast<float>(negative ? -degrees : degrees));
    }
    if (step.verb == "press" && words.size() == 1) {
        return Press(words[0]);
    }
    if (step.verb == "release" && words.empty()) {
        return Release();
    }
    if (step.verb == "slide" && words.size() == 1) {
        return Slide(words[0]);
    }
    if (step.verb == "key" && words.size() == 1) {
        auto key = KeyNamed(word(0));
        if (!key) {
            return "no key named " + word(0);
        }
        PressKey(*key);
        return std::nullopt;
    }
    if (step.verb == "type" && words.size() == 1) {
        // Text events carry at most 31 bytes; longer text goes in pieces cut between characters.
        std::string rest = word(0);
        while (!rest.empty()) {
            size_t take = std::min<size_t>(rest.size(), 28);
            // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back until
            // the next piece begins with a first byte. In a text of three-byte characters, byte 28
            // is the middle of the tenth, so the piece shrinks to 27 bytes, nine whole characters.
            while (take < rest.size() && (static_cast<unsigned char>(rest[take]) & 0xC0) == 0x80) {
                --take;
            }
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            rest.copy(event.text.text, take);
            host.Inject(event);
            rest.erase(0, take);
        }
        // All pieces are injected before this one frame, so a long text does not take more frames
        // than a short one.
        Frame();
        return std::nullopt;
    }
    if (step.verb == "wait" && words.size() >= 2) {
        double seconds = defaultWaitSeconds;
        if (word(0) == "seconds") {
            if (!ParseSeconds(word(1), seconds)) {
                return "'" + word(1) + "' is not a number of seconds";
            }
            // This wait is counted in frames, not read from a clock: 0.5 seconds at a target rate
            // of 30 are 15 frames, however long they take in real time.
            int frames = static_cast<int>(std::lround(seconds * host.GetWorld().time.targetFrameRate));
            for (int i = 0; i < frames; ++i) {
                if (!Frame()) {
                    return "the game ended";
                }
            }
            return std::nullopt;
        }
        // The limit is checked before the kind of wait is known, so a three-word `wait` that is
        // meant for the hook also needs a number as its last word. Longer forms, such as `wait
        // ship NAME at X,Z`, pass by.
        if (words.size() == 3 && !ParseSeconds(word(2), seconds)) {
            return "'" + word(2) + "' is not a number of seconds";
        }
        std::string wanted = word(1);
        if (word(0) == "text") {
            return WaitFor(
                [&] {
                    auto texts = VisibleTexts();
                    return std::any_of(texts.begin(), texts.end(),
                                       [&](const std::string& t) { return t.find(wanted) != std::string::npos; });
                },
                seconds, "the text \"" + wanted + "\"");
        }
        if (word(0) == "screen") {
            if (!hooks.currentScreen) {
                return "this game has no screens to wait for";
            }
            return WaitFor([&] { return hooks.currentScreen() == wanted; }, seconds, "the screen " + wanted);
        }
    }
    if (step.verb == "expect" && words.size() == 2 && word(0) == "text") {
        auto texts = VisibleTexts();
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const std::string& t) { return t.find(word(1)) != std::string::npos; })) {
            return "\"" + word(1) + "\" is not on the screen\n" + Dump();
        }
        return std::nullopt;
    }
    if (step.verb == "expect" && words.size() == 1 && word(0) == "layout") {
        auto start = std::chrono::steady_clock::now();
        std::vector<std::string> faults = CheckLayout(host.GetWorld(), host.ScreenSize());
        Log::Info("[Drive] layout read in {:.1f} ms: {} faults",
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                  faults.size());
        if (faults.empty()) {
            return std::nullopt;
        }
        std::string text;
        for (const std::string& fault : faults) {
            text += (text.empty() ? "" : "\n") + std::string("expect layout: ") + fault;
        }
        return text;
    }
    if (step.verb == "expect" && words.size() == 2 && word(0) == "input") {
        if (word(1) != "blocked" && word(1) != "free") {
            return "input is blocked or free, not " + word(1);
        }
        // Null asks about input in general rather than about one target. A game without the hook
        // counts as free.
        bool blocked = hooks.inputBlocked && hooks.inputBlocked(nullptr);
        if (blocked != (word(1) == "blocked")) {
            return std::string("input is ") + (blocked ? "blocked" : "free");
        }
        return std::nullopt;
    }
    if (step.verb == "shot" && words.size() == 1) {
        bool written = false;
        // The callback sets a local variable, and only the one frame below is played for it. A
        // picture that has not been reported as written by then counts as a failure.
        host.RequestScreenshot(word(0), [&](bool ok) { written = ok; });
        Frame();
        return written ? std::nullopt : std::optional<std::string>("could not save " + word(0));
    }
    if (step.verb == "dump" && words.empty()) {
        Log::Info("[Drive] screen:\n{}", Dump());
        return std::nullopt;
    }
    // The hook answers in three ways: nothing means the step is not its own, an empty string means
    // done, and other text is an error. Run knows only the last two and tells success by an empty
    // optional, so the empty string is translated.
    if (hooks.extra) {
        if (auto handled = hooks.extra(step)) {
            return handled->empty() ? std::nullopt : handled;
        }
    }
    return "unknown step '" + step.source + "'";
}

// Taps at least once, even if the text already shows, then watches for up to 8 game seconds before
// it taps again. With `times` at 3 that makes 24 seconds of watching at most, besides the taps and
// their waits for input. The text may be a part of a label.
std::optional<std::string> Driver::TapUntilText(const DriveStep::Word& target, const std::string& wanted, int times) {
    auto shown = [&] {
        auto texts = VisibleTexts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(wanted) != std::string::npos; });
    };
    for (int i = 0; i < times; ++i) {
        if (auto error = Tap(target)) {
            return error;
        }
        double until = host.GetWorld().time.unscaledTime + 8;
        while (host.GetWorld().time.unscaledTime < until) {
            if (shown()) {
                return std::nullopt;
            }
            if (!Frame()) {
                return "the game ended while waiting for \"" + wanted + "\"";
            }
        }
    }
    return std::to_string(times) + " taps on " + target.text + " never showed \"" + wanted + "\"\n" + Dump();
}

// `start` is a reserved name that sets the point the other measures count from. That point stays
// until the next `measure start`, so several measures may share it, each covering the whole
// stretch since then. It has to be called on the game's main thread, as the thread's CPU time is
// that of the caller.
std::optional<std::string> Driver::Measure(const std::string& name, const std::string& base) {
    const long long frames = host.GetWorld().time.frameCount;
    const auto now = std::chrono::steady_clock::now();
    if (name == "start") {
        measureStart = MeasureStart{CpuSeconds(RUSAGE_SELF), CpuSeconds(RUSAGE_THREAD), now, frames};
        return std::nullopt;
    }
    if (!measureStart) {
        return "'measure " + name + "' needs a 'measure start' before it";
    }
    const double cpu = CpuSeconds(RUSAGE_SELF) - measureStart->cpu;
    const double mainCpu = CpuSeconds(RUSAGE_THREAD) - measureStart->mainCpu;
    const double wall = std::chrono::duration<double>(now - measureStart->wall).count();
    // One "name value unit" a line, as the benchmarks print.
    fmt::print("{0}_cpu {1:.3f} s\n{0}_main_thread_cpu {2:.3f} s\n{0}_wall {3:.3f} s\n{0}_frames {4} frames\n", name,
               cpu, mainCpu, wall, frames - measureStart->frames);
    if (!base.empty()) {
        auto rate = cpuPerSecond.find(base);
        if (rate == cpuPerSecond.end()) {
            return "'measure " + name + " beyond " + base + "' needs a 'measure " + base + "' before it";
        }
        // The base's CPU rate, stretched over this measure's wall time, is taken off. If `idle`
        // spent 2 s of CPU in 10 s, its rate is 0.2; a later measure of 5 s of CPU in 20 s is then
        // 5 - 0.2 * 20 = 1 s beyond idle.
        fmt::print("{}_cpu_beyond_{} {:.3f} s\n", name, base, cpu - rate->second * wall);
    }
    std::fflush(stdout);
    // A rate needs some time to have passed; without it nothing is stored, and an earlier rate of
    // the same name stays.
    if (wall > 0) {
        cpuPerSecond[name] = cpu / wall;
    }
    return std::nullopt;
}

// The condition is tested before the first frame, so something already true costs no frame, and it
// is tested once more after the last frame before the wait gives up.
std::optional<std::string> Driver::WaitFor(const std::function<bool()>& done, double seconds, const std::string& what) {
    const double start = host.GetWorld().time.unscaledTime;
    const double until = start + seconds;
    // Under the manual clock the game's time runs ahead of the wall clock that countdowns and the server follow, so
    // a wait gives up only once both clocks have run its length.
    const auto realUntil = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (host.GetWorld().time.unscaledTime >= until && std::chrono::steady_clock::now() >= realUntil) {
            return "waited " + std::to_string(static_cast<int>(seconds)) + " s for " + what + " in vain\n" + Dump();
        }
        if (!Frame()) {
            return "the game ended while waiting for " + what;
        }
    }
    // The game's own time, so that a journey also shows how long its screens take.
    Log::Info("[Drive] {} after {:.3f} s", what, host.GetWorld().time.unscaledTime - start);
    return std::nullopt;
}

// `target` is what the player means to tap, which the hook may let through while other input is
// refused; null stands for input in general. Without the hook there is nothing to wait for.
std::optional<std::string> Driver::WaitForInput(const Object* target) {
    if (!hooks.inputBlocked) {
        return std::nullopt;
    }
    // Held by reference: the frames below may destroy what is tapped, which then waits as any input does.
    Ref<Object> held(const_cast<Object*>(target));
    // A player waits out a loading screen or a call in flight. Downloads and calls take real time, which the
    // manual clock does not follow, so the limit is on the wall clock.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(hooks.inputWaitSeconds);
    while (hooks.inputBlocked(held.Get())) {
        if (std::chrono::steady_clock::now() >= until) {
            return "input is blocked\n" + Dump();
        }
        if (!Frame()) {
            return "the game ended while input was blocked";
        }
    }
    return std::nullopt;
}

// An unquoted word is an object's path and a quoted one a label, which must match the whole text
// shown, unlike the `text` steps, which accept a part. Null comes back with `error` set. The
// pointer is good for the moment only: look the word up again after a frame has been played.
Object* Driver::Find(const DriveStep::Word& word, std::string& error) {
    if (!word.quoted) {
        Object* object = host.GetWorld().FindByPath(word.text);
        if (!object || !object->ActiveInHierarchy()) {
            error = "no active object at " + word.text;
            return nullptr;
        }
        return object;
    }
    // Where a label repeats, a player taps the copy in sight: one under a popup (a stamp's "受取" beneath a list's
    // "受取") is passed over while another is reached. With none reached, the last one tells what covers it.
    Object* last = nullptr;
    Object* reached = nullptr;
    for (Graphic* graphic : host.GetWorld().FindObjectsOfType<Graphic>()) {
        auto* text = dynamic_cast<ShowsText*>(graphic);
        float x = 0, y = 0;
        if (text && text->DisplayedText() == word.text && ScreenPoint(graphic->GetObject(), x, y)) {
            last = &graphic->GetObject();
            reached = Reaches(*last, host.Events().Raycast({x, y}), true) ? last : reached;
        }
    }
    if (!last) {
        error = "no visible label \"" + word.text + "\"\n" + Dump();
        return nullptr;
    }
    return reached ? reached : last;
}

// Tells whether a tap that lands on `hit` counts as a tap on `object`. The hit may be the object
// or something inside it. With `throughHandler`, it is also enough that the object lies inside
// whatever handles the click, as a label does inside its button. A null `hit` is never a match.
bool Driver::Reaches(const Object& object, Object* hit, bool throughHandler) {
    Object* receiver = FindHandlerObject<PointerClickHandler>(hit);
    return hit && (IsWithin(hit, &object) || (throughHandler && receiver && IsWithin(&object, receiver)));
}

// Gives the pixel at the centre of the object's rectangle, and false if that point cannot be seen:
// fully transparent, on a disabled canvas, clipped away or outside the window. An object whose
// centre is off the screen therefore counts as absent even if its edge shows. `x` and `y` are
// written only on success. Whether the object is active, or covered by another, is left to the
// callers.
bool Driver::ScreenPoint(Object& object, float& x, float& y) {
    Canvas* canvas = Canvas::Of(object);
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!canvas || !rect || CanvasGroup::EffectiveAlpha(object) <= 0) {
        return false;
    }
    // A canvas switched off hides every canvas nested in it, as the renderer and the hit testing see it.
    for (const Object* node = &object; node; node = node->Parent()) {
        if (const Canvas* outer = node->GetComponent<Canvas>(); outer && !outer->Enabled()) {
            return false;
        }
    }
    glm::vec3 centre = object.transform.TransformPoint(glm::vec3(rect->GetRect().Center(), 0));
    if (!ClipRect::Visible(object, centre)) {
        return false;
    }
    glm::vec2 pixel = canvas->CanvasToScreen(glm::vec2(centre));
    glm::ivec2 screen = host.ScreenSize();
    // The window's width and height are already outside: in a window 1600 wide, the last column is
    // 1599.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= static_cast<float>(screen.x) ||
        pixel.y >= static_cast<float>(screen.y)) {
        return false;
    }
    x = pixel.x;
    y = pixel.y;
    return true;
}

// A slash marks an object path, so a path whose name contains a comma is not taken for a point.
bool Driver::IsPoint(const DriveStep::Word& word) {
    return !word.quoted && word.text.find(',') != std::string::npos && word.text.find('/') == std::string::npos;
}

bool Driver::ScreenPoint(const DriveStep::Word& word, float& x, float& y, std::string& error) {
    if (IsPoint(word)) {
        float cx = 0, cy = 0;
        size_t comma = word.text.find(',');
        auto a = std::from_chars(word.text.data(), word.text.data() + comma, cx);
        auto b = std::from_chars(word.text.data() + comma + 1, word.text.data() + word.text.size(), cy);
        if (a.ec != std::errc() || b.ec != std::errc()) {
            error = "'" + word.text + "' is not a point";
            return false;
        }
        // A point is given in canvas units from the middle of the window, with y upwards, while
        // pixels run from the top left with y downwards. If the canvas fits 800 units into a
        // window of 1600 by 1200, the scale is 2 and "100,50" becomes pixel 800 + 200 = 1000
        // across and 600 - 100 = 500 down.
        glm::vec2 size = Canvas::FitSize(host.ScreenSize());
        float scale = static_cast<float>(host.ScreenSize().x) / size.x;
        x = static_cast<float>(host.ScreenSize().x) / 2 + cx * scale;
        y = static_cast<float>(host.ScreenSize().y) / 2 - cy * scale;
        return true;
    }
    Object* object = Find(word, error);
    if (!object) {
        return false;
    }
    if (!ScreenPoint(*object, x, y)) {
        error = object->Path() + " is not on the screen";
        return false;
    }
    return true;
}

// Only queues the event; the caller plays the frame. Positions come in as drawable pixels and are
// divided by the pixel scale, because SDL's mouse events use window points: at a scale of 2, pixel
// 1000 is sent as 500.
void Driver::Mouse(unsigned type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    glm::vec2 points = glm::vec2(x, y) / host.PixelScale();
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
    host.Inject(event);
}

std::optional<std::string> Driver::Tap(const DriveStep::Word& target) {
    std::string error;
    float x = 0, y = 0;
    if (IsPoint(target)) {
        // A point names no object: whatever lies there takes the tap, as where labels repeat.
        if (!ScreenPoint(target, x, y, error)) {
            return error;
        }
        if (auto blocked = WaitForInput(nullptr)) {
            return blocked;
        }
        TapAt(x, y);
        return std::nullopt;
    }
    // What is named may work while other input is refused (an error popup's button during a screen change).
    if (auto blocked = WaitForInput(Find(target, error))) {
        return blocked;
    }
    error.clear();
    Object* object = Find(target, error);
    if (!object || !ScreenPoint(target, x, y, error)) {
        return error;
    }
    // The tap must reach what was named.
    Object* hit = host.Events().Raycast({x, y});
    // A label is usually drawn inside the button that takes the tap, so a quoted target may be
    // reached through its handler. A path is held to the stricter rule: the hit must be that
    // object or lie inside it.
    if (!Reaches(*object, hit, target.quoted)) {
        return object->Path() + " is covered by " + (hit ? hit->Path() : std::string("nothing that takes taps"));
    }
    TapAt(x, y);
    return std::nullopt;
}

// Press and release go into separate frames, so the game sees the button held for one frame. The
// motion comes first, so the pointer is already in place when the button goes down.
void Driver::TapAt(float x, float y) {
    Mouse(SDL_MOUSEMOTION, x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, x, y);
    Frame();
}

void Driver::PressKey(int key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    host.Inject(event);
    Frame();
    event.type = SDL_KEYUP;
    host.Inject(event);
    Frame();
}

// Both ends are located before the finger goes down, so an end that cannot be found fails the step
// without leaving a half-made drag. A target that moves once the drag has begun is not followed.
std::optional<std::string> Driver::Drag(const DriveStep::Word& from, const DriveStep::Word& to) {
    std::string error;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (auto blocked = WaitForInput(nullptr)) {
        return blocked;
    }
    if (!ScreenPoint(from, x0, y0, error) || !ScreenPoint(to, x1, y1, error)) {
        return error;
    }
    DragBetween(x0, y0, x1, y1);
    return std::nullopt;
}

std::optional<std::string> Driver::DragAngle(const DriveStep::Word& from, float degrees) {
    std::string error;
    float x0 = 0, y0 = 0;
    if (auto blocked = WaitForInput(nullptr)) {
        return blocked;
    }
    if (!ScreenPoint(from, x0, y0, error)) {
        return error;
    }
    // A third of the window's height, counter-clockwise from the rightward axis: 90 is straight up the screen.
    float length = static_cast<float>(host.ScreenSize().y) / 3;
    float radians = degrees * 3.14159265f / 180;
    // The sine is subtracted because pixels count downwards. In a window 900 high the length is
    // 300: 90 degrees ends 300 pixels above the start, 0 degrees 300 to its right.
    DragBetween(x0, y0, x0 + std::cos(radians) * length, y0 - std::sin(radians) * length);
    return std::nullopt;
}

// The check for a finger comes before the wait, so a second `press` fails at once instead of after
// a wait for input.
std::optional<std::string> Driver::Press(const DriveStep::Word& target) {
    std::string error;
    float x = 0, y = 0;
    if (pressed) {
        return std::string("a finger is already down");
    }
    if (auto blocked = WaitForInput(nullptr)) {
        return blocked;
    }
    if (!ScreenPoint(target, x, y, error)) {
        return error;
    }
    return PressAt(glm::vec2(x, y));
}

std::optional<std::string> Driver::PressAt(glm::vec2 at) {
    if (pressed) {
        return std::string("a finger is already down");
    }
    Mouse(SDL_MOUSEMOTION, at.x, at.y);
    Mouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    // `pressed` holds the pixel last sent for the finger, and being set is what marks it as down.
    // `slide` starts from that pixel and `release` lifts there.
    pressed = at;
    Frame();
    return std::nullopt;
}

// Moves the finger by one motion event without playing a frame, and does nothing if no finger is
// down. `pressed` moves along, so a release after an unfinished slide lifts where the finger
// really is.
void Driver::SlideFinger(glm::vec2 to) {
    if (pressed) {
        pressed = to;
        Mouse(SDL_MOUSEMOTION, to.x, to.y);
    }
}

// Does not wait for free input as `press` does: the finger is already down, and extra frames here
// would lengthen the hold.
std::optional<std::string> Driver::Slide(const DriveStep::Word& to) {
    if (!pressed) {
        return std::string("no finger is down");
    }
    std::string error;
    float x = 0, y = 0;
    if (!ScreenPoint(to, x, y, error)) {
        return error;
    }
    return MoveFinger(glm::vec2(x, y));
}

std::optional<std::string> Driver::MoveFinger(glm::vec2 to) {
    if (!pressed) {
        return std::string("no finger is down");
    }
    // A copy, because SlideFinger overwrites `pressed` at each step. Measured from the moving
    // point, the steps would grow uneven; from the copy, a slide from 100 to 200 goes 110, 120 and
    // so on up to 200.
    const glm::vec2 from = *pressed;
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        SlideFinger(from + (to - from) * (static_cast<float>(i) / steps));
        if (!Frame()) {
            return std::string("the game ended");
        }
    }
    return std::nullopt;
}

std::optional<std::string> Driver::Release() {
    if (!pressed) {
        return std::string("no finger is down");
    }
    Mouse(SDL_MOUSEBUTTONUP, pressed->x, pressed->y);
    // The finger is cleared after its last position was used for the event, so a new `press` is
    // possible from here on.
    pressed.reset();
    Frame();
    return std::nullopt;
}

// Presses, moves and releases by itself, over twelve frames: one for the press, ten for the motion
// and one for the release. It leaves `pressed` alone, so no finger is held afterwards.
void Driver::DragBetween(float x0, float y0, float x1, float y1) {
    Mouse(SDL_MOUSEMOTION, x0, y0);
    Mouse(SDL_MOUSEBUTTONDOWN, x0, y0);
    Frame();
    // A finger's drag over a third of a second.
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        Mouse(SDL_MOUSEMOTION, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        Frame();
    }
    Mouse(SDL_MOUSEBUTTONUP, x1, y1);
    Frame();
}

// Lists the non-empty labels whose centre is on the screen, from top to bottom; a null `within`
// means the whole world. Nothing is checked for being covered, so a label beneath a popup is
// listed too, while tapping it may still fail.
std::vector<std::string> Driver::VisibleTexts(const Object* within) {
    std::vector<Seen> seen;
    for (Graphic* graphic : host.GetWorld().FindObjectsOfType<Graphic>()) {
        auto* text = dynamic_cast<ShowsText*>(graphic);
        float x = 0, y = 0;
        if (text && graphic->IsActiveAndEnabled() && (!within || IsWithin(&graphic->GetObject(), within)) &&
            ScreenPoint(graphic->GetObject(), x, y)) {
            std::string shown = text->DisplayedText();
            if (!shown.empty()) {
                seen.push_back({&graphic->GetObject(), shown, {x, y}});
            }
        }
    }
    // The stable sort keeps labels of equal height in the order the world returned them.
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.screen.y < b.screen.y; });
    std::vector<std::string> texts;
    for (const Seen& s : seen) {
        texts.push_back(s.text);
    }
    return texts;
}

// Labels first, then the paths that take taps. It is appended to many failure messages, so that a
// failed journey shows what was on the screen instead.
std::string Driver::Dump() {
    std::string out;
    for (const std::string& text : VisibleTexts()) {
        out += "  label \"" + text + "\"\n";
    }
    for (Object* object : Tappables()) {
        out += "  tap " + object->Path() + "\n";
    }
    return out;
}

std::vector<Object*> Driver::Tappables() {
    std::vector<Object*> found;
    for (Component* component : host.GetWorld().FindObjectsOfType<Component>()) {
        float x = 0, y = 0;
        Object& object = component->GetObject();
        // A handler is listed only if a tap at its centre lands on it or on something inside it,
        // so buttons covered there by a popup are left out. This is the rule that Tap applies to a
        // path, so the listed paths can be used as targets.
        if (dynamic_cast<PointerClickHandler*>(component) && component->IsActiveAndEnabled() &&
            ScreenPoint(object, x, y) && IsWithin(host.Events().Raycast({x, y}), &object)) {
            found.push_back(&object);
        }
    }
    return found;
}

} // namespace zorvan
