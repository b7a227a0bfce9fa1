/*
 * Fills a fixed row of experience plates from a list of records and later plays the bars of those
 * in use. SetData has to come first, because it switches on the plates that ShowExp then looks
 * for.
 */
#include "game/expedition/ExpeditionExpPopup.h"

#include "data/state/WorkDataManager.h"
#include "data/state/fleet/ExpeditionWorkData.h"
#include "engine/scene/Object.h"
#include "game/map/result/ShipExpPlateHandler.h"

namespace zorvan {

void ExpeditionExpPopup::Reflect(TypeBuilder<ExpeditionExpPopup>& type) {
    type.Field("_shipExpPlateList", &ExpeditionExpPopup::_shipExpPlateList);
}

void ExpeditionExpPopup::SetData(const std::vector<GameDefine::ExpInfo>& expInfos) {
    for (size_t i = 0; i < _shipExpPlateList.size(); ++i) {
        ShipExpPlateHandler* plate = _shipExpPlateList[i].Get();
        if (!plate) {
            continue;
        }
        plate->GetObject().SetActive(i < expInfos.size());
        if (i < expInfos.size()) {
            plate->SetData(expInfos[i]);
        }
    }
}

void ExpeditionExpPopup::ShowExp() {
    WorkDataManager* work = WorkDataManager::instance();
    const auto* expeditions = work ? work->expeditionWorkData.get() : nullptr;
    // With no current expedition the slot count falls back to the full fleet size. The loop below
    // also stops at the end of the plate list, so five slots and three plates visit three.
    size_t slots = expeditions && expeditions->currentData ? expeditions->currentData->members.size()
                                                           : static_cast<size_t>(DeckDefine::AllMemberCnt);
    for (size_t i = 0; i < slots && i < _shipExpPlateList.size(); ++i) {
        ShipExpPlateHandler* plate = _shipExpPlateList[i].Get();
        if (plate && plate->GetObject().ActiveSelf()) {
            plate->PlayAnimation();
        }
    }
}

} // namespace zorvan
