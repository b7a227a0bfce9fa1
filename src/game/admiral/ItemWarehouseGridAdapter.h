#pragma once

#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/GridView.h"

#include <memory>
#include <vector>

namespace zorvan {

/// The warehouse's sideways grid of item plates, down the columns in list order, with arrows that hint at more
/// items to either side once there are more than fit the view's fifteen.
class ItemWarehouseGridAdapter : public GridView {
public:
    /// More than this many items bring the arrows.
    static constexpr size_t ItemsWithoutArrows = 15;

    std::vector<std::shared_ptr<ItemWorkData::ItemData>> itemList;
    Ref<Object> navigatorLeft;
    Ref<Object> navigatorRight;

    /// Shows `data` from its start.
    void SetScrollList(std::vector<std::shared_ptr<ItemWorkData::ItemData>> data);
    void UpdateNavigator();

    /// Which arrows show for `count` items at the horizontal scroll position `position` (0 the start, 1 the end).
    struct Arrows {
        bool left = false;
        bool right = false;
    };
    static Arrows ArrowsFor(size_t count, float position);

    static void Reflect(TypeBuilder<ItemWarehouseGridAdapter>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;
    void LateUpdate() override;
};

} // namespace zorvan
