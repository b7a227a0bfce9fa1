/*
 * Copies the stored equipment sort key into this run's list order; direction, in-use filter and
 * kinds stay untouched.
 */
#include "data/state/ships/EquipTempData.h"

#include "data/state/FilterPersistentData.h"

namespace zorvan {

void EquipTempData::Initialize(const FilterPersistentData& filter) {
    sortOrderData.firstType = static_cast<eFirstType>(filter.EquipmentSort);
}

} // namespace zorvan
