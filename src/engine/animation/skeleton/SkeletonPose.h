#pragma once

#include "engine/animation/skeleton/SkeletonData.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// The state of one skeleton at one moment: every bone's local values and its place in skeleton space, every
/// slot's picture and colour, and the skin in use. Animations write into it; it needs no drawing to work.
class SkeletonPose {
public:
    struct BoneState {
        float x = 0;
        float y = 0;
        float rotation = 0;
        glm::vec2 scale{1};
    };
    struct SlotState {
        std::string attachment;
        glm::vec4 color{1};
    };

    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data; }

    /// Puts on a skin by name; throws std::invalid_argument when the skeleton has none of that name. The empty
    /// name puts on the default skin (or none when there is no default).
    void SetSkin(std::string_view skinName);
    const SkeletonData::Skin* Skin() const { return skin; }

    /// Bones and slots back to the setup pose.
    void SetToSetup();
    /// Applies `animation` at `time` seconds over the current values.
    void Apply(const SkeletonData::Animation& animation, float time);
    /// Recomputes where the bones are from their local values.
    void UpdateWorld();

    std::vector<BoneState> bones;
    std::vector<SlotState> slots;
    /// Each bone in skeleton space, as a 2D affine matrix; valid after `UpdateWorld`.
    std::vector<glm::mat3> world;

    /// The attachment a slot shows, from the skin or else the default skin; null when none.
    const SkeletonData::Attachment* AttachmentOf(int slot) const;

private:
    std::shared_ptr<const SkeletonData> data;
    const SkeletonData::Skin* skin = nullptr;
};

/// T * R * S in 2D.
glm::mat3 LocalMatrix(float x, float y, float degrees, glm::vec2 scale);

} // namespace zorvan
