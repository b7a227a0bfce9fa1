#pragma once

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace zorvan::testing {

/// The folder of this run's clips, removed when the test program ends.
inline std::filesystem::path ClipDir() {
    return std::filesystem::temp_directory_path() / fmt::format("zorvan-video-test-{}", getpid());
}

/// The tiny clip of the video tests' recipe, made once by the clip tool: 10 frames at 10 fps of an orange square
/// sliding from the left edge to the right. Empty when the tool failed.
inline const std::string& TinyClip() {
    static std::string path = [] {
        std::filesystem::path dir = ClipDir();
        std::filesystem::create_directories(dir);
        std::atexit([] { std::filesystem::remove_all(ClipDir()); });
        std::string out = (dir / "Tiny.webm").string();
        std::string tool = std::string(std::getenv("ZORVAN_BINARY_DIR")) + "/bin/zorvan-clip";
        std::string recipe = std::string(std::getenv("ZORVAN_SOURCE_DIR")) + "/tests/engine_video/Tiny.xml";
        std::vector<char*> argv = {tool.data(), const_cast<char*>("--quiet"), recipe.data(), out.data(), nullptr};
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) {
            waitpid(pid, &status, 0);
        }
        return status == 0 ? out : std::string();
    }();
    return path;
}

} // namespace zorvan::testing
