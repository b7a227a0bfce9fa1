#pragma once

#include "data/model/ShipData.h"
#include "engine/canvas/GridView.h"

#include <memory>
#include <vector>

namespace zorvan {

class ShipListPlateHandler;

/// One cell of the ship list grid and the plate on its root.
struct ShipCellViewsHolder {
    ListHolder* holder = nullptr;
    Ref<ShipListPlateHandler> handler;
};

/// The ship list's horizontally scrolling grid: only the cells in view exist, each bound again to its ship as it
/// scrolls in. The ships read along the rows, as far across as the view reaches (seven at 16:9), and a list longer
/// than the view holds runs on to the right; a column holds as many rows as fit the view's height. The arrows tell
/// whether more ships lie to either side.
class ShipListGridAdapter : public GridView {
public:
    /// The grid's layout for `ships` ships: `rows` in every column, `columns` in all.
    struct Layout {
        int rows = 1;
        int columns = 0;
        int Cells() const { return rows * columns; }
        /// The ship in the cell at `cell` (cells count down the columns), or -1 for an empty cell.
        int ShipAt(int cell, int ships) const;
    };
    /// `rows` rows and at least `visibleColumns` columns, more when the ships need them.
    static Layout LayoutFor(int ships, int rows, int visibleColumns);

    Ref<Object> navigatorLeft;
    Ref<Object> navigatorRight;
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

private:
    ShipListPlateHandler* HandlerOf(const ListHolder& holder) const;
    Layout CurrentLayout();

    std::vector<ShipCellViewsHolder> cells;
    Layout layout;
    int visibleColumns = 0;
};

} // namespace zorvan
