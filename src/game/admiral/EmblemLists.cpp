/*
 * Feeds the two emblem lists and decides what a tap in them does. Each adapter first stores its
 * items, then resets the item count and refreshes; UpdateHolder turns a holder's index into an
 * item and binds the cell. Strip taps lead to the item details or the emblem popup, grid taps to
 * the popup's detail area. The grid keeps no record of what is chosen: it reads the popup's
 * showList whenever it binds a cell.
 */
#include "game/admiral/EmblemLists.h"

#include "data/model/CommonItemData.h"
#include "data/state/WorkDataManager.h"
#include "engine/scene/Object.h"
#include "game/admiral/EmblemCell.h"
#include "game/admiral/EmblemPopup.h"
#include "game/admiral/EmblemRules.h"
#include "game/admiral/PlayerInfoPopupManager.h"
#include "ui/BaseUI.h"

#include <algorithm>

namespace zorvan {

namespace {

// Null when the holder's root is gone or holds no cell; both UpdateHolder methods then leave the
// holder unbound.
EmblemCell* CellOf(const ListHolder& holder) {
    Object* root = holder.root.Get();
    return root ? root->GetComponentInChildren<EmblemCell>(true) : nullptr;
}

} // namespace

void EmblemScrollAdapter::Reflect(TypeBuilder<EmblemScrollAdapter>& type) {
    type.Base<ListView>().Field("popupManager", &EmblemScrollAdapter::popupManager);
}

void EmblemScrollAdapter::UpdateList(const std::vector<int32_t>& ids) {
    Data.clear();
    WorkDataManager* work = WorkDataManager::instance();
    // Without work data the strip becomes empty instead of keeping its old emblems.
    if (work && work->itemWorkData) {
        Data = EmblemRules::OwnedOf(*work->itemWorkData, ids);
    }
    ResetItems(static_cast<int>(Data.size()));
    Refresh();
}

std::vector<int32_t> EmblemScrollAdapter::Ids() const {
    std::vector<int32_t> ids;
    for (const auto& item : Data) {
        ids.push_back(item->id);
    }
    return ids;
}

void EmblemScrollAdapter::UpdateHolder(ListHolder& holder) {
    ListView::UpdateHolder(holder);
    EmblemCell* cell = CellOf(holder);
    if (!cell || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(Data.size())) {
        return;
    }
    // The tap action keeps this shared pointer, so it still has its item after Data has been
    // refilled.
    std::shared_ptr<ItemWorkData::ItemData> item = Data[static_cast<size_t>(holder.itemIndex)];
    cell->SetIcon(item->id);
    // Everything in the strip is chosen already, so the marker is left off.
    cell->SetShowState(false);
    Ref<EmblemScrollAdapter> self(this);
    cell->SetAction([self, item] {
        EmblemScrollAdapter* strip = self.Get();
        if (!strip || !BaseUI::IsInteractable()) {
            return;
        }
        if (strip->isSupport) {
            if (BaseUI* layer = BaseUI::instance()) {
                layer->ShowItemDetailPopup(CommonItemData(GameDefine::eAwardType::Item, item->id, 0));
            }
        } else if (PlayerInfoPopupManager* popups = strip->popupManager.Get()) {
            // Ids() runs at the tap, so the popup gets the strip's list as it is then, not as it
            // was when the cell was bound.
            popups->OpenEmblemPopup(item, strip->Ids());
        }
    });
}

void EmblemGridAdapter::Reflect(TypeBuilder<EmblemGridAdapter>& type) {
    type.Base<GridView>().Field("popup", &EmblemGridAdapter::popup);
}

void EmblemGridAdapter::SetEmblems(std::vector<std::shared_ptr<ItemWorkData::ItemData>> list) {
    emblems = std::move(list);
    ResetItems(static_cast<int>(emblems.size()));
    Refresh();
    SetNormalizedPosition(Axis() == 1 ? 1.0f : 0.0f);
}

void EmblemGridAdapter::RefreshEmblem(int32_t id) {
    for (size_t i = 0; i < emblems.size(); ++i) {
        if (emblems[i]->id == id) {
            // Binding again recomputes the marker from the popup's showList, so that list must be
            // changed before this is called.
            RebindItem(static_cast<int>(i));
        }
    }
}

void EmblemGridAdapter::UpdateHolder(ListHolder& holder) {
    GridView::UpdateHolder(holder);
    EmblemCell* cell = CellOf(holder);
    if (!cell || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(emblems.size())) {
        return;
    }
    std::shared_ptr<ItemWorkData::ItemData> item = emblems[static_cast<size_t>(holder.itemIndex)];
    cell->SetIcon(item->id);
    // With no popup set, cells still show their pictures but none is marked.
    EmblemPopup* owner = popup.Get();
    cell->SetShowState(owner &&
                       std::find(owner->showList.begin(), owner->showList.end(), item->id) != owner->showList.end());
    Ref<EmblemGridAdapter> self(this);
    cell->SetAction([self, item] {
        if (EmblemGridAdapter* grid = self.Get(); grid && BaseUI::IsInteractable()) {
            if (EmblemPopup* view = grid->popup.Get()) {
                view->SetDetailUI(item);
            }
        }
    });
}

} // namespace zorvan
