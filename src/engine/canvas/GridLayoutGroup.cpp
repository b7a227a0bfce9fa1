/*
 * Places children in equal cells in two passes. The horizontal pass gives the children their width
 * at a provisional position; the vertical pass settles columns and rows with CellCounts and then
 * sets position and size on both axes. MinSize and PreferredSize turn the same kind of count into
 * lengths. A flexible group's height depends on its present width, so the width has to be settled
 * before the height is asked for.
 */
#include "engine/canvas/GridLayoutGroup.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

// Matches the exact spelling, case included; other text gives nullopt, not a default corner.
std::optional<GridLayoutGroup::Corner> EnumText<GridLayoutGroup::Corner>::Parse(std::string_view text) {
    if (text == "UpperLeft")
        return GridLayoutGroup::Corner::UpperLeft;
    if (text == "UpperRight")
        return GridLayoutGroup::Corner::UpperRight;
    if (text == "LowerLeft")
        return GridLayoutGroup::Corner::LowerLeft;
    if (text == "LowerRight")
        return GridLayoutGroup::Corner::LowerRight;
    return std::nullopt;
}

std::optional<GridLayoutGroup::Axis> EnumText<GridLayoutGroup::Axis>::Parse(std::string_view text) {
    if (text == "Horizontal")
        return GridLayoutGroup::Axis::Horizontal;
    if (text == "Vertical")
        return GridLayoutGroup::Axis::Vertical;
    return std::nullopt;
}

std::optional<GridLayoutGroup::Constraint> EnumText<GridLayoutGroup::Constraint>::Parse(std::string_view text) {
    if (text == "Flexible")
        return GridLayoutGroup::Constraint::Flexible;
    if (text == "FixedColumnCount")
        return GridLayoutGroup::Constraint::FixedColumnCount;
    if (text == "FixedRowCount")
        return GridLayoutGroup::Constraint::FixedRowCount;
    return std::nullopt;
}

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {

// Division rounded up, for counts of zero or more: 7 children in lines of 3 give (7 + 2) / 3 = 3.
// A divisor of 0 or less returns `a` unchanged.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

} // namespace

glm::ivec2 GridLayoutGroup::CellCounts(int count) const {
    // A constraint count of 0 or less acts as 1.
    int fixed = std::max(constraintCount, 1);
    glm::ivec2 cells(1);
    if (constraint == Constraint::FixedColumnCount) {
        cells = {fixed, count > fixed ? CeilDiv(count, fixed) : 1};
    } else if (constraint == Constraint::FixedRowCount) {
        cells = {CeilDiv(count, fixed), fixed};
    } else {
        RectTransform* rect = Rect();
        glm::vec2 size = rect ? rect->Size() : glm::vec2(0);
        for (int axis = 0; axis < 2; ++axis) {
            float step = cellSize[axis] + spacing[axis];
            // The last cell has no spacing after it, so one spacing is added to the room. With a
            // width of 320, no padding, cells of 100 and spacing 10, 330 / 110 gives 3 columns.
            // The 0.001 keeps rounding error from losing an exact fit.
            float inner = size[axis] - padding.Along(axis) + spacing[axis] + 0.001f;
            cells[axis] = step > 0 ? std::max(1, static_cast<int>(std::floor(inner / step))) : 1;
        }
    }
    // A fixed row count with no children gives 0 columns above; raising it to 1 keeps SetCells
    // from dividing by zero.
    return glm::max(cells, glm::ivec2(1));
}

// A flexible group can narrow to one column, while its height follows from the columns that fit
// its present width.
float GridLayoutGroup::MinSize(int axis) {
    int count = static_cast<int>(LaidOutChildren().size());
    int lines = 1;
    if (axis == 0) {
        lines = constraint == Constraint::FixedColumnCount ? std::max(constraintCount, 1)
                : constraint == Constraint::FixedRowCount  ? CeilDiv(count, std::max(constraintCount, 1))
                                                           : 1;
    } else {
        lines = constraint == Constraint::FixedColumnCount ? CeilDiv(count, std::max(constraintCount, 1))
                : constraint == Constraint::FixedRowCount  ? std::max(constraintCount, 1)
                                                           : CeilDiv(count, CellCounts(count).x);
    }
    lines = std::max(lines, 1);
    // Each line brings a spacing and the last one is taken back: 3 lines of 100 with spacing 10
    // need 320 plus padding. An empty group still takes one line.
    return padding.Along(axis) + (cellSize[axis] + spacing[axis]) * static_cast<float>(lines) - spacing[axis];
}

float GridLayoutGroup::PreferredSize(int axis) {
    if (axis == 0 && constraint == Constraint::Flexible) {
        int count = static_cast<int>(LaidOutChildren().size());
        // A flexible group prefers a nearly square grid: 10 children give a root of about 3.16, so
        // 4 columns.
        int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
        return padding.Along(0) + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    }
    return MinSize(axis);
}

void GridLayoutGroup::SetCells(int axis) {
    auto children = LaidOutChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Only the width matters in this pass; the position 0 is replaced in the vertical pass.
        for (RectTransform* child : children) {
            SetChildAlongAxis(*child, 0, 0, cellSize.x);
        }
        return;
    }
    glm::ivec2 cells = CellCounts(count);
    int perLine = startAxis == Axis::Horizontal ? cells.x : cells.y;
    glm::ivec2 actual;
    if (startAxis == Axis::Horizontal) {
        // Counts only the columns and rows in use, so that StartOffset aligns the filled block and
        // not the empty room: 3 children where 5 columns fit give 3 columns.
        actual.x = std::clamp(cells.x, 1, std::max(count, 1));
        actual.y = std::clamp(cells.y, 1, std::max(CeilDiv(count, perLine), 1));
    } else {
        actual.y = std::clamp(cells.y, 1, std::max(count, 1));
        actual.x = std::clamp(cells.x, 1, std::max(CeilDiv(count, perLine), 1));
    }
    glm::vec2 required = glm::vec2(actual) * cellSize + glm::vec2(actual - 1) * spacing;
    glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 cells in a line, child 5 goes to column 2, row 1 when filling rows, and to column
        // 1, row 2 when filling columns.
        glm::ivec2 at =
            startAxis == Axis::Horizontal ? glm::ivec2(i % perLine, i / perLine) : glm::ivec2(i / perLine, i % perLine);
        // Mirrors within the used columns, so of 3 columns the first child takes column 2; rows do
        // the same below.
        if (right) {
            at.x = actual.x - 1 - at.x;
        }
        if (bottom) {
            at.y = actual.y - 1 - at.y;
        }
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * at.x, cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * at.y, cellSize.y);
    }
}

} // namespace zorvan
