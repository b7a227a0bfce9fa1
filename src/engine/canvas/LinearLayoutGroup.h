#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace zorvan {

/// Children one after another, in a column (vertical) or a row. With child control on an axis the group sets the
/// children's sizes on it from their wishes: along the line the minimum sizes when space is short, the preferred
/// when there is enough, and the rest shared by flexibility; across the line the full width where a child is
/// flexible, else its preferred size. Force-expand makes every child flexible.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    /// Last child first.
    bool reverseArrangement = false;

    float MinSize(int axis) override { return Totals(axis).min; }
    float PreferredSize(int axis) override { return Totals(axis).preferred; }
    float FlexibleSize(int axis) override { return Totals(axis).flexible; }

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    static void Reflect(TypeBuilder<LinearLayoutGroup>& type);

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical(vertical) {}

private:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    Sizes ChildSizes(RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;
    void SetChildrenAlongAxis(int axis);
    std::vector<RectTransform*> Ordered() const;

    bool vertical;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
};

} // namespace zorvan
