/*
 * Scales an object evenly by the tighter of its two axes, and writes the scale only when it
 * differs noticeably from the present one.
 */
#include "engine/canvas/GrowToFit.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

void GrowToFit::Apply() {
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    glm::vec2 own = rect->Size();
    glm::vec2 room = rect->ParentRect().size - reserved;
    float scale = maxScale;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without size sets no limit and would divide by zero.
        if (own[axis] > 0) {
            scale = std::min(scale, room[axis] / own[axis]);
        }
    }
    // Applied last, so too little room, even negative, gives 1.
    scale = std::max(scale, 1.0f);
    glm::vec3 now = GetObject().transform.LocalScale();
    if (std::fabs(now.x - scale) > 0.0001f || std::fabs(now.y - scale) > 0.0001f) {
        GetObject().transform.SetLocalScale({scale, scale, now.z});
    }
}

} // namespace zorvan
