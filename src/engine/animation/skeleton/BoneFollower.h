#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

/// Keeps its object on a named bone of a skeleton, after the skeleton was posed in the frame.
class BoneFollower : public Component {
public:
    Ref<SkeletonPlayer> skeleton;
    std::string boneName;

    /// Follows `bone` of `player`; false (and following nothing) when the skeleton has no such bone.
    bool Bind(SkeletonPlayer& player, const std::string& bone);
    bool Valid() const;
    /// Moves the object onto the bone now.
    void Follow();

    static void Reflect(TypeBuilder<BoneFollower>& type);

protected:
    void LateUpdate() override { Follow(); }

private:
    int bone = -1;
};

} // namespace zorvan
