#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zorvan {

class Driver;
class Host;

/// Plays at random, as an impatient player would: taps what takes taps and anywhere else, drags, presses the back
/// key, loses and regains focus, and waits now and then. It fails on a logged error, or when input stays blocked
/// for `blockedSeconds` of game time while nothing is in flight to unblock it.
class Monkey {
public:
    struct Hooks {
        /// Whether the game refuses input now.
        std::function<bool()> inputBlocked;
        /// Whether something that will end on its own is running (a call, a screen change).
        std::function<bool()> busy;
    };
    struct Options {
        int steps = 1000;
        uint32_t seed = 1;
        double blockedSeconds = 30;
    };

    Monkey(Driver& driver, Host& host, Hooks hooks);

    /// Plays `options.steps` steps; false at the first failure, which `Failure()` describes.
    bool Run(const Options& options);
    const std::string& Failure() const { return failure; }

private:
    bool Frames(int count);

    Driver& driver;
    Host& host;
    Hooks hooks;
    std::string failure;
    double blockedSince = -1;
    double blockedLimit = 30;
};

} // namespace zorvan
