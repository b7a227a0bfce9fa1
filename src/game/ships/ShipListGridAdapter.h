#pragma once

#include "data/model/ShipData.h"
#include "engine/canvas/GridView.h"

#include <memory>
#include <optional>
#include <vector>

namespace zorvan {

class ShipListPlateHandler;

/// One cell of the ship list grid and the plate on its root.
struct ShipCellViewsHolder {
    ListHolder* holder = nullptr;
    Ref<ShipListPlateHandler> handler;
};

/// The ship list's horizontally scrolling grid: only the cells in view exist, each bound again to the ship at its
/// index as it scrolls in. The ships fill the columns from the top, three to a column, and the view shows seven
/// columns whatever the screen's shape: the plates are drawn as large as seven across and three down allow, the
/// spacing between the columns takes up the rest of the width and the rows stand together in the middle. The arrows
/// tell whether more ships lie to either side.
class ShipListGridAdapter : public GridView {
public:
    static constexpr int Rows = 3;
    static constexpr int ColumnsInView = 7;
    /// The most space between two rows, in plate heights.
    static constexpr float MostRowGap = 0.25f;
    /// The room that the panel behind the grid keeps above and below the rows when it closes in on them.
    static constexpr float FrameMargin = 48.0f;

    Ref<Object> navigatorLeft;
    Ref<Object> navigatorRight;
    /// The panel drawn behind the grid, centred on it: on a screen taller than the rows need (4:3), it closes in
    /// on them rather than leaving bands of empty glass above and below.
    Ref<RectTransform> frame;
    std::vector<std::shared_ptr<ShipWorkData::ShipData>> ships;

    /// Shows `list`, at the position kept for the return from a ship's detail, else at the start.
    void SetScrollList(std::vector<std::shared_ptr<ShipWorkData::ShipData>> list);
    /// Shows or hides the attributes on every plate in view.
    void SwitchShowType();
    void UpdateNavigator();

    static void Reflect(TypeBuilder<ShipListGridAdapter>& type);

protected:
    void CollectViews(ListHolder& holder) override;
    void UpdateHolder(ListHolder& holder) override;
    void LateUpdate() override;
    void Place(ListHolder& holder) override;

private:
    ShipListPlateHandler* HandlerOf(const ListHolder& holder) const;
    /// The spacing that spreads `ColumnsInView` by `Rows` cells of `cell` over `view`, never below `least`.
    static glm::vec2 SpacingToFill(glm::vec2 view, glm::vec2 cell, glm::vec2 least);
    /// Sizes and spreads the cells over the view as it now stands.
    void FitCells();
    /// Brings the panel's top and bottom to `FrameMargin` from rows that stand `top` below the view's top.
    void FitFrame(float viewHeight, float top);

    std::vector<ShipCellViewsHolder> cells;
    /// The template's cell and its spacing, the least the cells keep between them.
    std::optional<glm::vec2> templateCell;
    std::optional<glm::vec2> leastSpacing;
    /// The panel's size as the template gives it.
    std::optional<glm::vec2> frameSize;
    /// The plates' scale in the view.
    float scale = 1;
};

} // namespace zorvan
