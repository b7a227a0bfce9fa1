/*
 * Plays animations on numbered tracks and turns their times into one pose. Setting an animation
 * puts a new track in its place and notes it as started; the next Advance announces it, moves its
 * time on, fires the events and completions passed on the way, and then poses the skeleton.
 * Listeners may replace or clear tracks in the middle of this, so a track is checked to be still
 * in its place after the calls out. Posing starts from the setup values and applies the tracks in
 * index order.
 */
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorvan {

namespace {

// Lifts a 2D affine matrix into 3D: the two axes and the offset keep their x and y, and z passes
// through unchanged.
glm::mat4 Widen(const glm::mat3& m) {
    return glm::mat4(glm::vec4(m[0].x, m[0].y, 0, 0), glm::vec4(m[1].x, m[1].y, 0, 0), glm::vec4(0, 0, 1, 0),
                     glm::vec4(m[2].x, m[2].y, 0, 1));
}

} // namespace

void SkeletonPlayer::Reflect(TypeBuilder<SkeletonPlayer>& type) {
    type.Field("skeleton", &SkeletonPlayer::skeleton)
        .Field("initialSkin", &SkeletonPlayer::initialSkin)
        .Field("animation", &SkeletonPlayer::animationName)
        .Field("loop", &SkeletonPlayer::loop)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Field("unscaledTime", &SkeletonPlayer::unscaledTime)
        .Field("frozen", &SkeletonPlayer::frozen);
}

// A bad skin or animation name is logged with the object's path instead of leaving Awake as an
// exception.
void SkeletonPlayer::Awake() {
    if (!skeleton) {
        return;
    }
    try {
        Initialize();
    } catch (const std::invalid_argument& error) {
        Log::Error("[Skeleton] {}: {}", GetObject().Path(), error.what());
    }
}

void SkeletonPlayer::Initialize() {
    // Tracks end before the old pose goes, because they point at animations inside the data that
    // the pose keeps alive, and onEnd listeners may still read them.
    ClearTracks();
    pose.reset();
    if (!skeleton) {
        throw std::invalid_argument("no skeleton to play");
    }
    // Built aside, so an unknown skin throws while pose is still null and Valid() stays false. An
    // unknown animation throws later, when the new pose is already in place.
    auto fresh = std::make_unique<SkeletonPose>(skeleton);
    fresh->SetSkin(initialSkin);
    pose = std::move(fresh);
    if (!animationName.empty()) {
        SetAnimation(0, animationName, loop);
    }
    PoseNow();
}

void SkeletonPlayer::SetSkin(std::string_view skinName) {
    if (!pose) {
        throw std::invalid_argument("skeleton not initialised");
    }
    pose->SetSkin(skinName);
}

bool SkeletonPlayer::HasAnimation(std::string_view name) const {
    return skeleton && skeleton->FindAnimation(name);
}

std::shared_ptr<SkeletonTrack> SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loopIt) {
    if (!pose) {
        throw std::invalid_argument("skeleton not initialised");
    }
    // Looked up before the track is touched, so a wrong name or a negative index leaves what is
    // playing as it was.
    const SkeletonData::Animation* animation = pose->Data().FindAnimation(name);
    if (!animation || track < 0) {
        throw std::invalid_argument("animation '" + std::string(name) + "' not found in skeleton '" +
                                    pose->Data().name + "'");
    }
    ClearTrack(track);
    if (static_cast<size_t>(track) >= tracks.size()) {
        tracks.resize(track + 1);
    }
    auto entry = std::make_shared<SkeletonTrack>();
    entry->index = track;
    entry->animation = animation;
    entry->loop = loopIt;
    tracks[track] = entry;
    // onStart waits for the next Advance, which gives the caller time to set the returned track's
    // timeScale or add listeners.
    started.push_back(entry);
    return entry;
}

std::shared_ptr<SkeletonTrack> SkeletonPlayer::Track(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks.size() ? tracks[track] : nullptr;
}

void SkeletonPlayer::ClearTrack(int track) {
    if (auto old = Track(track)) {
        // The place is emptied before onEnd runs, so a listener sees the track as free; the local
        // pointer keeps the ended track alive for the call.
        tracks[track] = nullptr;
        // A track cleared before the next Advance gets its onEnd without an onStart.
        std::erase(started, old);
        onEnd.Invoke(*old);
    }
}

void SkeletonPlayer::ClearTracks() {
    for (size_t i = 0; i < tracks.size(); ++i) {
        ClearTrack(static_cast<int>(i));
    }
    tracks.clear();
}

int SkeletonPlayer::FindBone(std::string_view name) const {
    return skeleton ? skeleton->FindBone(name) : -1;
}

glm::mat4 SkeletonPlayer::BoneToWorld(int bone) const {
    // Any index outside the pose, such as the -1 of FindBone, gives the object's own matrix.
    if (!pose || bone < 0 || static_cast<size_t>(bone) >= pose->world.size()) {
        return GetObject().transform.LocalToWorld();
    }
    return GetObject().transform.LocalToWorld() * Widen(pose->world[bone]);
}

glm::vec3 SkeletonPlayer::BoneWorldPosition(int bone) const {
    return glm::vec3(BoneToWorld(bone)[3]);
}

