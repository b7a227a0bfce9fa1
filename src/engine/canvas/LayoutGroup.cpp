/*
 * Common ground of the layout groups: reads padding and alignment from text, picks the children to
 * place, and turns a distance from the group's top left into anchors, size and offset. A derived
 * group collects its children, asks where their block starts in its current size, and then writes
 * the children one axis at a time.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/scene/Object.h"

namespace zorvan {

std::string FieldCodec<Padding>::Parse(std::string_view text, Padding& out, BuildContext&) {
    float values[4] = {0, 0, 0, 0};
    if (ParseNumbers(text, values, 4).empty()) {
        out = {values[0], values[1], values[2], values[3]};
        return {};
    }
    double all = 0;
    if (ParseNumber(text, all).empty()) {
        float side = static_cast<float>(all);
        out = {side, side, side, side};
        return {};
    }
    return "'" + std::string(text) + "' is not a padding: give one number or four (left, right, top, bottom)";
}

std::optional<TextAnchor> EnumText<TextAnchor>::Parse(std::string_view text) {
    static const char* const names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    // The names must stay in the enum's order, since the index becomes the value.
    for (int i = 0; i < 9; ++i) {
        if (text == names[i]) {
            return static_cast<TextAnchor>(i);
        }
    }
    return std::nullopt;
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> result;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying() || LayoutUtility::IgnoresLayout(*child)) {
            continue;
        }
        if (auto* rect = child->GetComponent<RectTransform>()) {
            result.push_back(rect);
        }
    }
    return result;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int index = static_cast<int>(childAlignment);
    // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and
    // 5 / 3 = 1 gives 0.5 down.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    RectTransform* rect = Rect();
    float available = rect ? rect->Size()[axis] : 0;
    // A centred block of 100 in a rectangle of 200 with padding 10 on both sides has 80 to spare
    // and starts at 10 + 40 = 50. A negative surplus moves a centred block back by half the
    // excess.
    float surplus = available - (required + padding.Along(axis));
    return padding.Start(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    if (size < 0) {
        size = child.Size()[axis];
    }
    // Anchored at the parent's top left: x grows to the right, positions on y grow downwards.
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.sizeDelta[axis] = size;
    // The offset places the pivot, not the corner: position 10, size 40 and pivot 0.5 give 30 on x
    // and -30 on y.
    child.anchoredPosition[axis] = axis == 0 ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
    child.ApplyTree();
}

} // namespace zorvan
