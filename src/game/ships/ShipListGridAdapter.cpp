#include "game/ships/ShipListGridAdapter.h"

#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "engine/scene/Object.h"
#include "game/ships/ShipListPlateHandler.h"
#include "shell/SceneManager.h"

namespace zorvan {

void ShipListGridAdapter::Reflect(TypeBuilder<ShipListGridAdapter>& type) {
    type.Base<GridView>()
        .Field("navigatorLeft", &ShipListGridAdapter::navigatorLeft)
        .Field("navigatorRight", &ShipListGridAdapter::navigatorRight);
}

void ShipListGridAdapter::SetScrollList(std::vector<std::shared_ptr<ShipWorkData::ShipData>> list) {
    ships = std::move(list);
    ResetItems(static_cast<int>(ships.size()));
    Refresh();
    float position = 0;
    SceneManager* manager = SceneManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    if (manager && manager->prevScreenId == ScreenDefine::eScreenId::ShipDetail && temp && temp->commonTempData) {
        position = temp->commonTempData->shipListCachedPosition;
    }
    SetNormalizedPosition(position);
    UpdateNavigator();
}

void ShipListGridAdapter::SwitchShowType() {
    for (ListHolder* holder : VisibleHolders()) {
        if (ShipListPlateHandler* plate = HandlerOf(*holder)) {
            plate->SwitchShowType();
        }
    }
}

void ShipListGridAdapter::UpdateNavigator() {
    Object* left = navigatorLeft.Get();
    Object* right = navigatorRight.Get();
    bool showLeft = false;
    bool showRight = false;
    if (ships.size() > ShipsWithoutArrows) {
        float p = NormalizedPosition();
        showLeft = p >= 0.01f;
        showRight = p <= 0.99f;
    }
    if (left) {
        left->SetActive(showLeft);
    }
    if (right) {
        right->SetActive(showRight);
    }
}

void ShipListGridAdapter::CollectViews(ListHolder& holder) {
    GridView::CollectViews(holder);
    ShipCellViewsHolder cell;
    cell.holder = &holder;
    if (Object* root = holder.root.Get()) {
        cell.handler = root->GetComponentInChildren<ShipListPlateHandler>(true);
    }
    cells.push_back(cell);
}

ShipListPlateHandler* ShipListGridAdapter::HandlerOf(const ListHolder& holder) const {
    for (const ShipCellViewsHolder& cell : cells) {
        if (cell.holder == &holder) {
            return cell.handler.Get();
        }
    }
    return nullptr;
}

void ShipListGridAdapter::UpdateHolder(ListHolder& holder) {
    GridView::UpdateHolder(holder);
    ShipListPlateHandler* plate = HandlerOf(holder);
    if (!plate) {
        return;
    }
    plate->SetAdapter(*this);
    bool inRange = holder.itemIndex >= 0 && static_cast<size_t>(holder.itemIndex) < ships.size();
    plate->SetData(inRange ? ships[static_cast<size_t>(holder.itemIndex)] : nullptr, true);
}

void ShipListGridAdapter::LateUpdate() {
    GridView::LateUpdate();
    // The arrows follow the scroll position.
    UpdateNavigator();
}

} // namespace zorvan
