/*
 * Registers three skeleton components with a type registry under fixed names, and takes
 * SkeletonPlayer being there as the sign that the whole group is already in.
 */
#include "engine/animation/skeleton/SkeletonTypes.h"

#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/animation/skeleton/SkeletonGhost.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

namespace zorvan {

void RegisterSkeletonTypes(TypeRegistry& registry) {
    if (registry.Find<SkeletonPlayer>()) {
        return;
    }
    registry.Register<SkeletonPlayer>("SkeletonPlayer");
    registry.Register<BoneFollower>("BoneFollower");
    registry.Register<SkeletonGhost>("SkeletonGhost");
}

} // namespace zorvan
