#include "ui/SecretaryInset.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "ui/BaseUI.h"

#include <cmath>

namespace zorvan {

namespace {

/// The canvas that fits the screen and holds `object`: the outermost one above it.
Canvas* ScreenCanvas(const Object& object) {
    Canvas* found = nullptr;
    for (const Object* node = &object; node; node = node->Parent()) {
        if (Canvas* canvas = node->GetComponent<Canvas>()) {
            found = canvas;
        }
    }
    return found;
}

} // namespace

void SecretaryInset::Apply() {
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    Object* parent = GetObject().Parent();
    Canvas* canvas = ScreenCanvas(GetObject());
    if (!rect || !parent || !canvas || canvas->renderMode == Canvas::RenderMode::World) {
        return;
    }
    if (!authored) {
        authored = glm::vec2(rect->anchorMin.x, rect->anchorMax.x);
    }
    // The area is measured on the layer's canvas; both canvases fit the same screen, so its pixels translate.
    glm::vec2 clearance(0);
    if (BaseUI* layer = BaseUI::instance()) {
        const Canvas* own = layer->GetObject().GetComponent<Canvas>();
        clearance = layer->SecretaryClearance() * (own ? own->ScaleFactor() : 1) / canvas->ScaleFactor();
    }
    RectTransform::Rect area = rect->ParentRect();
    float want = 0;
    if (clearance.x > 0 && clearance.y > 0 && area.size.x > 0) {
        // The lower right corner where the template puts it, in the parent's space, then in the canvas's.
        glm::vec3 corner(area.min.x + authored->y * area.size.x + rect->OffsetMax().x,
                         area.min.y + rect->anchorMin.y * area.size.y + rect->OffsetMin().y, 0);
        const Transform& from = parent->transform;
        const Transform& to = canvas->GetObject().transform;
        glm::vec3 edge = to.InverseTransformPoint(from.TransformPoint(corner));
        float unit = to.InverseTransformPoint(from.TransformPoint(corner + glm::vec3(1, 0, 0))).x - edge.x;
        glm::vec2 half = canvas->Size() * 0.5f;
        float limit = half.x - clearance.x - gap;
        if (edge.y < clearance.y - half.y && edge.x > limit && unit > 0) {
            want = (edge.x - limit) / unit / area.size.x;
        }
    }
    // The anchors move, not the offsets, so that tweens and code that move the rectangle keep working.
    const bool stretches = authored->x != authored->y;
    glm::vec2 anchors(stretches ? authored->x : authored->x - want, authored->y - want);
    if (std::fabs(anchors.x - rect->anchorMin.x) < 1e-6f && std::fabs(anchors.y - rect->anchorMax.x) < 1e-6f) {
        return;
    }
    rect->anchorMin.x = anchors.x;
    rect->anchorMax.x = anchors.y;
    rect->ApplyTree();
}

} // namespace zorvan
