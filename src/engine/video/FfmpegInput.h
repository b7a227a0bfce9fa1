#pragma once

#include "engine/video/VideoClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

namespace zorvan {

/// An opened clip: its container, the chosen video stream and a decoder for it. Used by one thread at a time.
class FfmpegInput {
public:
    ~FfmpegInput();

    /// Null with `error` set (naming the clip) when the clip cannot be opened or holds no decodable video.
    static std::unique_ptr<FfmpegInput> Open(const VideoClip& clip, std::string& error, int threads);

    VideoInfo Info() const;
    double Seconds(int64_t timestamp) const;
    int64_t Timestamp(double seconds) const;

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    int streamIndex = -1;

private:
    struct Memory {
        std::shared_ptr<const std::string> bytes;
        int64_t position = 0;
    };
    FfmpegInput() = default;
    static int Read(void* opaque, uint8_t* buffer, int size);
    static int64_t Seek(void* opaque, int64_t offset, int whence);

    AVIOContext* io = nullptr;
    std::unique_ptr<Memory> memory;
};

std::string FfmpegError(int code);

} // namespace zorvan
