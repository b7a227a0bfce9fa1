#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

/// What a clip's file says about its picture.
struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0;
    int64_t frameCount = 0;
    /// Seconds.
    double length = 0;
};

/// A video asset: a file on disk, or the bytes of one held in memory (from an asset package). Nothing is decoded
/// until a player prepares it.
class VideoClip {
public:
    static std::shared_ptr<VideoClip> FromFile(std::string path);
    /// `name` labels the clip in messages.
    static std::shared_ptr<VideoClip> FromMemory(std::string name, std::shared_ptr<const std::string> bytes);

    /// The path, or the name given with the bytes.
    const std::string name;
    const std::string path;
    const std::shared_ptr<const std::string> bytes;

    /// Opens the clip and reads its stream information. On failure, `error` names the clip and says why.
    std::optional<VideoInfo> Probe(std::string& error) const;

private:
    VideoClip(std::string name, std::string path, std::shared_ptr<const std::string> bytes)
        : name(std::move(name)), path(std::move(path)), bytes(std::move(bytes)) {}
};

} // namespace zorvan
