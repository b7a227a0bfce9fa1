/*
 * Does the arithmetic of a virtual grid: content length, item starts, the indices in view and the
 * place of a holder's cell. All of these build on CellSize and CellsPerLine, which keeps lengths
 * and positions in step. LateUpdate watches the cells per line and asks for a new layout when they
 * change, before the base class does its own update.
 */
#include "engine/canvas/GridView.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

void GridView::Reflect(TypeBuilder<GridView>& type) {
    type.Base<VirtualList>()
        .Field("horizontal", &GridView::horizontal)
        .Field("cellSize", &GridView::cellSize)
        .Field("spacing", &GridView::spacing)
        .Field("constraintCount", &GridView::constraintCount);
}

glm::vec2 GridView::CellSize() {
    // Both sides must be positive; a size of {200, 0} is ignored as a whole in favour of the
    // measured one.
    if (cellSize.x > 0 && cellSize.y > 0) {
        return cellSize;
    }
    if (measured.x <= 0 || measured.y <= 0) {
        ListHolder* spare = SpareHolder();
        RectTransform* rect = spare ? spare->Rect() : nullptr;
        glm::vec2 size = rect ? rect->Size() : glm::vec2(0);
        // Measured from a spare holder once and then kept; a side without a size becomes 100, so
        // later calls skip the measuring.
        measured = {size.x > 0 ? size.x : 100.0f, size.y > 0 ? size.y : 100.0f};
    }
    return measured;
}

int GridView::CellsPerLine() {
    if (constraintCount > 0) {
        return constraintCount;
    }
    // Lines run across the scrolling axis, so a vertical grid counts along x.
    return CellsThatFit(1 - Axis());
}

int GridView::LinesInView() {
    return CellsThatFit(Axis());
}

int GridView::CellsThatFit(int axis) {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    // One spacing is added because the last cell has none after it: a view of 430 with cells of
    // 100 and spacing 10 holds 440 / 110 = 4. Without a view the result is still 1.
    float room = (view ? view->Size()[axis] : 0) - padding.Along(axis) + spacing[axis];
    float step = CellSize()[axis] + spacing[axis];
    return step > 0 ? std::max(1, static_cast<int>(std::floor(room / step + 0.001f))) : 1;
}

float GridView::ContentLength() {
    return ContentLengthFor(ItemCount());
}

float GridView::ContentLengthFor(int count) {
    int axis = Axis();
    // Rounds up to whole lines: 10 items at 4 per line make 3 lines, which at 100 with spacing 10
    // take 320 plus padding.
    int lines = (std::max(count, 0) + CellsPerLine() - 1) / CellsPerLine();
    float step = CellSize()[axis] + spacing[axis];
    float body = lines > 0 ? static_cast<float>(lines) * step - spacing[axis] : 0;
    return padding.Along(axis) + body;
}

float GridView::ItemStart(int index) {
    int line = std::max(index, 0) / CellsPerLine();
    return padding.Start(Axis()) + static_cast<float>(line) * (CellSize()[Axis()] + spacing[Axis()]);
}

void GridView::VisibleRange(float from, float to, int& first, int& last) {
    int axis = Axis();
    float step = CellSize()[axis] + spacing[axis];
    int perLine = CellsPerLine();
    if (step <= 0) {
        // A last index below the first stands for an empty range.
        first = 0;
        last = -1;
        return;
    }
    float start = padding.Start(axis);
    // A line counts once any part of its cells is in view; the spacing after it does not.
    int firstLine = std::max(0, static_cast<int>(std::floor((from - start + spacing[axis]) / step)));
    int lastLine = static_cast<int>(std::floor((to - start) / step));
    first = firstLine * perLine;
    last = (lastLine + 1) * perLine - 1;
}

void GridView::Place(ListHolder& holder) {
    RectTransform* rect = holder.Rect();
    int index = holder.itemIndex;
    if (!rect || index < 0) {
        return;
    }
    int perLine = CellsPerLine();
    glm::vec2 cell = CellSize();
    int line = index / perLine;
    int slot = index % perLine;
    glm::ivec2 at = horizontal ? glm::ivec2(line, slot) : glm::ivec2(slot, line);
    glm::vec2 fromTopLeft = glm::vec2(padding.left, padding.top) + glm::vec2(at) * (cell + spacing);
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->sizeDelta = cell;
    // Anchored to the parent's top left with y pointing up, hence the negative y. The pivot shifts
    // the point inside the cell: a 100 by 100 cell at (110, 110) with a centred pivot goes to
    // (160, -160).
    rect->anchoredPosition = {fromTopLeft.x + cell.x * rect->pivot.x, -fromTopLeft.y - cell.y * (1 - rect->pivot.y)};
    rect->ApplyTree();
}

void GridView::LateUpdate() {
    // The number of cells in a line follows the view's size.
    int perLine = CellsPerLine();
    // `placedPerLine` starts at 0 and CellsPerLine is at least 1, so the first update requests a
    // layout too.
    if (perLine != placedPerLine) {
        placedPerLine = perLine;
        Relayout();
    }
    VirtualList::LateUpdate();
}

} // namespace zorvan
