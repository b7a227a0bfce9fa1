/*
 * Draws a tinted cover with a rectangular gap and decides which touches the cover takes. The four
 * edges are shared by both jobs: Draw turns them into canvas positions, and HitTest turns the
 * touch into the same 0 to 1 range. Changing the hole therefore moves the picture and the touch
 * area together.
 */
#include "game/story/HollowMask.h"

#include "engine/canvas/CanvasDraw.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zorvan {

void HollowMask::Reflect(TypeBuilder<HollowMask>& type) {
    type.Base<Graphic>()
        .Field("left", &HollowMask::left)
        .Field("right", &HollowMask::right)
        .Field("top", &HollowMask::top)
        .Field("bottom", &HollowMask::bottom);
}

void HollowMask::SetDefault() {
    SetHole(0, 1, 1, 0);
}

void HollowMask::SetAllMask() {
    SetHole(0.5f, 0.5f, 0.5f, 0.5f);
}

void HollowMask::SetHole(float holeLeft, float holeRight, float holeTop, float holeBottom) {
    left = holeLeft;
    right = holeRight;
    top = holeTop;
    bottom = holeBottom;
}

void HollowMask::Draw(const CanvasDraw& draw) {
    Color tint = color;
    tint.a *= draw.alpha;
    if (tint.a <= 0) {
        return;
    }
    RectTransform::Rect rect = Rect().GetRect();
    glm::vec2 holeMin = rect.min + rect.size * glm::vec2(left, bottom);
    glm::vec2 holeMax = rect.min + rect.size * glm::vec2(right, top);
    holeMin = glm::clamp(holeMin, rect.min, rect.Max());
    // The lower bound is holeMin, so edges given the wrong way round shrink the hole to nothing
    // instead of giving it a negative size.
    holeMax = glm::clamp(holeMax, holeMin, rect.Max());
    // Four bands around the hole: below, above, and the two sides between them.
    const glm::vec4 bands[] = {
        {rect.min.x, rect.min.y, rect.size.x, holeMin.y - rect.min.y},
        {rect.min.x, holeMax.y, rect.size.x, rect.Max().y - holeMax.y},
        {rect.min.x, holeMin.y, holeMin.x - rect.min.x, holeMax.y - holeMin.y},
        {holeMax.x, holeMin.y, rect.Max().x - holeMax.x, holeMax.y - holeMin.y},
    };
    // For a 200 by 100 rectangle at the origin with edges 0.25, 0.75, top 0.8 and bottom 0.2, the
    // hole runs from (50, 20) to (150, 80). The bands are then two of 200 by 20 and two of 50 by
    // 60. They do not overlap, so a translucent tint stays even. With SetAllMask the side bands
    // have no height and are skipped.
    for (const glm::vec4& band : bands) {
        if (band.z <= 0 || band.w <= 0) {
            continue;
        }
        Sprite shape;
        shape.size = {band.z, band.w};
        shape.pivot = glm::vec2(0);
        shape.color = tint;
        glm::mat4 transform = glm::translate(draw.transform, glm::vec3(band.x, band.y, 0));
        draw.list.AddSprite(shape, transform, draw.NextStyle("HollowMask"));
    }
}

bool HollowMask::HitTest(glm::vec2 local) {
    RectTransform::Rect rect = Rect().GetRect();
    if (!rect.Contains(local)) {
        return false;
    }
    glm::vec2 at = (local - rect.min) / rect.size;
    // The comparisons are strict, so a touch exactly on a hole's edge belongs to the cover. With
    // all edges at 0.5 no point can be inside, and the whole rectangle takes touches.
    bool inHole = at.x > left && at.x < right && at.y > bottom && at.y < top;
    return !inHole;
}

} // namespace zorvan
