/*
 * Turns the reward entries of a draw reply into the lists the later screens read. Each setter
 * replaces its own list, and the ship setter also the exchange points, so nothing adds up across
 * draws. Ships are looked up in the master data, equipment among the pieces the player owns.
 */
#include "data/state/shop/GachaTempData.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/WorkDataManager.h"
#include "framework/GameDefine.h"

namespace zorvan {

void GachaTempData::SetShipGachaList(const google::protobuf::RepeatedPtrField<proto::ItemEntity>& items) {
    exchangePoint = 0;
    shipGachaList.clear();
    for (const proto::ItemEntity& entity : items) {
        if (entity.type() == static_cast<int32_t>(GameDefine::eAwardType::Ship)) {
            // The ship status decides the id when the entry carries one; otherwise the entry's own
            // id is used.
            const int32_t shipId = entity.has_shipstatus() ? entity.shipstatus().shipid() : entity.id();
            ShipGachaData pull;
            pull.shipData = MasterDataManager::instance().masterShipData.Get(shipId);
            // A ship without a master row is still added, with a null shipData, so readers of the
            // list have to allow for null.
            if (!pull.shipData) {
                Log::Warning("ShipData[{}] not found.", shipId);
            }
            pull.shipItemId = entity.shipitemid();
            pull.isNewShip = entity.shipitemid() <= 0;
            shipGachaList.push_back(std::move(pull));
        } else if (entity.type() == static_cast<int32_t>(GameDefine::eAwardType::Item) &&
                   entity.id() == GameDefine::EXCHANGEPOINT_ID) {
            // Summed over the reply: entries of 5 and 10 give 15.
            exchangePoint += entity.num();
        }
    }
}

void GachaTempData::SetEquipmentGachaList(const google::protobuf::RepeatedPtrField<proto::ItemEntity>& items) {
    equipmentGachaList.clear();
    auto* work = WorkDataManager::instance();
    for (const proto::ItemEntity& entity : items) {
        if (entity.type() != static_cast<int32_t>(GameDefine::eAwardType::Equipment)) {
            continue;
        }
        // Without loaded work data the result is null, and the entry is left out just like a piece
        // that is not owned.
        auto piece = work && work->equipmentWorkData
                         ? work->equipmentWorkData->GetEquipmentData(entity.equipmentstatus().uuid())
                         : nullptr;
        if (!piece) {
            Log::Warning("[GachaTempData] Piece {} of the draw is not owned; left out",
                         entity.equipmentstatus().uuid());
            continue;
        }
        equipmentGachaList.push_back(std::move(piece));
    }
}

} // namespace zorvan
