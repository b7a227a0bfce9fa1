/*
 * Puts an object at the world position of a named bone on each late update, keeping the bone's
 * index between frames.
 */
#include "engine/animation/skeleton/BoneFollower.h"

#include "engine/scene/Object.h"

namespace zorvan {

void BoneFollower::Reflect(TypeBuilder<BoneFollower>& type) {
    type.Field("skeleton", &BoneFollower::skeleton).Field("bone", &BoneFollower::boneName);
}

bool BoneFollower::Bind(SkeletonPlayer& player, const std::string& boneToFollow) {
    skeleton = Ref<SkeletonPlayer>(&player);
    boneName = boneToFollow;
    bone = player.FindBone(boneName);
    if (bone < 0) {
        skeleton = nullptr;
        return false;
    }
    return true;
}

bool BoneFollower::Valid() const {
    return skeleton && skeleton->Valid() && skeleton->FindBone(boneName) >= 0;
}

void BoneFollower::Follow() {
    SkeletonPlayer* player = skeleton.Get();
    if (!player || !player->Valid()) {
        return;
    }
    // Bind may not have run, or the name may have changed since, so the kept index must still
    // match the name.
    if (bone < 0 || player->FindBone(boneName) != bone) {
        bone = player->FindBone(boneName);
        if (bone < 0) {
            return;
        }
    }
    GetObject().transform.SetPosition(player->BoneWorldPosition(bone));
}

} // namespace zorvan
