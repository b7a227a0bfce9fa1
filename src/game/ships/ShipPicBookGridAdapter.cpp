/*
 * Shows the picture book's ships in a scrolling grid, with the numbers of ships the player lacks
 * in place of their plates. SetScrollList stores the ships and resets the grid, UpdateHolder hands
 * each cell its ship, and the cell's SetUI picks plate or number by ownership. The arrows are
 * worked out again in LateUpdate, so they follow the scroll position.
 */
#include "game/ships/ShipPicBookGridAdapter.h"

#include "data/model/CommonTempData.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/util/UtilityGraphics.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"

namespace zorvan {

void ShipPicBookGridAdapter::Reflect(TypeBuilder<ShipPicBookGridAdapter>& type) {
    type.Base<GridView>()
        .Field("navigatorLeft", &ShipPicBookGridAdapter::navigatorLeft)
        .Field("navigatorRight", &ShipPicBookGridAdapter::navigatorRight);
}

void ShipPicBookGridAdapter::SetScrollList(std::vector<std::shared_ptr<ShipWorkData::ShipData>> list) {
    // The ships must be in place before the reset, because UpdateHolder looks each cell's index up
    // in them.
    ships = std::move(list);
    ResetItems(static_cast<int>(ships.size()));
    Refresh();
    SetNormalizedPosition(0);
    UpdateNavigator();
}

ShipPicBookGridAdapter::Arrows ShipPicBookGridAdapter::ArrowsFor(size_t count, float position) {
    // With 21 ships no arrow shows at any position. With 22, position 0 shows the right arrow, 0.5
    // both and 1 the left.
    if (count <= ShipsWithoutArrows) {
        return {};
    }
    // The margin of 0.01 at either end lets a scroll that settles just short of 0 or 1 still count
    // as the end.
    if (position < 0.01f) {
        return {false, true};
    }
    if (position > 0.99f) {
        return {true, false};
    }
    return {true, true};
}

void ShipPicBookGridAdapter::UpdateNavigator() {
    if (ships.empty()) {
        return;
    }
    Arrows arrows = ArrowsFor(ships.size(), NormalizedPosition());
    // This runs from LateUpdate, so SetActive is called only when the state really changes.
    if (Object* left = navigatorLeft.Get(); left && left->ActiveSelf() != arrows.left) {
        left->SetActive(arrows.left);
    }
    if (Object* right = navigatorRight.Get(); right && right->ActiveSelf() != arrows.right) {
        right->SetActive(arrows.right);
    }
}

void ShipPicBookGridAdapter::UpdateHolder(ListHolder& holder) {
    GridView::UpdateHolder(holder);
    Object* root = holder.root.Get();
    ShipPicBookHandler* plate = root ? root->GetComponentInChildren<ShipPicBookHandler>(true) : nullptr;
    if (!plate) {
        return;
    }
    bool inList = holder.itemIndex >= 0 && holder.itemIndex < static_cast<int>(ships.size());
    // An index outside the list gives the plate null, which clears a reused cell instead of
    // leaving its former ship.
    plate->SetData(inList ? ships[static_cast<size_t>(holder.itemIndex)] : nullptr, true);
}

void ShipPicBookGridAdapter::LateUpdate() {
    GridView::LateUpdate();
    UpdateNavigator();
}

void ShipPicBookHandler::Reflect(TypeBuilder<ShipPicBookHandler>& type) {
    type.Base<ShipPlateBase>()
        .Field("_shipPlate", &ShipPicBookHandler::_shipPlate)
        .Field("_emptyText", &ShipPicBookHandler::_emptyText);
}

// Missing work data counts as not owned, so the cell falls back to the number.
bool ShipPicBookHandler::IsOwned(int32_t shipId) {
    WorkDataManager* work = WorkDataManager::instance();
    return work && work->shipWorkData && work->shipWorkData->HasShip(shipId);
}

void ShipPicBookHandler::SetUI() {
    const bool owned = data && IsOwned(data->shipId);
    if (Object* plate = _shipPlate.Get()) {
        plate->SetActive(owned);
    }
    if (Label* empty = _emptyText.Get()) {
        // Three cases: an owned ship shows the plate, an unowned one with id 12 shows the text
        // No.12, and a cell without data shows neither.
        empty->GetObject().SetActive(data && !owned);
        if (data && !owned) {
            Utility::SetTextByString(*empty, "No.");
            Utility::AppendText(*empty, data->shipId);
        }
    }
    // The base draws the ship's parts only for an owned ship, as the plate is hidden otherwise.
    if (owned) {
        ShipPlateBase::SetUI();
    }
}

void ShipPicBookHandler::OnPointerClick(PointerEvent&) {
    // Ownership is asked again at the tap, so a cell that shows only a number opens no profile.
    if (!data || !BaseUI::IsInteractable() || !IsOwned(data->shipId)) {
        return;
    }
    if (CommonTempData* common = StateAccess::Common()) {
        // Written before the change of screen, so the id is in place when the profile opens.
        common->shipIdSelected = data->shipId;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(ScreenDefine::eScreenId::ShipProfile, true, false);
    }
}

} // namespace zorvan
