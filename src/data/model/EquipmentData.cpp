/*
 * Builds one owned piece from the server's status and answers what it adds to a ship's attributes.
 * The constructor looks up the master row once and keeps it; the getters read that row and give 0,
 * or None with 0, when there is none.
 */
#include "data/model/EquipmentData.h"

#include "core/Log.h"
#include "core/StatGrowth.h"
#include "data/master/MasterDataManager.h"

namespace zorvan {

namespace {

// By the documented formula, min 10, max 25 and level 3 give 10 + floor(15 x 3 / 10) = 14.
int Grow(int min, int max, int level) {
    return StatGrowth::PieceAt(min, max, level);
}

} // namespace

EquipmentWorkData::EquipmentData::EquipmentData(const proto::EquipmentStatus& status)
    : Uuid(status.uuid()), Eid(status.eid()), Lv(status.lv()), Exp(status.exp()), SlotIndex(status.pos()),
      ShipId(status.shipid()), isLocked(status.islocked()),
      // The server's seconds are read as a 32-bit count.
      gainTime(DateTime::FromUnixSeconds(static_cast<int32_t>(status.gaintime()))),
      masterdata(MasterDataManager::instance().masterEquipmentData.Get(status.eid())) {
    // The piece is still built, so masterdata can stay null for its whole life and code that reads
    // it directly has to check.
    if (!masterdata) {
        Log::Error("Equipment[{}] not found for piece {}", Eid, Uuid);
    }
}

// The level comes from the caller, so values at a level other than Lv can be read without changing
// the piece.
int EquipmentWorkData::EquipmentData::GetGrowthValue1(int level) const {
    return masterdata ? Grow(masterdata->Type1Min, masterdata->Type1Max, level) : 0;
}

int EquipmentWorkData::EquipmentData::GetGrowthValue2(int level) const {
    return masterdata ? Grow(masterdata->Type2Min, masterdata->Type2Max, level) : 0;
}

std::pair<UnitAttr, int> EquipmentWorkData::EquipmentData::GrowthType1() const {
    return masterdata ? std::pair{masterdata->GrowthType1, GetGrowthValue1(Lv)} : std::pair{UnitAttr::None, 0};
}

std::pair<UnitAttr, int> EquipmentWorkData::EquipmentData::GrowthType2() const {
    return masterdata ? std::pair{masterdata->GrowthType2, GetGrowthValue2(Lv)} : std::pair{UnitAttr::None, 0};
}

// Unlike the growth pairs, this amount does not depend on Lv.
std::pair<UnitAttr, int> EquipmentWorkData::EquipmentData::AddStatusValue1() const {
    return masterdata ? std::pair{masterdata->AddStatus1, masterdata->AddStatusValue1} : std::pair{UnitAttr::None, 0};
}

std::pair<UnitAttr, int> EquipmentWorkData::EquipmentData::AddStatusValue2() const {
    return masterdata ? std::pair{masterdata->AddStatus2, masterdata->AddStatusValue2} : std::pair{UnitAttr::None, 0};
}

} // namespace zorvan
