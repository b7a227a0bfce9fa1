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
        .Field("navigatorRight", &ShipListGridAdapter::navigatorRight)
        .Field("frame", &ShipListGridAdapter::frame);
}

glm::vec2 ShipListGridAdapter::SpacingToFill(glm::vec2 view, glm::vec2 cell, glm::vec2 least) {
    glm::vec2 result = least;
    glm::ivec2 cells{ColumnsInView, Rows};
    for (int axis = 0; axis < 2; ++axis) {
        if (cells[axis] > 1) {
            float spare = view[axis] - static_cast<float>(cells[axis]) * cell[axis];
            result[axis] = std::max(least[axis], spare / static_cast<float>(cells[axis] - 1));
        }
    }
    return result;
}

void ShipListGridAdapter::FitCells() {
    constraintCount = Rows;
    if (!templateCell) {
        templateCell = CellSize();
        leastSpacing = spacing;
    }
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    if (!view || templateCell->x <= 0 || templateCell->y <= 0) {
        return;
    }
    glm::vec2 room = view->Size();
    // The plates keep their shape: the scale at which the seven columns and the three rows both fit, then the
    // spacing takes up what is left along the other way.
    glm::vec2 across{ColumnsInView, Rows};
    glm::vec2 fit = (room - (across - 1.0f) * *leastSpacing) / (across * *templateCell);
    float fitted = std::max(std::min(fit.x, fit.y), 0.01f);
    glm::vec2 cell = *templateCell * fitted;
    glm::vec2 gaps = SpacingToFill(room, cell, *leastSpacing);
    // Rows far apart read as unrelated: past a quarter of a plate the rows keep together, in the middle.
    gaps.y = std::min(gaps.y, std::max(leastSpacing->y, cell.y * MostRowGap));
    float top = std::max(0.0f, (room.y - Rows * cell.y - (Rows - 1) * gaps.y) / 2);
    FitFrame(room.y, top);
    if (fitted != scale || cell != cellSize || gaps != spacing || top != padding.top) {
        scale = fitted;
        cellSize = cell;
        spacing = gaps;
        padding.top = top;
        Relayout();
    }
}

void ShipListGridAdapter::FitFrame(float viewHeight, float top) {
    RectTransform* panel = frame.Get();
    if (!panel) {
        return;
    }
    if (!frameSize) {
        frameSize = panel->sizeDelta;
    }
    // The panel at the template's size stands out of the view by the same amount above and below; what lies
    // between the rows and the panel's edge past the margin is taken back.
    float fullHeight = panel->Size().y - panel->sizeDelta.y + frameSize->y;
    float overhang = (fullHeight - viewHeight) / 2;
    float shrink = std::max(0.0f, top + overhang - FrameMargin);
    glm::vec2 size = *frameSize - glm::vec2(0, 2 * shrink);
    if (size != panel->sizeDelta) {
        panel->SetSizeDelta(size);
    }
}

void ShipListGridAdapter::Place(ListHolder& holder) {
    GridView::Place(holder);
    // The plate keeps the template's size and is drawn at the cell's scale, so its parts stay in proportion.
    RectTransform* rect = holder.Rect();
    Object* root = holder.root.Get();
    if (!rect || !root || !templateCell) {
        return;
    }
    rect->sizeDelta = *templateCell;
    root->transform.SetLocalScale({scale, scale, 1});
    rect->ApplyTree();
}

void ShipListGridAdapter::SetScrollList(std::vector<std::shared_ptr<ShipWorkData::ShipData>> list) {
    ships = std::move(list);
    FitCells();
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
    if (ships.size() > static_cast<size_t>(Rows * ColumnsInView)) {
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
    // A resized view sizes and spreads the cells again.
    FitCells();
    GridView::LateUpdate();
    // The arrows follow the scroll position.
    UpdateNavigator();
}

} // namespace zorvan
