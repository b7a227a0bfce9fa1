/*
 * Feeds a list of equipment pieces to a grid that reuses its cells, and keeps the two side arrows
 * in step with the scroll position. SetScrollList replaces the list and resets the items.
 * CollectViews notes the plate of a cell, and UpdateHolder later looks that plate up and binds the
 * piece at the cell's index through Bind, which subclasses may extend.
 */
#include "game/equipment/EquipmentGridBase.h"

#include "data/state/WorkDataManager.h"
#include "engine/scene/Object.h"
#include "game/equipment/SimpleEquipPlate.h"

namespace zorvan {

void EquipmentGridBase::Reflect(TypeBuilder<EquipmentGridBase>& type) {
    type.Base<GridView>()
        .Field("navigatorLeft", &EquipmentGridBase::navigatorLeft)
        .Field("navigatorRight", &EquipmentGridBase::navigatorRight);
}

void EquipmentGridBase::SetScrollList(std::vector<std::shared_ptr<EquipmentWorkData::EquipmentData>> list) {
    // The list has to be in place before the reset and the refresh, because UpdateHolder reads it
    // by item index.
    equipments = std::move(list);
    ResetItems(static_cast<int>(equipments.size()));
    Refresh();
    SetNormalizedPosition(0);
    UpdateNavigator();
}

void EquipmentGridBase::RefreshData() {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->equipmentWorkData) {
        return;
    }
    for (auto& piece : equipments) {
        // A piece that the work data no longer returns keeps its old record, so the size of the
        // list and the item indexes stay valid.
        if (auto now = piece ? work->equipmentWorkData->GetEquipmentData(piece->Uuid) : nullptr) {
            piece = now;
        }
    }
}

void EquipmentGridBase::UpdateNavigator() {
    // With enough pieces and a scrollbar size of 0.4, a value of 0 shows only the right arrow, 0.5
    // shows both and 1 only the left. This runs in each LateUpdate, so SetActive is called only on
    // a change.
    bool more = ScrollbarSize() <= 0.99f && !equipments.empty() && equipments.size() >= ArrowsFrom();
    float value = ScrollbarValue();
    if (Object* left = navigatorLeft.Get(); left && left->ActiveSelf() != (more && value >= 0.01f)) {
        left->SetActive(more && value >= 0.01f);
    }
    if (Object* right = navigatorRight.Get(); right && right->ActiveSelf() != (more && value <= 0.99f)) {
        right->SetActive(more && value <= 0.99f);
    }
}

std::vector<SimpleEquipPlate*> EquipmentGridBase::VisiblePlates() {
    std::vector<SimpleEquipPlate*> plates;
    for (ListHolder* holder : VisibleHolders()) {
        if (SimpleEquipPlate* plate = PlateOf(*holder)) {
            plates.push_back(plate);
        }
    }
    return plates;
}

void EquipmentGridBase::CollectViews(ListHolder& holder) {
    GridView::CollectViews(holder);
    Object* root = holder.root.Get();
    // A cell without a plate is noted with an empty reference, and UpdateHolder then skips it.
    cells.emplace_back(&holder, root ? root->GetComponentInChildren<SimpleEquipPlate>(true) : nullptr);
}

SimpleEquipPlate* EquipmentGridBase::PlateOf(const ListHolder& holder) const {
    for (const auto& [cell, plate] : cells) {
        if (cell == &holder) {
            return plate.Get();
        }
    }
    return nullptr;
}

void EquipmentGridBase::UpdateHolder(ListHolder& holder) {
    GridView::UpdateHolder(holder);
    SimpleEquipPlate* plate = PlateOf(holder);
    if (!plate) {
        return;
    }
    bool inside = holder.itemIndex >= 0 && holder.itemIndex < static_cast<int>(equipments.size());
    // A cell with no piece stays out of sight, so that it takes no taps meant for the cells in view.
    if (Object* root = holder.root.Get(); root && root->ActiveSelf() != inside) {
        root->SetActive(inside);
    }
    if (inside) {
        // Each cell is named after the place of its piece in the list, so that a path names one piece.
        if (Object* root = holder.root.Get()) {
            root->name = "Cell" + std::to_string(holder.itemIndex);
        }
        Bind(*plate, equipments[static_cast<size_t>(holder.itemIndex)]);
    }
}

void EquipmentGridBase::Bind(SimpleEquipPlate& plate, std::shared_ptr<EquipmentWorkData::EquipmentData> piece) {
    plate.SetData(std::move(piece), true);
}

void EquipmentGridBase::LateUpdate() {
    GridView::LateUpdate();
    UpdateNavigator();
}

} // namespace zorvan
