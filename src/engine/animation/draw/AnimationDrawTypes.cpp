#include "engine/animation/draw/AnimationDrawTypes.h"

#include "engine/animation/draw/LayeredModelGraphic.h"
#include "engine/animation/draw/LayeredModelRenderer.h"
#include "engine/animation/draw/SkeletonGraphic.h"
#include "engine/animation/draw/SkeletonRenderer.h"

namespace zorvan {

namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterAnimationDrawTypes(TypeRegistry& registry) {
    // The bases first: their fields are copied into the types that build on them.
    Add<WorldGraphic>(registry, "WorldGraphic");
    Add<Graphic>(registry, "Graphic");
    Add<SkeletonRenderer>(registry, "SkeletonRenderer");
    Add<SkeletonGraphic>(registry, "SkeletonGraphic");
    Add<LayeredModelRenderer>(registry, "LayeredModelRenderer");
    Add<LayeredModelGraphic>(registry, "LayeredModelGraphic");
}

} // namespace zorvan