std::vector<SkeletonDrawItem> SkeletonPlayer::DrawItems() const {
    std::vector<SkeletonDrawItem> items;
    if (!pose) {
        return items;
    }
    const glm::mat4& object = GetObject().transform.LocalToWorld();
    for (size_t slot = 0; slot < pose->slots.size(); ++slot) {
        const SkeletonData::Attachment* attachment = pose->AttachmentOf(static_cast<int>(slot));
        // Slots that show nothing are skipped, but order stays the slot index, so the numbers may
        // have gaps.
        if (!attachment) {
            continue;
        }
        int bone = pose->Data().slots[slot].bone;
        glm::mat3 local = LocalMatrix(attachment->x, attachment->y, attachment->rotation, attachment->scale);
        items.push_back({attachment->sprite, object * Widen(pose->world[bone] * local), attachment->size,
                         pose->slots[slot].color * attachment->color, static_cast<int>(slot)});
    }
    return items;
}

void SkeletonPlayer::Update() {
    if (!pose || frozen) {
        return;
    }
    const Time& time = GetWorld().time;
    Advance(static_cast<float>(unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * timeScale);
}

void SkeletonPlayer::FireEvents(const SkeletonTrack& track, float from, float to) {
    // In time order across the event timelines; equal times in file order.
    std::vector<const SkeletonData::Event*> due;
    for (const auto& timeline : track.animation->timelines) {
        if (timeline.kind != SkeletonData::TimelineKind::Events) {
            continue;
        }
        for (const auto& event : timeline.events) {
            // Shifted by a hair, so that a frame that lands a rounding error short of a key still fires it.
            bool after = from < 0 ? event.time >= 0 : event.time > from + 1e-5f;
            // Both ends carry the same shift, so a key fires in one step and not in two. After a
            // step to 0.6, a key at 0.600005 has fired; the next step starts from 0.60001 and
            // passes over it.
            if (after && event.time <= to + 1e-5f) {
                due.push_back(&event);
            }
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const auto* a, const auto* b) { return a->time < b->time; });
    auto keep = pose ? pose->SharedData() : nullptr; // a listener may re-initialise the skeleton
    for (const auto* event : due) {
        onEvent.Invoke(track, *event);
        // A listener replaced or cleared this track, so its remaining events are dropped.
        if (Track(track.index).get() != &track) {
            return;
        }
    }
}

void SkeletonPlayer::Advance(float seconds) {
    // Taken out first, so that tracks set by listeners during this call collect in started for the
    // next Advance.
    auto fresh = std::move(started);
    started.clear();
    // Walking a copy keeps each track alive and the loop valid while listeners change tracks.
    auto current = tracks;
    for (const auto& track : current) {
        if (!track) {
            continue;
        }
        bool isNew = std::find(fresh.begin(), fresh.end(), track) != fresh.end();
        if (isNew) {
            onStart.Invoke(*track);
        }
        if (Track(track->index) != track) {
            continue; // replaced by a listener
        }
        float before = track->time;
        float after = before + seconds * track->timeScale;
        float duration = track->Duration();
        track->time = after;
        // From -1 the first step also fires events at time 0.
        float from = isNew ? -1 : before;
        if (!track->loop || duration <= 0) {
            // A track that had already reached its end stays silent; isNew lets an animation of
            // zero length fire its events and complete once.
            if (before < duration || isNew) {
                FireEvents(*track, from, std::min(after, duration));
                if (after >= duration && Track(track->index) == track) {
                    onComplete.Invoke(*track);
                }
            }
            continue;
        }
        // Each pass of a loop fires its events once and ends with a completion.
        double passStart = std::floor(std::max(before, 0.0f) / duration) * duration;
        // With a duration of 1, a step from 0.8 to 1.3 fires the events from 0.8 to 1, completes,
        // then fires those from 0 to 0.3. The guard ends the walk after 1000 passes when a step is
        // huge against the duration.
        for (int guard = 0; guard < 1000 && Track(track->index) == track; ++guard) {
            double passEnd = passStart + duration;
            float localFrom = from < 0 ? -1 : static_cast<float>(from - passStart);
            if (after < passEnd) {
                FireEvents(*track, localFrom, static_cast<float>(after - passStart));
                break;
            }
            FireEvents(*track, localFrom, duration);
            if (Track(track->index) != track) {
                break;
            }
            onComplete.Invoke(*track);
            passStart = passEnd;
            // The next pass starts afresh, so its events at time 0 fire too.
            from = -1;
        }
    }
    PoseNow();
}

void SkeletonPlayer::PoseNow() {
    if (!pose) {
        return;
    }
    // Apply writes just what its timelines target; without this reset, values from an animation
    // that has ended would stay.
    pose->SetToSetup();
    for (const auto& track : tracks) {
        if (!track) {
            continue;
        }
        float duration = track->Duration();
        float at = track->time;
        if (duration <= 0) {
            at = 0;
        } else if (track->loop) {
            // A loop of 1 second at time 1.3 shows 0.3, while a track that does not loop holds its
            // last moment.
            at = std::fmod(at, duration);
        } else {
            at = std::min(at, duration);
        }
        pose->Apply(*track->animation, at);
    }
    pose->UpdateWorld();
}

} // namespace zorvan
