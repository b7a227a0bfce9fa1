/*
 * Resolves the client's default locations and checks window sizes given as text, without keeping
 * any state.
 */
#include "app/ClientOptions.h"

#include "platform/PlatformFolders.h"

#include <charconv>
#include <system_error>

namespace zorvan {

std::filesystem::path ClientOptions::DefaultSettingsFile(const std::optional<std::filesystem::path>& profile) {
    return PlatformFolders::Resolve(profile).state / "server-settings.xml";
}

std::filesystem::path ClientOptions::DefaultContentFolder() {
    std::error_code error;
    // The link names the running binary; if it cannot be read, the relative "content" depends on
    // the working directory.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "content";
    }
    // Two steps up: /opt/game/bin/client gives /opt/game/content.
    return program.parent_path().parent_path() / "content";
}

bool ClientOptions::ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    auto first = std::from_chars(text.data(), text.data() + x, w);
    auto second = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Each number must use up its whole side, so "1280x" and "1280x720p" fail, and a failure
    // leaves the caller's width and height untouched.
    if (first.ec != std::errc() || first.ptr != text.data() + x || second.ec != std::errc() ||
        second.ptr != text.data() + text.size() || w < 320 || h < 240 || w > 7680 || h > 4320) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

} // namespace zorvan
