/*
 * Computes rectangles and local positions from anchors, pivot, offset and size delta. Sizes are
 * never stored: GetRect asks ParentRect, which asks the parent's GetRect, and so on up to a root
 * that uses rootSize. Changes travel the other way, from the setters through Apply and ApplyTree
 * to the children. Code that writes the fields directly must call ApplyTree itself afterwards.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/scene/Object.h"

namespace zorvan {

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    anchorMin = value;
    ApplyTree();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    anchorMax = value;
    ApplyTree();
}

void RectTransform::SetPivot(glm::vec2 value) {
    pivot = value;
    ApplyTree();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    anchoredPosition = value;
    // Moving leaves this rectangle's size and own-space corners as they were, so the children's
    // positions still hold and only this object is applied.
    Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    sizeDelta = value;
    ApplyTree();
}

void RectTransform::SetSize(int axis, float size) {
    Rect parent = ParentRect();
    float span = (anchorMax[axis] - anchorMin[axis]) * parent.size[axis];
    // With a parent 800 wide and anchors at 0.25 and 0.75 the span is 400, so a size of 500 needs
    // a delta of 100.
    sizeDelta[axis] = size - span;
    ApplyTree();
}

void RectTransform::Stretch(float inset) {
    anchorMin = glm::vec2(0);
    anchorMax = glm::vec2(1);
    anchoredPosition = glm::vec2(0);
    sizeDelta = glm::vec2(-2 * inset);
    ApplyTree();
}

glm::vec2 RectTransform::OffsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
    return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // Read the opposite corner first, since it depends on both fields overwritten below. From
    // offsets -50 and 50 with a centred pivot, setting the minimum to -30 gives size delta 80 and
    // position 10, and the maximum stays 50.
    glm::vec2 offsetMax = OffsetMax();
    sizeDelta = offsetMax - value;
    anchoredPosition = value + sizeDelta * pivot;
    ApplyTree();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 offsetMin = OffsetMin();
    sizeDelta = value - offsetMin;
    anchoredPosition = offsetMin + sizeDelta * pivot;
    ApplyTree();
}

RectTransform::Rect RectTransform::ParentRect() const {
    Object* parent = GetObject().Parent();
    if (RectTransform* rect = parent ? parent->GetComponent<RectTransform>() : nullptr) {
        return rect->GetRect();
    }
    // A root rectangle is centred on its origin: 1920 by 1080 starts at (-960, -540).
    return Rect{-rootSize * 0.5f, rootSize};
}

RectTransform::Rect RectTransform::GetRect() const {
    Rect parent = ParentRect();
    glm::vec2 span = (anchorMax - anchorMin) * parent.size;
    glm::vec2 size = span + sizeDelta;
    return Rect{-pivot * size, size};
}

void RectTransform::Apply() {
    Rect parent = ParentRect();
    glm::vec2 low = parent.min + anchorMin * parent.size;
    glm::vec2 high = parent.min + anchorMax * parent.size;
    glm::vec2 reference = low + (high - low) * pivot;
    glm::vec3 local = GetObject().transform.LocalPosition();
    glm::vec2 position = reference + anchoredPosition;
    // Depth is kept, and an unchanged position is not written again.
    if (local.x != position.x || local.y != position.y) {
        GetObject().transform.SetLocalPosition({position.x, position.y, local.z});
    }
}

void RectTransform::ApplyTree() {
    Apply();
    // The descent stops at a child without a RectTransform, matching ParentRect, which looks no
    // further than the direct parent.
    for (Object* child : GetObject().Children()) {
        if (RectTransform* rect = child->GetComponent<RectTransform>()) {
            rect->ApplyTree();
        }
    }
}

void RectTransform::WorldCorners(glm::vec3 corners[4]) const {
    Rect rect = GetRect();
    const Transform& transform = GetObject().transform;
    corners[0] = transform.TransformPoint({rect.min.x, rect.min.y, 0});
    corners[1] = transform.TransformPoint({rect.Max().x, rect.min.y, 0});
    corners[2] = transform.TransformPoint({rect.Max().x, rect.Max().y, 0});
    corners[3] = transform.TransformPoint({rect.min.x, rect.Max().y, 0});
}

} // namespace zorvan
