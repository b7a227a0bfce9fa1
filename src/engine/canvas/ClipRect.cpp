/*
 * Tests a world point against the ClipRects above an object. The walk starts at the parent, so an
 * object's own ClipRect never hides it, and a mask without a RectTransform clips nothing.
 */
#include "engine/canvas/ClipRect.h"

#include "engine/scene/Object.h"

namespace zorvan {

bool ClipRect::Visible(const Object& object, glm::vec3 world) {
    for (const Object* node = object.Parent(); node; node = node->Parent()) {
        ClipRect* mask = node->GetComponent<ClipRect>();
        if (!mask || !mask->IsActiveAndEnabled()) {
            continue;
        }
        RectTransform* rect = node->GetComponent<RectTransform>();
        glm::vec3 local = node->transform.InverseTransformPoint(world);
        if (rect && !rect->GetRect().Contains({local.x, local.y})) {
            return false;
        }
    }
    return true;
}

} // namespace zorvan
