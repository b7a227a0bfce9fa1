#pragma once

#include "engine/animation/skeleton/SkeletonPose.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// What one track of a skeleton plays.
struct SkeletonTrack {
    int index = 0;
    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
    /// Seconds since the animation was set; it keeps counting past the end.
    float time = 0;
    float timeScale = 1;

    const std::string& Name() const { return animation->name; }
    float Duration() const { return animation->duration; }
    /// True once the animation has reached its end at least once.
    bool IsComplete() const { return time >= animation->duration; }
};

/// One picture of a posed skeleton, ready to draw: the sprite, where (a world matrix for a quad of `size` around
/// the attachment's origin), its tint and its place in the drawing order.
struct SkeletonDrawItem {
    std::string sprite;
    glm::mat4 world{1};
    glm::vec2 size{1};
    glm::vec4 color{1};
    int order = 0;
};

/// Plays a skeleton's animations on its object and poses it once per frame. Tracks are played in index order,
/// a later track overriding what an earlier one set; most users need track 0 only.
class SkeletonPlayer : public Component {
public:
    std::shared_ptr<const SkeletonData> skeleton;
    /// The skin put on by `Initialize`; empty for the default skin.
    std::string initialSkin;
    /// Played on track 0 by `Initialize` when not empty.
    std::string animationName;
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;
    /// Stops time for the skeleton while keeping its pose.
    bool frozen = false;

    /// Builds a fresh pose (the earlier state is thrown away), puts on `initialSkin` and starts `animationName`.
    /// Throws std::invalid_argument for a skin or animation the skeleton does not have.
    void Initialize();
    bool Valid() const { return pose != nullptr; }
    SkeletonPose* Pose() const { return pose.get(); }

    /// Throws std::invalid_argument for an unknown skin, keeping the skin it had.
    void SetSkin(std::string_view skinName);
    bool HasAnimation(std::string_view name) const;
    /// Replaces what the track plays; throws std::invalid_argument for an unknown animation.
    std::shared_ptr<SkeletonTrack> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<SkeletonTrack> Track(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    /// -1 when the skeleton has no bone of that name.
    int FindBone(std::string_view name) const;
    /// A bone's place in the world, through the object's transform.
    glm::mat4 BoneToWorld(int bone) const;
    glm::vec3 BoneWorldPosition(int bone) const;

    /// The pictures to draw this frame, in drawing order.
    std::vector<SkeletonDrawItem> DrawItems() const;

    /// Moves the tracks on by `seconds` (firing their events), then poses the skeleton.
    void Advance(float seconds);

    Delegate<const SkeletonTrack&> onStart;
    /// At the end of each pass of an animation.
    Delegate<const SkeletonTrack&> onComplete;
    /// When an animation stops playing on its track: replaced or cleared.
    Delegate<const SkeletonTrack&> onEnd;
    /// Each event key, once per pass, as the time passes it.
    Delegate<const SkeletonTrack&, const SkeletonData::Event&> onEvent;

    static void Reflect(TypeBuilder<SkeletonPlayer>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void PoseNow();
    void FireEvents(const SkeletonTrack& track, float from, float to);

    std::unique_ptr<SkeletonPose> pose;
    std::vector<std::shared_ptr<SkeletonTrack>> tracks;
    std::vector<std::shared_ptr<SkeletonTrack>> started;
};

} // namespace zorvan
