/*
 * Stages equipment changes for one ship without touching the work data until the commit. Load
 * copies the ship's slots into slotTempData; PutOn, Replace and TakeOff then update that copy and
 * record the last change per uuid in equipChanged. BuildRequest turns those records into the
 * server message by comparing them with where each piece is now. ApplyCommit makes the same
 * comparison, so it has to see the same pending changes that were sent.
 */
#include "data/state/ships/EquipmentEdit.h"

#include "core/Log.h"
#include "data/model/EquipmentWorkData.h"

namespace zorvan {

EquipmentEdit::EquipmentEdit(std::shared_ptr<ShipWorkData::ShipData> ship, std::shared_ptr<EquipmentWorkData> equipment)
    : ship(std::move(ship)), equipment(std::move(equipment)) {}

void EquipmentEdit::Load() {
    slotTempData.clear();
    equipChanged.clear();
    agreedTakes.clear();
    if (!ship) {
        return;
    }
    // Empty slots are entered too, because PutOn and Replace accept only slots that are keys of
    // slotTempData.
    for (const auto& [slot, uuid] : ship->equipDict) {
        slotTempData.insert_or_assign(slot, !uuid.empty() && Piece(uuid) ? uuid : std::string());
    }
}

std::string EquipmentEdit::Held(Slot slot) const {
    auto found = slotTempData.find(slot);
    return found != slotTempData.end() ? found->second : std::string();
}

bool EquipmentEdit::Holds(const std::string& uuid) const {
    // Empty slots store an empty string, so without this check an empty uuid would match any of
    // them.
    if (uuid.empty()) {
        return false;
    }
    for (const auto& [slot, held] : slotTempData) {
        if (held == uuid) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<EquipmentWorkData::EquipmentData> EquipmentEdit::Piece(const std::string& uuid) const {
    return equipment ? equipment->GetEquipmentData(uuid) : nullptr;
}

EquipmentEdit::PutOnResult EquipmentEdit::PutOn(Slot slot, const std::string& uuid,
                                                const std::function<bool(int32_t)>& isBusy) {
    auto piece = Piece(uuid);
    // Refusing a uuid the edit already holds keeps one piece from filling two slots; it must be
    // taken off before it can move.
    if (!piece || !slotTempData.contains(slot) || Holds(uuid)) {
        return PutOnResult::Ignored;
    }
    // The piece's current ship counts even when it is the edited one, and an unset isBusy skips
    // the check. Pieces with no ship are not asked about.
    if (piece->ShipId > 0 && isBusy && isBusy(piece->ShipId)) {
        return PutOnResult::Ignored;
    }
    // Nothing has been staged at this point, so declining the question needs no undo.
    if (!Held(slot).empty()) {
        return PutOnResult::AskToReplace;
    }
    slotTempData.insert_or_assign(slot, uuid);
    equipChanged.insert_or_assign(uuid, Change{ship->shipId, slot->index});
    return PutOnResult::Done;
}

void EquipmentEdit::Replace(Slot slot, const std::string& uuid) {
    if (!slotTempData.contains(slot) || Holds(uuid)) {
        return;
    }
    // The displaced piece gets position -1 before the new one is recorded, so both changes reach
    // the request.
    if (std::string old = Held(slot); !old.empty()) {
        equipChanged.insert_or_assign(old, Change{ship->shipId, -1});
    }
    slotTempData.insert_or_assign(slot, uuid);
    equipChanged.insert_or_assign(uuid, Change{ship->shipId, slot->index});
    agreedTakes.insert(uuid);
}

void EquipmentEdit::TakeOff(Slot slot) {
    std::string old = Held(slot);
    if (old.empty()) {
        return;
    }
    // This overwrites an earlier put-on of the same piece. Whether the -1 is then sent depends on
    // where the piece really is, which BuildRequest decides.
    equipChanged.insert_or_assign(old, Change{ship->shipId, -1});
    slotTempData.insert_or_assign(slot, std::string());
}

void EquipmentEdit::RemovedFromShip(const std::string& uuid) {
    for (auto& [slot, held] : slotTempData) {
        if (held == uuid) {
            held.clear();
        }
    }
    equipChanged.erase(uuid);
    agreedTakes.erase(uuid);
}

// Sums the staged slots, not the ship's committed ones, so the weight limit reacts while the
// player edits. Pieces without master data weigh nothing.
int EquipmentEdit::WeightSum() const {
    int sum = 0;
    for (const auto& [slot, uuid] : slotTempData) {
        if (auto piece = uuid.empty() ? nullptr : Piece(uuid); piece && piece->masterdata) {
            sum += piece->masterdata->Weight;
        }
    }
    return sum;
}

EquipmentEdit::Request EquipmentEdit::BuildRequest() const {
    Request request;
    request.req.set_targetship(ship ? ship->shipId : 0);
    auto& change = *request.req.mutable_equipmentchange();
    for (const auto& [uuid, pending] : equipChanged) {
        auto piece = Piece(uuid);
        if (!piece) {
            Log::Warning("EquipmentEdit: piece {} is no longer owned", uuid);
            continue;
        }
        // Editing ship 7: a piece already on 7 is sent with any position, -1 included. A piece on
        // ship 9 put into slot 2 is sent as 2 and raises the flag unless its taking was agreed. A
        // piece from stock has ShipId 0 and never raises it.
        if (piece->ShipId == pending.shipId) {
            change[uuid] = pending.position;
        } else if (pending.position != -1) {
            change[uuid] = pending.position;
            request.takesFromOtherShip =
                request.takesFromOtherShip || (piece->ShipId >= 1 && !agreedTakes.contains(uuid));
        }
        // Otherwise the piece was put on and taken off again and never left its place on the server.
    }
    return request;
}

void EquipmentEdit::ApplyCommit(ShipWorkData& ships) {
    for (const auto& [uuid, pending] : equipChanged) {
        auto piece = Piece(uuid);
        if (!piece) {
            continue;
        }
        // Read before ShipId is overwritten below, since the old value is what finds the ship that
        // loses the piece.
        bool onOtherShip = piece->ShipId >= 1 && piece->ShipId != ship->shipId;
        if (onOtherShip && pending.position == -1) {
            continue;
        }
        // The previous owner's slot is cleared, otherwise two ships would list the same uuid.
        if (onOtherShip) {
            if (auto other = ships.GetShipData(piece->ShipId)) {
                for (auto& [slot, held] : other->equipDict) {
                    if (held == uuid) {
                        held.clear();
                        break;
                    }
                }
            }
        }
        // A piece taken off gets ShipId 0 but keeps its last SlotIndex.
        piece->ShipId = pending.position == -1 ? 0 : ship->shipId;
        if (pending.position >= 0) {
            piece->SlotIndex = pending.position;
        }
    }
    // Slots are copied from the edit as a whole; one that Load never saw becomes empty.
    // equipChanged stays filled until the next Load.
    for (auto& [slot, held] : ship->equipDict) {
        held = Held(slot);
    }
}

} // namespace zorvan
