#include "game/ships/ShipListGridAdapter.h"

#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "engine/scene/Object.h"
#include "game/ships/ShipListPlateHandler.h"
#include "shell/SceneManager.h"

#include <algorithm>

namespace zorvan {

void ShipListGridAdapter::Reflect(TypeBuilder<ShipListGridAdapter>& type) {
    type.Base<GridView>()
        .Field("navigatorLeft", &ShipListGridAdapter::navigatorLeft)
        .Field("navigatorRight", &ShipListGridAdapter::navigatorRight);
}

ShipListGridAdapter::Layout ShipListGridAdapter::LayoutFor(int ships, int rows, int visibleColumns) {
    Layout result;
    result.rows = std::max(rows, 1);
    result.columns = ships <= 0 ? 0 : std::max(std::max(visibleColumns, 1), (ships + result.rows - 1) / result.rows);
    return result;
}

int ShipListGridAdapter::Layout::ShipAt(int cell, int ships) const {
    if (cell < 0 || cell >= Cells()) {
        return -1;
    }
    int ship = (cell % rows) * columns + cell / rows;
    return ship < ships ? ship : -1;
}

ShipListGridAdapter::Layout ShipListGridAdapter::CurrentLayout() {
    visibleColumns = LinesInView();
    return LayoutFor(static_cast<int>(ships.size()), CellsPerLine(), visibleColumns);
}

void ShipListGridAdapter::SetScrollList(std::vector<std::shared_ptr<ShipWorkData::ShipData>> list) {
    ships = std::move(list);
    layout = CurrentLayout();
    ResetItems(layout.Cells());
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
    // Only ships beyond the columns in view need the arrows: more than 21 at 16:9.
    if (layout.columns > visibleColumns) {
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
    int ship = layout.ShipAt(holder.itemIndex, static_cast<int>(ships.size()));
    plate->SetData(ship >= 0 ? ships[static_cast<size_t>(ship)] : nullptr, true);
    // The cells after the last ship of a row stay empty.
    if (Object* root = holder.root.Get(); root && root->ActiveSelf() != (ship >= 0)) {
        root->SetActive(ship >= 0);
    }
}

void ShipListGridAdapter::LateUpdate() {
    // A resized view holds another number of rows or columns: the ships are laid out again.
    Layout now = CurrentLayout();
    if (now.rows != layout.rows || now.columns != layout.columns) {
        layout = now;
        ResetItems(layout.Cells());
        Refresh();
    }
    GridView::LateUpdate();
    // The arrows follow the scroll position.
    UpdateNavigator();
}

} // namespace zorvan
