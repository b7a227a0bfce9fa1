#pragma once

#include "engine/canvas/VirtualList.h"

namespace zorvan {

/// A virtual grid of cells of one size. It scrolls along its lines: a vertical grid fills rows from the left and
/// scrolls down, a `horizontal` one fills columns from the top and scrolls to the right. A line holds
/// `constraintCount` cells, or as many as fit across the view when that is 0.
class GridView : public VirtualList {
public:
    bool horizontal = false;
    /// The cell's size; zero takes the template's.
    glm::vec2 cellSize{0};
    glm::vec2 spacing{0};
    int constraintCount = 0;

    glm::vec2 CellSize();
    int CellsPerLine();
    /// The whole lines that fit in the view along the scrolling axis; at least 1.
    int LinesInView();

    int Axis() const override { return horizontal ? 0 : 1; }
    float ContentLength() override;
    /// The length along the scrolling axis that `count` cells take.
    float ContentLengthFor(int count);
    float ItemStart(int index) override;

    static void Reflect(TypeBuilder<GridView>& type);

protected:
    void LateUpdate() override;
    void VisibleRange(float from, float to, int& first, int& last) override;
    void Place(ListHolder& holder) override;

private:
    /// How many cells fit across the view along `axis`, spacing between them; at least 1.
    int CellsThatFit(int axis);
    glm::vec2 measured{0};
    int placedPerLine = 0;
};

} // namespace zorvan
