// zorvan: the game client.

#include "app/Client.h"
#include "core/Log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    zorvan::ClientOptions options;
    std::string settings;
    std::string profile;
    std::string size;
    CLI::App app("Zorvan, the naval strategy game");
    app.add_option("--settings", settings, "the settings file (the local server writes it with --write-settings)");
    app.add_option("--profile", profile, "a folder that stands for a separate device");
    app.add_flag("--headless", options.headless, "run without a visible window or sound");
    // The check parses into throwaway numbers, because it only has to accept or refuse the text;
    // for CLI11 an empty string means accepted.
    app.add_option("--size", size, "window size in points, as 1280x720")->check([](const std::string& text) {
        int width = 0;
        int height = 0;
        return zorvan::ClientOptions::ParseSize(text, width, height)
                   ? std::string()
                   : std::string("give the size as WIDTHxHEIGHT, from 320x240 to 7680x4320");
    });
    app.add_option("--battle-stage", options.battleStage,
                   "open this sample stage with the sample fleet at once (development start)");
    app.add_flag("--lobby", options.lobby, "open the two-player lobby instead of the home port once logged in");
    // The flags add up: 1 + 2 + 4 = 7 asks for a tutorial battle without pages whose step 1 ends
    // early. All nine together make 511, the upper limit.
    app.add_option("--tutorial-flag", options.tutorialFlag,
                   "the tutorial battle's development flags: 1 tutorial battle, 2 no pages, 4 to 256 steps 1 to 7 "
                   "end after their pages (development start)")
        ->check(CLI::Range(0, 511));
    // The macro returns from main by itself on a bad argument or on --help, so no client is made
    // then.
    CLI11_PARSE(app, argc, argv);
    // An empty text counts as not given and leaves the optional unset, which selects the default.
    if (!settings.empty()) {
        options.settingsFile = settings;
    }
    if (!profile.empty()) {
        options.profile = profile;
    }
    if (!size.empty()) {
        // The result can be ignored, since the check above has already accepted this text.
        zorvan::ClientOptions::ParseSize(size, options.width, options.height);
    }
    try {
        // Built inside the try block because the constructor is what reports a failed start.
        zorvan::Client client(options);
        return client.Run();
    } catch (const zorvan::ClientError& error) {
        // The log writes to the terminal as well as to its file.
        zorvan::Log::Error("[Client] {}", error.what());
        return 1;
    }
}
