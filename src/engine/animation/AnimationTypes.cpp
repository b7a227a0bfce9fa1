/*
 * Gathers the registration of the animation components in one call.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/draw/AnimationDrawTypes.h"
#include "engine/animation/model/LayeredModelTypes.h"
#include "engine/animation/skeleton/SkeletonTypes.h"

namespace zorvan {

void RegisterAnimationTypes(TypeRegistry& registry) {
    RegisterSkeletonTypes(registry);
    RegisterLayeredModelTypes(registry);
    RegisterAnimationDrawTypes(registry);
    // Animator stands for the three types below, which are registered together. The calls above
    // come before this check and so run each time.
    if (registry.Find<Animator>()) {
        return;
    }
    registry.Register<Animator>("Animator");
    registry.Register<ClipPlayer>("ClipPlayer");
    registry.Register<StateExitObserver>("StateExitObserver");
}

} // namespace zorvan
