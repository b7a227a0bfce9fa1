#pragma once

#include "core/OrderedMap.h"
#include "data/master/Build.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

/// How the gacha screens select their rows.
namespace GachaMasterData {

/// The gachas in their period (Japan time; equal texts mean always), keyed by type. Of two rows of one type in
/// period, which the data must not have, the first in table order is kept.
OrderedMap<Build::eGachaType, std::shared_ptr<const Build>> GetBuildsInPeriod();
/// The ships a ship pool exhibits: rows with an `ExhibitId` other than 0, by `ExhibitId` ascending, equal ones in
/// table order. Read from the database each time.
std::vector<int32_t> GetExhibitShips(int32_t gachaTableId);
/// The equipment an equipment pool exhibits: rows with an `ExhibitId` above 0, ordered as the ships are.
std::vector<int32_t> GetExhibitEquipment(int32_t gachaTableId);

} // namespace GachaMasterData
} // namespace zorvan
