/*
 * Drives a running game with random input until the step count is spent or something goes wrong.
 * `Run` picks one action per step from a seeded generator, sends it through the driver or the
 * host, then lets `Frames` advance the game for a random pause. `Frames` checks the log after each
 * frame and times how long the game has been stuck, using `nothingToTap`, which `Run` refreshes
 * once per step. Whichever check fails writes `failure`, and `Run` puts the step and its action in
 * front.
 */
#include "Monkey.h"

#include "Driver.h"
#include "core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Object.h"

#include <SDL.h>
#include <fmt/format.h>

#include <random>

namespace zorvan {

Monkey::Monkey(Driver& driver, Host& host, Hooks hooks) : driver(driver), host(host), hooks(std::move(hooks)) {}

// Both phrases of a pair must occur in the line; one alone leaves the error a failure.
bool Monkey::Expected(const std::string& error) {
    auto has = [&](const char* part) { return error.find(part) != std::string::npos; };
    // A screen with no scene of its own, or whose template is in no package of the content.
    return (has("[BlankScene]") && has("has no scene to load")) ||
           (has("cannot be shown: its template") && has("could not be loaded: Parcel not found."));
}

bool Monkey::ErrorsExpected() {
    if (Log::ErrorCount() == 0) {
        return true;
    }
    std::vector<std::string> errors = hooks.newErrors ? hooks.newErrors() : std::vector<std::string>{};
    // Errors were counted but no text came, as when the hook is unset: nothing can be matched
    // against the expected ones, so this fails.
    if (errors.empty()) {
        failure = "the game logged an error";
        return false;
    }
    for (const std::string& error : errors) {
        if (!Expected(error)) {
            failure = "the game logged: " + error;
            return false;
        }
    }
    // Reached only once every line has matched, so a failing batch adds nothing to `passed` and
    // leaves the count standing.
    passed.insert(passed.end(), errors.begin(), errors.end());
    Log::ResetErrorCount();
    return true;
}

bool Monkey::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!driver.Frame()) {
            failure = "the game ended";
            return false;
        }
        if (!ErrorsExpected()) {
            return false;
        }
        double now = host.GetWorld().time.unscaledTime;
        bool blocked = hooks.inputBlocked && hooks.inputBlocked();
        bool stuck = (blocked || nothingToTap) && !(hooks.busy && hooks.busy());
        // Any single frame that is not stuck restarts the clock; -1 means it is not running. With
        // a limit of 30, being stuck from 12.0 fails on the first frame past 42.0.
        if (!stuck) {
            blockedSince = -1;
        } else if (blockedSince < 0) {
            blockedSince = now;
        } else if (now - blockedSince > blockedLimit) {
            std::string gate = blocked && hooks.gateState ? " (" + hooks.gateState() + ")" : "";
            failure = fmt::format("{} for {:.0f} s with nothing in flight{}\n{}",
                                  blocked ? "input has stayed blocked" : "nothing has taken taps", blockedLimit, gate,
                                  driver.Dump());
            return false;
        }
    }
    return true;
}

bool Monkey::Run(const Options& options) {
    std::mt19937 random(options.seed);
    // Plain remainders of mt19937, whose sequence the standard fixes, make a seed give the same
    // draws on every library; the standard distributions would not.
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    // Both ends are included: `between(1, 8)` adds 0 to 7 to 1. `high` must not be below `low`, or
    // the divisor can become zero.
    auto between = [&](int low, int high) {
        return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    };
    blockedLimit = options.blockedSeconds;
    // Counts and texts from before the run are dropped together, so they are not charged to the
    // first step.
    Log::ResetErrorCount();
    if (hooks.newErrors) {
        hooks.newErrors();
    }
    glm::ivec2 size = host.ScreenSize();
    auto anywhere = [&](float& x, float& y) {
        x = static_cast<float>(between(0, size.x - 1));
        y = static_cast<float>(between(0, size.y - 1));
    };
    for (int step = 0; step < options.steps; ++step) {
        // A screen that offers nothing to press leaves the player stuck as surely as blocked input does.
        nothingToTap = driver.Tappables().empty();
        // Out of 100: 55 tap a target, 13 tap anywhere, 10 drag, 8 press Escape, 3 switch focus
        // and 11 wait.
        int roll = between(0, 99);
        std::string action;
        float x = 0, y = 0, x1 = 0, y1 = 0;
        if (roll < 55) {
            std::vector<Object*> targets = driver.Tappables();
            if (!targets.empty()) {
                Object* target = targets[random() % targets.size()];
                // Without a screen point nothing is tapped or logged, yet the step is spent and
                // its pause still runs.
                if (driver.ScreenPoint(*target, x, y)) {
                    action = "tap " + target->Path();
                    driver.TapAt(x, y);
                }
            }
        } else if (roll < 68) {
            anywhere(x, y);
            action = fmt::format("tap {:.0f},{:.0f}", x, y);
            driver.TapAt(x, y);
        } else if (roll < 78) {
            anywhere(x, y);
            anywhere(x1, y1);
            action = fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f}", x, y, x1, y1);
            driver.DragBetween(x, y, x1, y1);
        } else if (roll < 86) {
            action = "key Escape";
            driver.PressKey(SDLK_ESCAPE);
        } else if (roll < 89) {
            action = "focus lost and regained";
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            host.Inject(event);
            if (!Frames(between(1, 30))) {
                failure = fmt::format("step {} ({}): {}", step + 1, action, failure);
                return false;
            }
            event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            host.Inject(event);
        } else {
            action = "wait";
        }
        // A player looks at the screen between two touches, sometimes for a while.
        int pause = chance(10) ? between(30, 120) : between(1, 8);
        if (!action.empty()) {
            Log::Info("[Monkey] {}: {}", step + 1, action);
        }
        // Errors are checked before the next frame, so one logged by the action itself is reported
        // even if that frame would end the game.
        if (!ErrorsExpected() || !Frames(pause)) {
            failure = fmt::format("step {} ({}): {}", step + 1, action, failure);
            return false;
        }
    }
    return true;
}

} // namespace zorvan
