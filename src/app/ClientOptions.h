#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorvan {

/// How the client is started: from the command line, or by a tool that runs it in its own process.
struct ClientOptions {
    /// The settings file; the default one is used when none is given.
    std::optional<std::filesystem::path> settingsFile;
    /// A folder that stands for a separate device: its own account, settings, downloads and log.
    std::optional<std::filesystem::path> profile;
    bool headless = false;
    /// Window size in screen points.
    int width = 1280;
    int height = 720;
    /// The application's own built content; empty finds it beside the program.
    std::filesystem::path content;
    /// Time in exact frames as fast as the machine allows, drawing only the frames asked for (scripted runs).
    bool manualClock = false;
    /// Under the manual clock, draw every frame all the same (benchmarks).
    bool drawEveryFrame = false;
    /// Draw through the null renderer: everything up to the draw calls is done, nothing reaches a window.
    bool nullRenderer = false;
    /// Pictures keep a copy of their pixels, so that a tool reading the screen can tell where they are clear; hit
    /// tests go on as without it.
    bool copyPixels = false;
    /// Opens this sample stage at once, with the sample fleet, in place of the title (development start).
    std::string battleStage;
    /// After logging in, the two-player lobby instead of the home port (development start).
    bool lobby = false;
    /// The tutorial battle's development flags, as their number: 1 makes every battle a tutorial battle, 2 skips
    /// its pages, 4 to 256 end its steps 1 to 7 after their pages. 0, as for players, plays it whole.
    int tutorialFlag = 0;

    /// The settings file that the local server's start script writes, in the state folder of `profile`.
    static std::filesystem::path DefaultSettingsFile(const std::optional<std::filesystem::path>& profile);
    /// The content folder beside the running program: "content" next to its "bin" folder.
    static std::filesystem::path DefaultContentFolder();
    /// Reads "WxH" into `width` and `height`; false when the text is no such size.
    static bool ParseSize(const std::string& text, int& width, int& height);
};

} // namespace zorvan
