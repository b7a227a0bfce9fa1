/*
 * Lays the expedition entries out as recycled rows and binds each row to its entry when the list
 * view asks for it. SetList stores the entries, and UpdateHolder reads them back by item index.
 * The animations reach only the rows currently visible.
 */
#include "game/expedition/ExpeditionListScrollRectItemsAdapter.h"

#include "engine/scene/Object.h"
#include "game/expedition/ExpeditionPlateHandler.h"
#include "game/expedition/ExpeditionScreen.h"

namespace zorvan {

void ExpeditionListScrollRectItemsAdapter::Reflect(TypeBuilder<ExpeditionListScrollRectItemsAdapter>& type) {
    type.Base<ListView>().Field("screen", &ExpeditionListScrollRectItemsAdapter::screen);
}

template <typename F>
void ExpeditionListScrollRectItemsAdapter::ForEachVisiblePlate(F&& action) {
    for (ListHolder* holder : VisibleHolders()) {
        Object* root = holder ? holder->root.Get() : nullptr;
        if (ExpeditionPlateHandler* plate = root ? root->GetComponent<ExpeditionPlateHandler>() : nullptr) {
            action(*plate);
        }
    }
}

void ExpeditionListScrollRectItemsAdapter::SetList(
    const std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>& list) {
    // The copy has to be in place before ResetItems, since any row bound from here on indexes into
    // it.
    data = list;
    ResetItems(static_cast<int>(data.size()));
    Refresh();
    SetNormalizedPosition(1);
    PlayAnimation();
}

void ExpeditionListScrollRectItemsAdapter::PlayAnimation() {
    ForEachVisiblePlate([](ExpeditionPlateHandler& plate) { plate.PlayAnimation(); });
}

float ExpeditionListScrollRectItemsAdapter::PlayReverseAnimation() {
    float length = 0;
    // Each visible row overwrites the length, so the last one visited decides the result; with no
    // rows in view it stays 0.
    ForEachVisiblePlate([&length](ExpeditionPlateHandler& plate) { length = plate.PlayReverseAnimation({}); });
    return length;
}

void ExpeditionListScrollRectItemsAdapter::UpdateHolder(ListHolder& holder) {
    ListView::UpdateHolder(holder);
    Object* root = holder.root.Get();
    ExpeditionPlateHandler* plate = root ? root->GetComponent<ExpeditionPlateHandler>() : nullptr;
    // A row without a plate, or whose index lies outside the list, is left unbound; with three
    // entries only 0 to 2 pass.
    if (!plate || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(data.size())) {
        return;
    }
    plate->SetScreen(screen.Get());
    plate->SetData(data[static_cast<size_t>(holder.itemIndex)], true);
}

} // namespace zorvan
