#pragma once

#include "engine/canvas/LayoutController.h"
#include "engine/canvas/LayoutSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

/// Where a block sits in the space around it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Space kept free inside a rectangle, in canvas units. In a template: "16" for all sides, or
/// "left, right, top, bottom".
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    /// Left and right, or top and bottom (axis 1).
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    /// Left, or top (axis 1): where the first child starts.
    float Start(int axis) const { return axis == 0 ? left : top; }
};

template <>
struct FieldCodec<Padding> {
    static std::string Parse(std::string_view text, Padding& out, BuildContext& context);
};

template <>
struct EnumText<TextAnchor> {
    static std::optional<TextAnchor> Parse(std::string_view text);
};

/// Places the active children of its object that do not ignore the layout; a child's place is measured from the
/// top left of the group's rectangle, inside the padding. The group's own size wishes come from its children.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void Reflect(TypeBuilder<LayoutGroup>& type);

protected:
    RectTransform* Rect() const { return GetComponent<RectTransform>(); }
    /// The children placed by the group, in order.
    std::vector<RectTransform*> LaidOutChildren() const;
    /// 0 for the left or top, 0.5 for the middle, 1 for the right or bottom.
    float AlignmentOnAxis(int axis) const;
    /// Where a block of `required` units (padding left out) starts so that it sits by the alignment.
    float StartOffset(int axis, float required) const;
    /// Puts `child` at `position` from the top left on `axis`, `size` units long (its own size when negative).
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);
};

} // namespace zorvan
