/*
 * Picks the rows the gacha screens show: the builds running now, one per type, and the exhibited
 * contents of one pool. Both exhibit functions fetch a pool's rows by GachaTableId and pass them
 * to Exhibits, each with its own filter and its own id to read out. No result is kept here, so
 * each call selects afresh.
 */
#include "data/state/shop/GachaMasterData.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "framework/Utility.h"

#include <algorithm>

namespace zorvan::GachaMasterData {

OrderedMap<Build::eGachaType, std::shared_ptr<const Build>> GetBuildsInPeriod() {
    OrderedMap<Build::eGachaType, std::shared_ptr<const Build>> builds;
    for (const auto& row : MasterDataManager::instance().masterBuildData.GetAll()) {
        if (!Utility::IsInPeriod(row->StartTime, row->EndTime)) {
            continue;
        }
        // try_emplace leaves an existing entry untouched and reports false, so the later row is
        // only logged.
        if (!builds.try_emplace(row->GachaType, row).second) {
            Log::Warning("[Gacha] Build[{}] is a second gacha of type {} in period; the first is offered", row->Id,
                         static_cast<int32_t>(row->GachaType));
        }
    }
    return builds;
}

namespace {

template <typename Row, typename Keep, typename Value>
std::vector<int32_t> Exhibits(const std::vector<std::shared_ptr<const Row>>& rows, Keep keep, Value value) {
    std::vector<std::shared_ptr<const Row>> shown;
    // Works on a second list of pointers, so the rows passed in keep their order and number.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(shown), keep);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a->ExhibitId < b->ExhibitId; });
    std::vector<int32_t> ids;
    for (const auto& row : shown) {
        ids.push_back(value(*row));
    }
    return ids;
}

} // namespace

std::vector<int32_t> GetExhibitShips(int32_t gachaTableId) {
    auto rows = MasterDataManager::instance()
                    .masterShipBuildData.Table()
                    .Where("GachaTableId", "=", int64_t{gachaTableId})
                    .ToList();
    // Only 0 hides a ship, so a negative ExhibitId is listed, ahead of the positive ones: -1, 0
    // and 2 leave -1 and 2, where the equipment filter would leave 2 alone.
    return Exhibits(
        rows, [](const auto& row) { return row->ExhibitId != 0; }, [](const ShipBuild& row) { return row.ShipId; });
}

std::vector<int32_t> GetExhibitEquipment(int32_t gachaTableId) {
    auto rows = MasterDataManager::instance()
                    .masterEquipmentBuildData.Table()
                    .Where("GachaTableId", "=", int64_t{gachaTableId})
                    .ToList();
    return Exhibits(
        rows, [](const auto& row) { return row->ExhibitId > 0; },
        [](const EquipmentBuild& row) { return row.EquipmentId; });
}

} // namespace zorvan::GachaMasterData
