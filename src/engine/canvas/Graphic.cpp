/*
 * Decides whether a point hits a graphic: the rectangle test comes first, and an optional alpha
 * test through the virtual AlphaAt follows.
 */
#include "engine/canvas/Graphic.h"

#include "engine/scene/Object.h"

namespace zorvan {

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("alphaHitTestMinimumThreshold", &Graphic::alphaHitTestMinimumThreshold);
}

bool Graphic::HitTest(glm::vec2 local) {
    if (!Rect().GetRect().Contains(local)) {
        return false;
    }
    // A threshold of 0 or less skips AlphaAt; an alpha equal to the threshold still hits.
    return alphaHitTestMinimumThreshold <= 0 || AlphaAt(local) >= alphaHitTestMinimumThreshold;
}

} // namespace zorvan
