/*
 * Shows the item list in a grid of plates and keeps two arrows in step with the scroll position.
 * SetScrollList stores the list before it resets the rows, because UpdateHolder reads itemList by
 * index while rows are bound. LateUpdate then rechecks the arrows after the base grid has done its
 * own work.
 */
#include "game/admiral/ItemWarehouseGridAdapter.h"

#include "engine/scene/Object.h"
#include "game/admiral/ItemPlateBase.h"

#include <limits>

namespace zorvan {

void ItemWarehouseGridAdapter::Reflect(TypeBuilder<ItemWarehouseGridAdapter>& type) {
    type.Base<GridView>()
        .Field("navigatorLeft", &ItemWarehouseGridAdapter::navigatorLeft)
        .Field("navigatorRight", &ItemWarehouseGridAdapter::navigatorRight);
}

void ItemWarehouseGridAdapter::SetScrollList(std::vector<std::shared_ptr<ItemWorkData::ItemData>> data) {
    itemList = std::move(data);
    ResetItems(static_cast<int>(itemList.size()));
    Refresh();
    SetNormalizedPosition(0);
    UpdateNavigator();
}

ItemWarehouseGridAdapter::Arrows ItemWarehouseGridAdapter::ArrowsFor(size_t count, float position) {
    Arrows arrows;
    if (count <= ItemsWithoutArrows) {
        return arrows;
    }
    // Adding or taking the smallest normal float leaves 1 unchanged, so these are strict tests
    // against the two ends. With 16 items, position 0 shows only the right arrow, 0.5 both and 1
    // only the left.
    const float e = std::numeric_limits<float>::min();
    arrows.left = position > e;
    arrows.right = position < 1 - e;
    return arrows;
}

void ItemWarehouseGridAdapter::UpdateNavigator() {
    if (itemList.empty()) {
        return;
    }
    Arrows arrows = ArrowsFor(itemList.size(), NormalizedPosition());
    // This runs in every LateUpdate, so SetActive is called only when the state really changes.
    if (Object* left = navigatorLeft.Get(); left && left->ActiveSelf() != arrows.left) {
        left->SetActive(arrows.left);
    }
    if (Object* right = navigatorRight.Get(); right && right->ActiveSelf() != arrows.right) {
        right->SetActive(arrows.right);
    }
}

void ItemWarehouseGridAdapter::UpdateHolder(ListHolder& holder) {
    GridView::UpdateHolder(holder);
    Object* root = holder.root.Get();
    ItemPlateBase* plate = root ? root->GetComponentInChildren<ItemPlateBase>(true) : nullptr;
    if (!plate) {
        return;
    }
    // An index outside the list passes null, for which the plate's SetUI shows its empty look.
    bool inList = holder.itemIndex >= 0 && holder.itemIndex < static_cast<int>(itemList.size());
    plate->SetData(inList ? itemList[static_cast<size_t>(holder.itemIndex)] : nullptr, true);
}

void ItemWarehouseGridAdapter::LateUpdate() {
    GridView::LateUpdate();
    // The arrows follow the scroll position.
    UpdateNavigator();
}

} // namespace zorvan
