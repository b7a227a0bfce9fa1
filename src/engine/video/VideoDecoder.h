#pragma once

#include "engine/video/VideoClip.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorvan {

struct DecodedFrame {
    /// Frame number within the clip.
    int64_t index = 0;
    /// Seconds from the clip's start.
    double clipTime = 0;
    /// When to show it, in seconds of play since the last start or seek; grows across loops.
    double presentAt = 0;
    /// Passes through the clip since the last start or seek.
    int loop = 0;
    std::vector<uint8_t> rgba;
};

/// Decodes one clip on a worker thread into RGBA pictures, a few frames ahead of the player. Seeking, looping and
/// frame buffers are shared with the game thread under a lock; the game thread never waits for a decode.
class VideoDecoder {
public:
    explicit VideoDecoder(std::shared_ptr<const VideoClip> clip, bool looping);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    enum class State { Opening, Ready, Failed };
    State CurrentState() const;
    /// Set once the state is Failed; names the clip.
    std::string Error() const;
    /// Valid once Ready.
    VideoInfo Info() const;

    /// Frames of the current seek, in order. The pointers stay valid until the next `Pop` or `Seek`.
    const DecodedFrame* Peek(size_t position) const;
    DecodedFrame Pop();
    /// True when the clip has been read to its end (and looping is off) and no frame waits.
    bool Finished() const;

    /// Drops what is queued and decodes from `seconds` on, exactly: the first frame is the one showing at that time.
    void Seek(double seconds);
    void SetLooping(bool value);
    void Recycle(std::vector<uint8_t> buffer);

    static constexpr size_t queueDepth = 3;

private:
    struct Codec;
    void Run();
    void Fail(std::string message);

    const std::shared_ptr<const VideoClip> clip;
    mutable std::mutex mutex;
    std::condition_variable wake;
    State state = State::Opening;
    std::string error;
    VideoInfo info;
    std::deque<DecodedFrame> queue;
    std::vector<std::vector<uint8_t>> spare;
    bool looping;
    bool endOfClip = false;
    bool quit = false;
    bool seekPending = false;
    double seekTarget = 0;
    std::thread worker;
};

} // namespace zorvan
