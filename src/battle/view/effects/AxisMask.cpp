/*
 * Makes a random offset by taking a random direction, dropping the axes outside the mask and
 * stretching what is left to a random length.
 */
#include "battle/view/effects/AxisMask.h"

#include "battle/view/effects/ViewRandom.h"

namespace zorvan {

glm::vec3 AxisMaskClass::Range(AxisMask type, float min, float max) {
    auto bits = static_cast<int32_t>(type);
    if (bits == 0) {
        return glm::vec3(0);
    }
    glm::vec3 v = ViewRandom::OnUnitSphere();
    if (!(bits & 1)) {
        v.x = 0;
    }
    if (!(bits & 2)) {
        v.y = 0;
    }
    if (!(bits & 4)) {
        v.z = 0;
    }
    // Dropping axes shortens the vector, so it is normalized again; a zero remainder must not be
    // divided.
    float length = glm::length(v);
    v = length > 0 ? v / length : glm::vec3(0);
    return v * ViewRandom::Range(min, max);
}

} // namespace zorvan
