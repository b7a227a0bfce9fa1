#pragma once

#include "core/OrderedMap.h"
#include "data/model/ShipData.h"
#include "protocol/player/equipment.pb.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace zorvan {

class EquipmentWorkData;

/// The edit of one ship's equipment on the edit screen: what every slot holds while the player changes it, and
/// the last change made to each piece touched. Pieces are held by uuid, so that a piece the detail popup raises
/// or locks meanwhile is read anew from the work data. Nothing reaches the server or the work data until
/// `BuildRequest` has been sent and `ApplyCommit` runs on its success.
class EquipmentEdit {
public:
    using Slot = const ShipWorkData::ShipData::SlotInfo*;
    /// The edited ship's id and the slot index a piece goes to, -1 when it is taken off.
    struct Change {
        int32_t shipId = 0;
        int32_t position = 0;
        bool operator==(const Change&) const = default;
    };
    struct Request {
        proto::ChangeShipEquipmentReq req;
        /// Some piece is taken from another ship that the player has not agreed to take yet, which the player
        /// confirms first.
        bool takesFromOtherShip = false;
    };
    enum class PutOnResult { Ignored, AskToReplace, Done };

    EquipmentEdit(std::shared_ptr<ShipWorkData::ShipData> ship, std::shared_ptr<EquipmentWorkData> equipment);

    /// Every slot of the ship as the work data has it; a piece the work data lacks leaves its slot empty.
    void Load();

    /// The uuid held by `slot` in the edit, empty for an empty slot.
    std::string Held(Slot slot) const;
    bool Holds(const std::string& uuid) const;
    std::shared_ptr<EquipmentWorkData::EquipmentData> Piece(const std::string& uuid) const;

    /// Puts `uuid` into `slot`: nothing for a piece whose ship is busy (`isBusy` of its ship id), a question when
    /// the slot holds a piece already (answered by `Replace`), else done.
    PutOnResult PutOn(Slot slot, const std::string& uuid, const std::function<bool(int32_t)>& isBusy);
    /// Takes what `slot` holds off and puts `uuid` in its place, as the player agreed in the question that showed
    /// both pieces and the ship that wears the new one: a piece of another ship is not asked about again.
    void Replace(Slot slot, const std::string& uuid);
    /// Takes what `slot` holds off the ship.
    void TakeOff(Slot slot);
    /// The detail popup took `uuid` off its ship on the server: whichever edit slot holds it becomes empty and its
    /// pending change is dropped, so that the commit leaves it where the server now has it.
    void RemovedFromShip(const std::string& uuid);

    int WeightSum() const;
    bool IsOverWeight() const { return WeightSum() > ship->GetWeightLimit(); }
    bool HasChanges() const { return !equipChanged.empty(); }
    Request BuildRequest() const;
    /// The server has taken the request: the pieces, the ships they left and the edited ship's slots follow it.
    void ApplyCommit(ShipWorkData& ships);

    std::shared_ptr<ShipWorkData::ShipData> ship;
    OrderedMap<Slot, std::string> slotTempData;
    OrderedMap<std::string, Change> equipChanged;

private:
    std::shared_ptr<EquipmentWorkData> equipment;
    /// The pieces of other ships that the player agreed to take when they replaced a piece.
    std::set<std::string> agreedTakes;
};

} // namespace zorvan
