#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// A rectangle in the plane of a canvas (x right, y up, in canvas units), placed relative to the rectangle of its
/// parent. The anchors are fractions of the parent's rectangle; where the two anchors meet, `sizeDelta` is the size,
/// and where they are apart, it is added to the span between them. `anchoredPosition` moves the pivot away from
/// the anchors' reference point. Setting any of these moves the object's transform at once.
class RectTransform : public Component {
public:
    struct Rect {
        glm::vec2 min{0};
        glm::vec2 size{0};
        glm::vec2 Max() const { return min + size; }
        glm::vec2 Center() const { return min + size * 0.5f; }
        bool Contains(glm::vec2 point) const {
            return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
        }
    };

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    /// Sets the size along one axis (0 x, 1 y) whatever the anchors, as the layout does.
    void SetSize(int axis, float size);
    /// Stretches to fill the parent, with `inset` kept free on every side.
    void Stretch(float inset = 0);

    /// Distance of the lower-left and upper-right corners from their anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    /// This rectangle in its own space (relative to its pivot).
    Rect GetRect() const;
    glm::vec2 Size() const { return GetRect().size; }
    /// The four corners in world space, counter-clockwise from the lower left.
    void WorldCorners(glm::vec3 corners[4]) const;

    /// Recomputes the object's local position from the parent's rectangle; called by whatever changes either.
    void Apply();
    /// Applies this rectangle and everything below it.
    void ApplyTree();

    /// The parent's rectangle in the parent's own space; a root without a parent rectangle uses `rootSize`.
    Rect ParentRect() const;

    /// Size of a root rectangle that no parent rectangle encloses (the canvas sets it to the canvas size).
    glm::vec2 rootSize{1920, 1080};

    static void Reflect(TypeBuilder<RectTransform>& type);

protected:
    void Awake() override { Apply(); }
    void OnTransformParentChanged() override { ApplyTree(); }
};

} // namespace zorvan
