#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoTexture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zorvan {

/// Plays a clip into a `VideoTexture`. Decoding runs on a worker thread; pictures, time and every event arrive on
/// the game thread in this component's per-frame update, on unscaled time. While the component is not active the
/// clip holds where it is.
class VideoPlayer : public Component {
public:
    ~VideoPlayer() override;

    /// Stops what plays and forgets how far it was prepared. Null leaves the player without a clip.
    void SetClip(std::shared_ptr<const VideoClip> newClip);
    const std::shared_ptr<const VideoClip>& Clip() const { return clip; }

    /// Where pictures go; when none is set, the player makes one with the first picture.
    std::shared_ptr<VideoTexture> targetTexture;

    void SetLooping(bool value);
    bool IsLooping() const { return looping; }

    /// Opens the clip and decodes its first picture; `prepareCompleted` follows in a later frame.
    void Prepare();
    /// Prepares when needed, then plays from where it stands (from the start once a clip has ended).
    void Play();
    void Pause();
    /// Back to no decoding at all; the last picture stays in the texture.
    void Stop();
    /// Moves to `seconds` from the clip's start; `seekCompleted` follows with the picture of that time.
    void SetTime(double seconds);

    bool IsPrepared() const { return prepared; }
    /// True from `Play` until a pause, stop or the end of a clip that does not loop.
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return prepared && !playing && hasStarted && !ended; }
    /// Seconds from the clip's start of the picture showing.
    double Time() const;
    /// Frame number of the picture showing; -1 before the first.
    int64_t Frame() const { return frameIndex; }
    int64_t FrameCount() const { return prepared ? info.frameCount : 0; }
    double Length() const { return prepared ? info.length : 0; }
    int Width() const { return info.width; }
    int Height() const { return info.height; }

    /// The clock was pulled back to the decoded pictures, which fell too far behind; gives the new time.
    Delegate<double> clockResyncOccurred;
    Delegate<const std::string&> errorReceived;
    /// A picture was passed over because the next one was already due.
    Delegate<VideoPlayer&> frameDropped;
    Delegate<int64_t> frameReady;
    /// The clip reached its end; a looping clip goes on from its start.
    Delegate<VideoPlayer&> loopPointReached;
    Delegate<VideoPlayer&> prepareCompleted;
    Delegate<VideoPlayer&> seekCompleted;
    Delegate<VideoPlayer&> started;

    /// How far the clock may run ahead of the newest picture before it is pulled back.
    static constexpr double resyncSeconds = 0.25;

protected:
    void Update() override;

private:
    void Show(DecodedFrame frame);
    void Advance(double seconds);
    void StartPlaying();

    std::shared_ptr<const VideoClip> clip;
    std::unique_ptr<VideoDecoder> decoder;
    VideoInfo info;
    bool looping = false;
    bool prepared = false;
    bool playing = false;
    bool playRequested = false;
    bool hasStarted = false;
    bool ended = false;
    bool seeking = false;
    /// A seek of our own (a replay from the start) that announces nothing.
    bool silentSeek = false;
    /// The first update after starting shows the first picture without moving the clock.
    bool justStarted = false;
    /// Grows whenever the decoder is replaced or sought, so that an update can tell a handler changed things.
    uint64_t generation = 0;
    double pendingSeek = -1;
    double clock = 0;   // seconds of play since the last start or seek
    double shownAt = 0; // presentation time of the picture showing
    double shownClipTime = 0;
    int shownLoop = 0;
    int64_t frameIndex = -1;
};

} // namespace zorvan
