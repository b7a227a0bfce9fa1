/*
 * Holds the owned ships by id and copies server and battle results into them. `AddShip` is the one
 * method here that creates entries; `UpdateShip` and `SyncShipData` find a held ship through
 * `GetShipData`, change it in place and skip ids that aren't held. The getters hand out the shared
 * objects themselves, so holders of a ship see later updates.
 */
#include "data/model/ShipWorkData.h"

#include "core/Log.h"
#include "data/model/ShipData.h"

#include <algorithm>

namespace zorvan {

void ShipWorkData::AddShip(const proto::ShipStatus& shipStatus) {
    if (HasShip(shipStatus.shipid())) {
        Log::Error("[ShipWorkData] Ship[{}] is held already; the held ship stays", shipStatus.shipid());
        return;
    }
    // The ship receives the equipment link as it is at this moment, so `LinkEquipment` has to run
    // before ships are added. The empty friend equipment marks the ship as owned.
    shipDic.try_emplace(shipStatus.shipid(), std::make_shared<ShipData>(shipStatus, std::nullopt, equipmentWorkData));
}

std::shared_ptr<ShipWorkData::ShipData> ShipWorkData::GetShipData(int shipId) const {
    auto ship = shipDic.find(shipId);
    return ship != shipDic.end() ? ship->second : nullptr;
}

std::vector<std::shared_ptr<ShipWorkData::ShipData>>
ShipWorkData::GetShipList(const std::vector<int>* excludeList) const {
    std::vector<std::shared_ptr<ShipData>> ships;
    for (const auto& [id, ship] : shipDic) {
        if (excludeList == nullptr || std::find(excludeList->begin(), excludeList->end(), id) == excludeList->end()) {
            ships.push_back(ship);
        }
    }
    return ships;
}

std::vector<proto::MessageEntity> ShipWorkData::UpdateShip(
    const std::vector<std::shared_ptr<ShipData>>& ships,
    const std::function<std::vector<proto::MessageEntity>(int shipId, int loveIndex)>& onLpChanged) {
    std::vector<proto::MessageEntity> messages;
    for (const auto& ship : ships) {
        auto held = GetShipData(ship->shipId);
        if (!held) {
            continue;
        }
        // Only these three values are taken over; fitted equipment, skills and the rest of the
        // held ship stay as they are.
        held->level = ship->level;
        held->exp = ship->exp;
        held->loveIndex = ship->loveIndex;
        if (onLpChanged) {
            // Runs after the held ship is written, so the callback already finds the new love
            // there. It is asked even when the love did not change.
            for (auto& message : onLpChanged(ship->shipId, ship->loveIndex)) {
                messages.push_back(std::move(message));
            }
        }
    }
    return messages;
}

void ShipWorkData::SyncShipData(const google::protobuf::RepeatedPtrField<proto::ShipStatus>& ships) {
    for (const proto::ShipStatus& status : ships) {
        if (auto held = GetShipData(status.shipid())) {
            held->level = status.lv();
            held->exp = status.exp();
            held->loveIndex = status.loveindex();
        }
    }
}

} // namespace zorvan
