/*
 * Finds where a ray enters a box by carrying the ray into the box's own space, so that turned,
 * scaled or mirrored objects need no special case.
 */
#include "battle/view/UnitCollider.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <limits>

namespace zorvan {

void UnitCollider::Reflect(TypeBuilder<UnitCollider>& type) {
    type.Field("center", &UnitCollider::center).Field("size", &UnitCollider::size);
}

std::optional<float> UnitCollider::Raycast(glm::vec3 origin, glm::vec3 direction) const {
    if (!IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const Transform& transform = GetObject().transform;
    glm::vec3 localOrigin = transform.InverseTransformPoint(origin);
    // With w = 0 the translation drops out. The direction isn't normalized again, so the result
    // counts in lengths of the caller's `direction`, even under scale.
    glm::vec3 localDirection = glm::vec3(transform.WorldToLocal() * glm::vec4(direction, 0));
    glm::vec3 lo = center - size * 0.5f;
    glm::vec3 hi = center + size * 0.5f;
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(localDirection[axis]) < 1e-6f) {
            if (localOrigin[axis] < std::min(lo[axis], hi[axis]) || localOrigin[axis] > std::max(lo[axis], hi[axis])) {
                return std::nullopt;
            }
            continue;
        }
        float a = (lo[axis] - localOrigin[axis]) / localDirection[axis];
        float b = (hi[axis] - localOrigin[axis]) / localDirection[axis];
        // From z = -5 along +z, faces at -0.5 and 0.5 give 4.5 and 5.5. An origin inside the box
        // yields 0.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    if (enter > leave) {
        return std::nullopt;
    }
    return enter;
}

} // namespace zorvan
