/*
 * Holds the player's pieces by uuid and links fitted ones to their ships. Loading and updating
 * both go through AddEquipment, which stores the piece and then writes its uuid into the ship's
 * slot. The ships must therefore be in place before the equipment is loaded, or the pieces end up
 * unfitted.
 */
#include "data/model/EquipmentWorkData.h"

#include "core/Log.h"
#include "data/model/EquipmentData.h"
#include "data/model/ShipData.h"

namespace zorvan {

void EquipmentWorkData::OnLoadEquipmentData(const google::protobuf::RepeatedPtrField<proto::EquipmentStatus>& list) {
    equipDict.clear();
    for (const proto::EquipmentStatus& status : list) {
        AddEquipment(status);
    }
}

void EquipmentWorkData::AddEquipment(const proto::EquipmentStatus& status) {
    auto piece = std::make_shared<EquipmentData>(status);
    // For a uuid already held, the early return also skips the slot below, so a repeated status
    // changes nothing.
    if (!equipDict.try_emplace(piece->Uuid, piece).second) {
        return;
    }
    if (piece->ShipId == 0) {
        return;
    }
    auto owner = ships.lock();
    auto ship = owner ? owner->GetShipData(piece->ShipId) : nullptr;
    if (!ship || piece->SlotIndex < 0 || piece->SlotIndex >= static_cast<int>(ship->slotInfo.size())) {
        Log::Warning("[EquipmentWorkData] Piece {} names slot {} of Ship[{}], which is not there; held unfitted",
                     piece->Uuid, piece->SlotIndex, piece->ShipId);
        // Cleared so that a piece stored here with a non-zero ShipId had a real slot to go into;
        // SlotIndex keeps the server's value.
        piece->ShipId = 0;
        return;
    }
    ship->equipDict.insert_or_assign(ship->slotInfo[static_cast<size_t>(piece->SlotIndex)].get(), piece->Uuid);
}

void EquipmentWorkData::DelEquipment(const std::string& uuid) {
    equipDict.erase(uuid);
}

void EquipmentWorkData::UpdateEquipData(const proto::EquipmentStatus& status) {
    // Erased first because AddEquipment would otherwise keep the old piece. Holders of the old
    // pointer go on seeing the old values.
    equipDict.erase(status.uuid());
    AddEquipment(status);
}

std::shared_ptr<EquipmentWorkData::EquipmentData> EquipmentWorkData::GetEquipmentData(const std::string& uuid) const {
    auto piece = equipDict.find(uuid);
    return piece != equipDict.end() ? piece->second : nullptr;
}

std::vector<std::shared_ptr<EquipmentWorkData::EquipmentData>> EquipmentWorkData::GetList() const {
    std::vector<std::shared_ptr<EquipmentData>> pieces;
    pieces.reserve(equipDict.size());
    for (const auto& [uuid, piece] : equipDict) {
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace zorvan
