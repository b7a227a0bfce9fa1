/*
 * Fills the cells of a scrolling grid with ships and takes member plates dropped on it.
 * SetScrollList stores the ships and resets the grid, which asks for each cell through the
 * callback installed in Awake; the holder's item index picks the ship. Selection and attribute
 * changes are pushed only to cells that have a holder at that moment. A drop empties the slot in
 * the shared edit buffer before onRemove runs, so the listener finds the buffer already up to
 * date.
 */
#include "game/fleet/ShipDeckListGridAdapter.h"

#include "data/state/TempDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/canvas/GridView.h"
#include "engine/scene/Object.h"
#include "game/fleet/DeckScreen.h"
#include "game/fleet/ShipDeckListPlateHandler.h"
#include "game/fleet/ShipDeckPlateHandler.h"

namespace zorvan {

void ShipDeckListGridAdapter::Reflect(TypeBuilder<ShipDeckListGridAdapter>& type) {
    type.Field("grid", &ShipDeckListGridAdapter::grid)
        .Field("navigatorLeft", &ShipDeckListGridAdapter::navigatorLeft)
        .Field("navigatorRight", &ShipDeckListGridAdapter::navigatorRight);
}

ShipDeckListPlateHandler* ShipDeckListGridAdapter::HandlerOf(const ListHolder& holder) {
    Object* root = holder.root.Get();
    return root ? root->GetComponentInChildren<ShipDeckListPlateHandler>(true) : nullptr;
}

void ShipDeckListGridAdapter::Awake() {
    if (GridView* view = grid.Get()) {
        // The grid keeps this callback, so it captures a Ref and checks it on each call instead of
        // relying on the adapter still being there.
        Ref<ShipDeckListGridAdapter> self(this);
        view->onUpdateHolder = [self](ListHolder& holder) {
            if (ShipDeckListGridAdapter* adapter = self.Get()) {
                adapter->UpdateCellViewsHolder(holder);
            }
        };
    }
}

// The scroll position can change between frames without a call to this class, so the arrows are
// checked again here.
void ShipDeckListGridAdapter::LateUpdate() {
    UpdateNavigator();
}

// The ships are replaced before the grid is reset, because filling a cell reads them by index.
// Position 0 is the left end of the list.
void ShipDeckListGridAdapter::SetScrollList(std::vector<std::shared_ptr<ShipWorkData::ShipData>> data) {
    ships = std::move(data);
    if (GridView* view = grid.Get()) {
        view->ResetItems(static_cast<int>(ships.size()));
        view->Refresh();
        view->SetNormalizedPosition(0);
    }
    UpdateNavigator();
}

void ShipDeckListGridAdapter::UpdateCellViewsHolder(ListHolder& holder) {
    ShipDeckListPlateHandler* plate = HandlerOf(holder);
    // An index outside the current list leaves the plate as it is instead of reading past the end
    // of the ships.
    if (!plate || holder.itemIndex < 0 || static_cast<size_t>(holder.itemIndex) >= ships.size()) {
        return;
    }
    plate->onClick = onAdd;
    plate->adapter = this;
    plate->SetData(ships[static_cast<size_t>(holder.itemIndex)], true);
}

void ShipDeckListGridAdapter::UpdateNavigator() {
    Object* left = navigatorLeft.Get();
    Object* right = navigatorRight.Get();
    GridView* view = grid.Get();
    if (!left || !right || !view) {
        return;
    }
    // Both arrows stay hidden for a list that fits one page. On a longer one the small margins
    // absorb rounding at the ends: position 0 shows only the right arrow, 0.5 shows both, and 1
    // only the left.
    bool showLeft = false;
    bool showRight = false;
    // A page holds twelve ships; only a longer list scrolls and shows where it can go.
    if (ships.size() > static_cast<size_t>(DeckScreen::COUNT_PER_PAGE)) {
        float position = view->NormalizedPosition();
        showLeft = position >= 0.01f;
        showRight = position <= 0.99f;
    }
    // This runs from LateUpdate, so the objects are touched only when their state really changes.
    if (left->ActiveSelf() != showLeft) {
        left->SetActive(showLeft);
    }
    if (right->ActiveSelf() != showRight) {
        right->SetActive(showRight);
    }
}

// Refreshes the mark of the first entry with this id. A ship out of view has no holder and needs
// nothing now, since a plate works out its mark from the edit buffer whenever it draws itself.
void ShipDeckListGridAdapter::SetSelected(int32_t shipId) {
    GridView* view = grid.Get();
    if (!view) {
        return;
    }
    for (size_t i = 0; i < ships.size(); ++i) {
        if (ships[i] && ships[i]->shipId == shipId) {
            if (ListHolder* holder = view->HolderAt(static_cast<int>(i))) {
                if (ShipDeckListPlateHandler* plate = HandlerOf(*holder)) {
                    plate->SetSelected();
                }
            }
            return;
        }
    }
}

void ShipDeckListGridAdapter::SwitchShowType() {
    if (GridView* view = grid.Get()) {
        for (ListHolder* holder : view->VisibleHolders()) {
            if (ShipDeckListPlateHandler* plate = holder ? HandlerOf(*holder) : nullptr) {
                plate->SwitchShowType();
            }
        }
    }
}

bool ShipDeckListGridAdapter::IsDragging() const {
    GridView* view = grid.Get();
    return view && view->IsDragging();
}

void ShipDeckListGridAdapter::OnDrop(PointerEvent& event) {
    Object* dropped = event.pointerDrag.Get();
    ShipDeckPlateHandler* plate = dropped ? dropped->GetComponent<ShipDeckPlateHandler>() : nullptr;
    // Only a member plate with a ship of its own counts; the support plate and empty plates are
    // ignored and stay in the fleet panel.
    if (!plate || plate->isSupport || !plate->data) {
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->deckTempData && temp->deckTempData->members) {
        temp->deckTempData->members->insert_or_assign(plate->index, DeckDefine::NoneUnitShipIdInt);
    }
    // The id is copied first because SetData drops the ship. isPosChanged stays unset, so the
    // emptied plate still flies back to its slot when the drag ends.
    int32_t shipId = plate->data->shipId;
    if (onRemove) {
        onRemove(shipId);
    }
    plate->SetData(nullptr, true);
}

} // namespace zorvan
