/*
 * Pairs the entries of a ship's equipDict with the slot views by position, and adds up the weight
 * on the same pass. SetData is the one way in: RefreshView and the callback of a closed detail
 * popup call it again with the stored ship, so the views and the total are rebuilt together. The
 * click handlers take a slot index and work from what SetData stored.
 */
#include "game/ships/ShipDetailEquipmentStatus.h"

#include "core/Format.h"
#include "core/Log.h"
#include "engine/text/Label.h"
#include "game/ships/ShipDetailEquipSlot.h"
#include "game/ships/ShipDetailPopupManager.h"
#include "game/ships/SlotEditEntry.h"

namespace zorvan {

void ShipDetailEquipmentStatus::Reflect(TypeBuilder<ShipDetailEquipmentStatus>& type) {
    type.Field("slots", &ShipDetailEquipmentStatus::slots)
        .Field("weight", &ShipDetailEquipmentStatus::weight)
        .Field("popupManager", &ShipDetailEquipmentStatus::popupManager)
        .Method("OnClickEquipEdit", &ShipDetailEquipmentStatus::OnClickEquipEdit)
        .Method("OpenEquipDetail", &ShipDetailEquipmentStatus::OpenEquipDetail);
}

void ShipDetailEquipmentStatus::SetData(std::shared_ptr<ShipWorkData::ShipData> shipData, bool isFriend) {
    _shipData = std::move(shipData);
    _isFriend = isFriend;
    total = 0;
    if (!_shipData) {
        return;
    }
    size_t k = 0;
    for (const auto& [slotInfo, uuid] : _shipData->equipDict) {
        // An entry beyond the last view gets a null slot but is still processed, so its piece
        // counts towards the weight total.
        ShipDetailEquipSlot* slot = k < slots.size() ? slots[k].Get() : nullptr;
        ++k;
        if (uuid.empty()) {
            if (slot) {
                slot->SetData(*slotInfo);
            }
            continue;
        }
        auto piece = _shipData->GetEquipmentData(uuid);
        // A uuid without a piece is logged and shown as an empty slot, and adds no weight.
        if (!piece) {
            Log::Warning("[ShipDetail] Equipment {} of Ship[{}] not found", uuid, _shipData->shipId);
            if (slot) {
                slot->SetData(*slotInfo);
            }
            continue;
        }
        if (piece->masterdata) {
            total += piece->masterdata->Weight;
        }
        if (slot) {
            slot->SetData(piece);
        }
    }
    // Slots the ship lacks show nothing.
    for (; k < slots.size(); ++k) {
        if (ShipDetailEquipSlot* slot = slots[k].Get()) {
            // The fade is stopped before the view is hidden, so it doesn't keep running on a slot
            // that isn't seen.
            slot->StopSequence();
            slot->GetObject().SetActive(false);
        }
    }
    // Views may have been hidden by an earlier ship with fewer slots, so those in use are switched
    // on again. With 3 entries and 5 views, views 0 to 2 are shown and 3 and 4 hidden.
    for (size_t shown = 0; shown < _shipData->equipDict.size() && shown < slots.size(); ++shown) {
        if (ShipDetailEquipSlot* slot = slots[shown].Get()) {
            slot->GetObject().SetActive(true);
        }
    }
    if (Label* label = weight.Get()) {
        label->SetText(Format("{0}/{1}", total, _shipData->GetWeightLimit()));
    }
}

void ShipDetailEquipmentStatus::RefreshView() {
    SetData(_shipData, false);
}

void ShipDetailEquipmentStatus::StopSequences() {
    for (const Ref<ShipDetailEquipSlot>& slot : slots) {
        if (ShipDetailEquipSlot* found = slot.Get()) {
            found->StopSequence();
        }
    }
}

void ShipDetailEquipmentStatus::OnClickEquipEdit(int index) {
    OpenSlotEdit(_shipData.get(), _isFriend, index, "警告", "この艦船は作戦中のため、装備の編集はできません。");
}

void ShipDetailEquipmentStatus::OpenEquipDetail(int index) {
    ShipDetailEquipSlot* slot =
        index >= 0 && index < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(index)].Get() : nullptr;
    // A friend's ship, an index out of range or an empty slot all end in a null piece, which
    // OpenFromSlot answers with the error sound.
    const bool fitted = !_isFriend && slot && slot->currentState == ShipDetailEquipSlot::eState::Equiped;
    Ref<ShipDetailEquipmentStatus> self(this);
    ShipDetailPopupManager::OpenFromSlot(popupManager.Get(), fitted ? slot->data : nullptr, [self] {
        // An upgrade or a lock made in the popup shows at once.
        if (self && self->_shipData) {
            self->SetData(self->_shipData, self->_isFriend);
        }
    });
}

} // namespace zorvan
