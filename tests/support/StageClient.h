#pragma once

#include "app/Client.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zorvan {

/// The real client opened on a sample stage by its development start, headless on a manual clock, as a device of
/// its own: a throwaway folder holds its settings file, which points at no server, and its profile, and goes with
/// it.
class StageClient {
public:
    struct Options {
        std::string stage = "1";
        /// The built content; empty finds it beside the program.
        std::filesystem::path content;
        int frameRate = 30;
        /// Under the manual clock, draw every frame, not only those asked for.
        bool drawEveryFrame = false;
        /// Draw through the null renderer instead of a hidden window.
        bool nullRenderer = false;
        int width = 1280;
        int height = 720;
    };

    /// Throws `ClientError` when the client cannot start.
    explicit StageClient(const Options& options);
    ~StageClient();
    StageClient(const StageClient&) = delete;
    StageClient& operator=(const StageClient&) = delete;

    Client& GetClient() { return *client; }
    Host& GetHost() { return client->GetHost(); }
    World& GetWorld() { return client->GetWorld(); }

    void Frames(int count);
    /// Whole frames at the world's frame rate, rounded to the nearest.
    void Seconds(double seconds);

private:
    std::filesystem::path folder;
    std::unique_ptr<Client> client;
};

} // namespace zorvan
