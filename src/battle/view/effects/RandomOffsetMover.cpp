/*
 * Shifts an object a little further toward a random offset at each visualize step, and rolls a new
 * target on arrival. Both offsets start at zero, so the first step already counts as arrived and
 * rolls.
 */
#include "battle/view/effects/RandomOffsetMover.h"

#include "battle/view/effects/ViewRandom.h"
#include "engine/animation/Smoothing.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

float RandomOffsetMover::Roll(bool rand) {
    return rand ? ViewRandom::Range(-1.0f, 1.0f) : 0.0f;
}

void RandomOffsetMover::Visualize() {
    Transform& transform = GetObject().transform;
    // Taking off the last offset recovers the resting place, so the wander adds to other movement:
    // at 5.03 with offset 0.03, rest is 5.
    glm::vec3 rest = transform.LocalPosition() - offset;
    offset = MoveTowards(offset, targetOffset, speed * float(GetWorld().time.deltaTime));
    transform.SetLocalPosition(rest + offset);
    glm::vec3 gap = offset - targetOffset;
    // Compares squared lengths: 0.0001 means within 0.01.
    if (glm::dot(gap, gap) < 0.0001f) {
        glm::vec3 next(Roll(x), Roll(y), Roll(z));
        float length = glm::length(next);
        // With the three axes off the roll has no length, and dividing by it would give NaN.
        targetOffset = length > 0 ? next / length * radius : glm::vec3(0);
    }
}

void RandomOffsetMover::Reflect(TypeBuilder<RandomOffsetMover>& type) {
    type.Field("speed", &RandomOffsetMover::speed)
        .Field("radius", &RandomOffsetMover::radius)
        .Field("x", &RandomOffsetMover::x)
        .Field("y", &RandomOffsetMover::y)
        .Field("z", &RandomOffsetMover::z);
}

} // namespace zorvan
