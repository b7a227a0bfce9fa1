/*
 * Lays children out in a row or column, with one routine for both axes that behaves differently
 * along the line and across it. The children's wishes are gathered per child and summed into the
 * group's own wishes, which a group further up reads in turn. Placing uses the same figures, so
 * the measured and the placed sizes agree. A child the group does not control keeps its size but
 * still occupies a cell, in which it is aligned.
 */
#include "engine/canvas/LinearLayoutGroup.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace zorvan {

void LinearLayoutGroup::Reflect(TypeBuilder<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight)
        .Field("reverseArrangement", &LinearLayoutGroup::reverseArrangement);
}

std::vector<RectTransform*> LinearLayoutGroup::Ordered() const {
    auto children = LaidOutChildren();
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    return children;
}

LinearLayoutGroup::Sizes LinearLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes sizes;
    if (!control) {
        // The present size serves as both minimum and preferred, so such a child's cell does not
        // shrink below it.
        sizes.min = sizes.preferred = child.Size()[axis];
    } else {
        sizes.min = LayoutUtility::MinSize(child.GetObject(), axis);
        sizes.preferred = LayoutUtility::PreferredSize(child.GetObject(), axis);
        sizes.flexible = LayoutUtility::FlexibleSize(child.GetObject(), axis);
    }
    if (expand) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LinearLayoutGroup::Sizes LinearLayoutGroup::Totals(int axis) const {
    // True when `axis` runs across the line: axis 0 for a column, axis 1 for a row.
    bool across = vertical != (axis == 1);
    float pad = padding.Along(axis);
    Sizes total{pad, pad, 0};
    auto children = LaidOutChildren();
    for (RectTransform* child : children) {
        Sizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(sizes.min + pad, total.min);
            total.preferred = std::max(sizes.preferred + pad, total.preferred);
            total.flexible = std::max(sizes.flexible, total.flexible);
        } else {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a gap after each child, but there is none after the last.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearLayoutGroup::SetChildrenAlongAxis(int axis) {
    RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    float size = rect->Size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool across = vertical != (axis == 1);
    auto children = Ordered();
    if (across) {
        float inner = size - padding.Along(axis);
        for (RectTransform* child : children) {
            Sizes sizes = ChildSizes(*child, axis);
            // With 200 across, padding 10 on both sides and a child that prefers 100 with no
            // minimum, the child gets 100, or the inner 180 when it is flexible.
            float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float inCell = (required - child->Size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }
    Sizes total = Totals(axis);
    float position = padding.Start(axis);
    float perFlexible = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // The total already holds the padding and `StartOffset` adds it itself, so it is taken
            // out here.
            position = StartOffset(axis, total.preferred - padding.Along(axis));
        } else {
            // A surplus of 60 over flexibilities 1 and 2 gives 20 per unit, so the children grow
            // by 20 and 40.
            perFlexible = surplus / total.flexible;
        }
    }
    float minToPreferred = 0;
    if (total.min != total.preferred) {
        // Shows how far the space reaches from the minimum total to the preferred one: 150 between
        // 100 and 200 gives 0.5, so a child with minimum 20 and preferred 60 gets 40. Below the
        // minimum total it stays 0 and the children run past the end. The test above avoids
        // dividing by zero.
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        Sizes sizes = ChildSizes(*child, axis);
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float inCell = (childSize - child->Size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + inCell);
        }
        // The step is the cell's length, not the child's, so an uncontrolled child in a larger
        // cell still keeps its neighbours in line.
        position += childSize + spacing;
    }
}

} // namespace zorvan
