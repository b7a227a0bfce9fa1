#pragma once

#include "data/model/ShipData.h"

#include <string>

namespace zorvan {

/// The way from a ship's slot to the equipment edit screen: an own ship that is neither on the sortie nor away on
/// an expedition goes there with that slot selected; a busy one gets the refusal `title` / `message` instead, and a
/// friend's ship or a slot she lacks nothing at all.
void OpenSlotEdit(const ShipWorkData::ShipData* shipData, bool isFriend, int index, const std::string& title,
                  const std::string& message);

} // namespace zorvan
