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

/// The ship list's horizontally scrolling grid: only the cells in view exist, each bound again to the ship at its
/// index as it scrolls in. The arrows tell whether more ships lie to either side.
class ShipListGridAdapter : public GridView {
public:
    /// More than this many ships need the arrows.
    static constexpr size_t ShipsWithoutArrows = 21;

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

    std::vector<ShipCellViewsHolder> cells;
};

} // namespace zorvan
