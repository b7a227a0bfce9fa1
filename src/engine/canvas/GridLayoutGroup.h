#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace zorvan {

/// Children in cells of one size, filled row by row (or column by column) from a corner. The number of columns
/// (or rows) is fixed by `constraintCount`, or as many as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    /// Which way cells are filled first.
    Axis startAxis = Axis::Horizontal;
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;

    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

    static void Reflect(TypeBuilder<GridLayoutGroup>& type);

private:
    /// Columns and rows for `count` children in the group's present size.
    glm::ivec2 CellCounts(int count) const;
    void SetCells(int axis);
};

template <>
struct EnumText<GridLayoutGroup::Corner> {
    static std::optional<GridLayoutGroup::Corner> Parse(std::string_view text);
};
template <>
struct EnumText<GridLayoutGroup::Axis> {
    static std::optional<GridLayoutGroup::Axis> Parse(std::string_view text);
};
template <>
struct EnumText<GridLayoutGroup::Constraint> {
    static std::optional<GridLayoutGroup::Constraint> Parse(std::string_view text);
};

} // namespace zorvan
