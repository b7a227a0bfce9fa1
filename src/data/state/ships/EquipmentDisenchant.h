#pragma once

#include "core/OrderedMap.h"

#include <cstdint>

namespace zorvan {

/// What breaking down equipment returns: always the experience items 4301 to 4305, in that order.
namespace EquipmentDisenchant {

/// One item of the piece's rarity, and half its experience (in single precision, truncated) paid out from the
/// largest item down; a rest below the smallest item's worth is lost.
OrderedMap<int32_t, int32_t> ReturnedItems(int32_t rarity, int32_t exp);

/// Asks first: some piece of rarity 3 or more, or of level 5 or more.
bool IsPrecious(int32_t rarity, int32_t level);

/// The owned-count limit the breakdown warns past.
constexpr int32_t OwnedLimit = 999999;

} // namespace EquipmentDisenchant

} // namespace zorvan
