/*
 * Runs a playback clock on the game thread and shows each decoded picture once the clock reaches
 * its presentation time. Update drives the work: it waits for the decoder to become ready, then
 * completes a seek or lets Advance move the clock and take pictures from the queue. Event handlers
 * may call back into the player and stop or seek it, so `generation` is compared after an event
 * before work on the same decoder goes on.
 */
#include "engine/video/VideoPlayer.h"

#include "core/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> newClip) {
    // Prepare does nothing while a decoder exists, so the old one has to go before the new clip
    // can be opened.
    Stop();
    clip = std::move(newClip);
}

void VideoPlayer::SetLooping(bool value) {
    looping = value;
    if (decoder) {
        decoder->SetLooping(value);
    }
}

void VideoPlayer::Prepare() {
    if (!clip || decoder) {
        return;
    }
    decoder = std::make_unique<VideoDecoder>(clip, looping);
    ++generation;
    prepared = false;
    hasStarted = false;
    ended = false;
    seeking = false;
    clock = 0;
    shownAt = 0;
    shownClipTime = 0;
    shownLoop = 0;
    frameIndex = -1;
}

void VideoPlayer::Play() {
    if (!clip) {
        return;
    }
    playRequested = true;
    playing = true;
    if (!decoder) {
        Prepare();
        return;
    }
    // The decoder has read to the clip's end but still exists, so a replay seeks it back instead
    // of opening the clip again.
    if (ended) {
        ended = false;
        decoder->Seek(0);
        ++generation;
        seeking = true;
        silentSeek = true;
        clock = 0;
        shownLoop = 0;
    }
    // When the decoder is not ready yet, `playRequested` stays set and Update starts playback
    // after preparing.
    if (prepared) {
        StartPlaying();
    }
}

void VideoPlayer::StartPlaying() {
    playRequested = false;
    justStarted = true;
    hasStarted = true;
    started.Invoke(*this);
}

void VideoPlayer::Pause() {
    playing = false;
    playRequested = false;
}

void VideoPlayer::Stop() {
    decoder.reset();
    ++generation;
    prepared = false;
    playing = false;
    playRequested = false;
    hasStarted = false;
    ended = false;
    seeking = false;
    pendingSeek = -1;
    clock = 0;
    shownAt = 0;
    shownClipTime = 0;
    frameIndex = -1;
}

void VideoPlayer::SetTime(double seconds) {
    // Clamping also keeps a negative time from looking like -1, which in `pendingSeek` means that
    // no seek waits.
    seconds = std::max(0.0, seconds);
    if (!decoder || !prepared) {
        pendingSeek = seconds;
        return;
    }
    decoder->Seek(seconds);
    ++generation;
    seeking = true;
    silentSeek = false;
    ended = false;
    clock = 0;
    shownAt = 0;
    // Time() reports the target at once, before the picture for it has been decoded.
    shownClipTime = seconds;
    shownLoop = 0;
}

double VideoPlayer::Time() const {
    // A picture of clip time 2.0 shown at 5.0 gives 2.01 when the clock stands at 5.01.
    double time = shownClipTime + std::max(0.0, clock - shownAt);
    return prepared && info.length > 0 ? std::min(time, info.length) : time;
}

void VideoPlayer::Show(DecodedFrame frame) {
    if (!targetTexture) {
        targetTexture = std::make_shared<VideoTexture>();
    }
    // The texture's old buffer goes back to the decoder, so pixel memory circulates between the
    // two.
    decoder->Recycle(targetTexture->Replace(info.width, info.height, std::move(frame.rgba)));
    frameIndex = frame.index;
    shownAt = frame.presentAt;
    shownClipTime = frame.clipTime;
    frameReady.Invoke(frameIndex);
}

void VideoPlayer::Update() {
    if (!decoder) {
        return;
    }
    const uint64_t mine = generation;
    auto stillMine = [&] { return decoder && generation == mine; };

    if (decoder->CurrentState() == VideoDecoder::State::Failed) {
        // The message is copied out because Stop destroys the decoder; stopping first also lets a
        // handler call Play again.
        std::string message = decoder->Error();
        Log::Error("[Video] {}", message);
        Stop();
        errorReceived.Invoke(message);
        return;
    }
    if (!prepared) {
        if (decoder->CurrentState() != VideoDecoder::State::Ready) {
            return;
        }
        prepared = true;
        info = decoder->Info();
        prepareCompleted.Invoke(*this);
        if (!stillMine()) {
            return;
        }
        if (pendingSeek >= 0) {
            double seconds = pendingSeek;
            pendingSeek = -1;
            SetTime(seconds);
        }
        if (playRequested && playing && prepared) {
            StartPlaying();
        }
        if (!decoder) {
            return;
        }
    }
    if (seeking) {
        if (!decoder->Peek(0)) {
            return;
        }
        // SetTime above may have raised `generation`, so the seek takes its own snapshot.
        // `seeking` is cleared before Show, or a new seek made by a handler would be lost.
        const uint64_t seekGeneration = generation;
        seeking = false;
        DecodedFrame frame = decoder->Pop();
        Show(std::move(frame));
        if (decoder && generation == seekGeneration && !silentSeek) {
            seekCompleted.Invoke(*this);
        }
        return;
    }
    if (!playing) {
        return;
    }
    double step = justStarted ? 0 : GetWorld().time.unscaledDeltaTime;
    justStarted = false;
    Advance(step);
}

void VideoPlayer::Advance(double seconds) {
    const uint64_t mine = generation;
    auto stillMine = [&] { return decoder && generation == mine && playing; };
    const double frameLength = info.frameRate > 0 ? 1.0 / info.frameRate : 1.0 / 30;
    clock += seconds;
    // At most one picture is shown per update.
    while (const DecodedFrame* front = decoder->Peek(0)) {
        if (front->presentAt > clock + 1e-9) {
            break;
        }
        if (front->loop > shownLoop) {
            shownLoop = front->loop;
            loopPointReached.Invoke(*this);
            if (!stillMine()) {
                return;
            }
            front = decoder->Peek(0);
        }
        const DecodedFrame* next = decoder->Peek(1);
        DecodedFrame frame = decoder->Pop();
        if (next && next->presentAt <= clock + 1e-9) {
            decoder->Recycle(std::move(frame.rgba));
            frameDropped.Invoke(*this);
            if (!stillMine()) {
                return;
            }
            continue;
        }
        Show(std::move(frame));
        if (!stillMine()) {
            return;
        }
        break;
    }
    if (decoder->Finished()) {
        // The last picture keeps its full duration: at 25 frames a second, one shown at 9.96 ends
        // the clip when the clock reaches 10.0.
        if (clock >= shownAt + frameLength - 1e-9) {
            ended = true;
            playing = false;
            loopPointReached.Invoke(*this);
        }
    } else if (!decoder->Peek(0) && clock > shownAt + frameLength + resyncSeconds) {
        // Nothing is queued and the clock has run too far on. At 25 frames a second with a picture
        // shown at 2.0, a clock past 2.29 returns to 2.04, so late pictures are not all overdue on
        // arrival.
        clock = shownAt + frameLength;
        clockResyncOccurred.Invoke(Time());
    }
}

} // namespace zorvan
