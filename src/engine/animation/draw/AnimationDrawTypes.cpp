#include "engine/animation/draw/AnimationDrawTypes.h"

#include "engine/animation/draw/LayeredModelGraphic.h"
#include "engine/animation/draw/LayeredModelRenderer.h"
#include "engine/animation/draw/SkeletonGraphic.h"
#include "engine/animation/draw/SkeletonRenderer.h"

namespace zorvan {

void RegisterAnimationDrawTypes(TypeRegistry& registry) {
    // The bases first: their fields are copied into the types that build on them.
    registry.RegisterOnce<WorldGraphic>("WorldGraphic");
    registry.RegisterOnce<Graphic>("Graphic");
    registry.RegisterOnce<SkeletonRenderer>("SkeletonRenderer");
    registry.RegisterOnce<SkeletonGraphic>("SkeletonGraphic");
    registry.RegisterOnce<LayeredModelRenderer>("LayeredModelRenderer");
    registry.RegisterOnce<LayeredModelGraphic>("LayeredModelGraphic");
}

} // namespace zorvan
