#pragma once

#include "data/model/ShipData.h"
#include "data/state/ships/EquipTempData.h"

#include <memory>
#include <vector>

namespace zorvan {

/// The rules the equipment grids share: their ordering, what the list pages show and what a ship's slot takes.
namespace EquipmentLists {

using Piece = std::shared_ptr<EquipmentWorkData::EquipmentData>;

/// Negative puts `a` first: the sort key, then the keys that break its ties (rarity, level, master id), each
/// larger first when descending.
int Compare(const EquipmentWorkData::EquipmentData& a, const EquipmentWorkData::EquipmentData& b,
            const EquipTempData::EquipSortOrderData& order);
void Sort(std::vector<Piece>& pieces, const EquipTempData::EquipSortOrderData& order);

/// The kind filter: an empty choice passes every kind.
bool KindPasses(const EquipmentWorkData::EquipmentData& piece, const EquipTempData::EquipSortOrderData& order);

/// The list page (`disenchant` false) by the in-use and kind filters, or the disenchant page: pieces neither
/// fitted nor locked, by the kind filter. Sorted.
std::vector<Piece> ListPage(const std::vector<Piece>& owned, bool disenchant,
                            const EquipTempData::EquipSortOrderData& order);

/// The owned pieces that `slot` of `ship` takes by either of their slot and ship type pairs, each once, by the
/// in-use and kind filters. Sorted.
std::vector<Piece> Fitting(const std::vector<Piece>& owned, const ShipWorkData::ShipData::SlotInfo& slot,
                           const ShipWorkData::ShipData& ship, const EquipTempData::EquipSortOrderData& order);

} // namespace EquipmentLists

} // namespace zorvan
