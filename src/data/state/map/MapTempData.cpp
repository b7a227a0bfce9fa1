/*
 * Finds the battle stage's master row afresh at each call, keeping no copy.
 */
#include "data/state/map/MapTempData.h"

#include "data/master/MasterDataManager.h"

namespace zorvan {

std::shared_ptr<const Point> MapTempData::GetBattleStageData() const {
    return MasterDataManager::instance().masterPointData.Get(battleStageId);
}

} // namespace zorvan
