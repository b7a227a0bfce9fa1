#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorvan {

class Driver;
class Host;

/// Plays at random, as an impatient player would: taps what takes taps and anywhere else, drags, presses the back
/// key, loses and regains focus, and waits now and then. It fails on a logged error, or when input stays blocked
/// for `blockedSeconds` of game time, or nothing takes taps for as long, while nothing is in flight to end it. A screen
/// that the game does not have yet is the one error it lets pass: the game says so in a popup that the player can
/// close.
class Monkey {
public:
    struct Hooks {
        /// Whether the game refuses input now.
        std::function<bool()> inputBlocked;
        /// Whether something that will end on its own is running (a call, a download, a screen change).
        std::function<bool()> busy;
        /// The errors logged since the last call, each as its line's text.
        std::function<std::vector<std::string>()> newErrors;
        /// What holds the input gate shut now, for the failure's message.
        std::function<std::string()> gateState;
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
    /// The errors let pass, one line each.
    const std::vector<std::string>& Passed() const { return passed; }

    /// Whether `error` is one the monkey lets pass.
    static bool Expected(const std::string& error);

private:
    bool Frames(int count);
    /// False when an error other than an expected one was logged; the expected ones are counted and forgotten.
    bool ErrorsExpected();

    Driver& driver;
    Host& host;
    Hooks hooks;
    std::string failure;
    std::vector<std::string> passed;
    double blockedSince = -1;
    bool nothingToTap = false;
    double blockedLimit = 30;
};

} // namespace zorvan
