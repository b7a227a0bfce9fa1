#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVStream;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace zorvan::clip {

/// Encodes BGRA pictures into a WebM file (VP9 or VP8), written under a temporary name and renamed when finished.
class ClipEncoder {
public:
    /// Throws `std::runtime_error` when the file or the encoder cannot be opened.
    ClipEncoder(const std::string& path, int width, int height, int fps, const std::string& codec, int quality);
    ~ClipEncoder();
    ClipEncoder(const ClipEncoder&) = delete;
    ClipEncoder& operator=(const ClipEncoder&) = delete;

    void Write(const std::vector<uint8_t>& bgra);
    /// Flushes the encoder, closes the file and moves it into place.
    void Finish();

private:
    void Drain();

    std::string path;
    std::string temporary;
    int width, height;
    int64_t next = 0;
    bool finished = false;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
};

} // namespace zorvan::clip
