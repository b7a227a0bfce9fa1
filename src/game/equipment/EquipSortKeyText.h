#pragma once

#include "data/state/ships/EquipTempData.h"

#include <optional>
#include <string>

namespace zorvan {

/// The caption of the sort key on the equipment screens' sort button; none for a key outside the four, whose
/// label keeps what it shows.
std::optional<std::string> EquipSortKeyText(EquipTempData::eFirstType firstType);

} // namespace zorvan
