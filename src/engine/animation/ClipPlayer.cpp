/*
 * Moves a playhead through one clip, fires the events it passes and then writes the pose. Play
 * poses the object at 0 and leaves events at time 0 to the next Advance, which Update calls each
 * frame. Listeners may restart or stop the player, so `run` and `playing` are checked after events
 * fire.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

void ClipPlayer::Reflect(TypeBuilder<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::clip)
        .Field("playOnStart", &ClipPlayer::playOnStart)
        .Field("speed", &ClipPlayer::speed)
        .Field("unscaledTime", &ClipPlayer::unscaledTime);
}

void ClipPlayer::Start() {
    if (playOnStart && clip) {
        Play();
    }
}

void ClipPlayer::Play() {
    time = 0;
    playing = clip != nullptr;
    fresh = true;
    ++run;
    if (clip) {
        sampler.Apply(GetObject(), *clip, 0);
    }
}

void ClipPlayer::Update() {
    const Time& frame = GetWorld().time;
    Advance(static_cast<float>(unscaledTime ? frame.unscaledDeltaTime : frame.deltaTime));
}

// The start is exclusive unless `inclusive`, so an event on the border of two frames fires once.
// The copy keeps the events alive if a listener swaps the clip.
void ClipPlayer::Fire(float from, float to, bool inclusive) {
    uint64_t thisRun = run;
    auto keep = clip;
    for (const auto& event : keep->events) {
        bool after = inclusive ? event.time >= from : event.time > from + 1e-5f;
        if (!after || event.time > to + 1e-5f) {
            continue;
        }
        onClipEvent.Invoke(event);
        ClipSampler::Dispatch(GetObject(), event);
        if (run != thisRun || !playing) {
            return;
        }
    }
}

void ClipPlayer::Advance(float seconds) {
    if (!playing || !clip) {
        return;
    }
    uint64_t thisRun = run;
    float before = time;
    bool inclusive = fresh;
    fresh = false;
    time += seconds * speed;
    float length = clip->length;
    // A looping clip of no length ends here too, which avoids a division by zero below.
    if (!clip->loop || length <= 0) {
        Fire(before, std::min(time, length), inclusive);
        if (run != thisRun || !playing) {
            return;
        }
        sampler.Apply(GetObject(), *clip, std::min(time, length));
        if (time >= length) {
            // Cleared before the call, so that a listener can Play again.
            playing = false;
            onFinished.Invoke();
        }
        return;
    }
    double passStart = std::floor(std::max(before, 0.0f) / length) * length;
    float from = static_cast<float>(before - passStart);
    // With length 2, going from 1.5 to 4.5 fires 1.5 to 2, then 0 to 2, then 0 to 0.5.
    for (int guard = 0; guard < 1000; ++guard) {
        double passEnd = passStart + length;
        if (time < passEnd) {
            Fire(from, static_cast<float>(time - passStart), inclusive);
            break;
        }
        Fire(from, length, inclusive);
        if (run != thisRun || !playing) {
            return;
        }
        passStart = passEnd;
        from = 0;
        inclusive = true;
    }
    if (run == thisRun && playing) {
        sampler.Apply(GetObject(), *clip, std::fmod(time, length));
    }
}

} // namespace zorvan
