/*
 * Creates clips that carry either a path or shared bytes, and probes them by opening a temporary
 * single-threaded FfmpegInput that is closed again on return.
 */
#include "engine/video/VideoClip.h"

#include "engine/video/FfmpegInput.h"

namespace zorvan {

std::shared_ptr<VideoClip> VideoClip::FromFile(std::string path) {
    // Copied first, because the path itself is moved away below.
    std::string name = path;
    return std::shared_ptr<VideoClip>(new VideoClip(std::move(name), std::move(path), nullptr));
}

std::shared_ptr<VideoClip> VideoClip::FromMemory(std::string name, std::shared_ptr<const std::string> bytes) {
    return std::shared_ptr<VideoClip>(new VideoClip(std::move(name), {}, std::move(bytes)));
}

std::optional<VideoInfo> VideoClip::Probe(std::string& error) const {
    auto input = FfmpegInput::Open(*this, error, 1);
    if (!input) {
        return std::nullopt;
    }
    return input->Info();
}

} // namespace zorvan
