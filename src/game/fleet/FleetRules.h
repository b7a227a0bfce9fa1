#pragma once

#include "data/model/ShipData.h"
#include "data/state/fleet/DeckDefine.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zorvan {

/// The rules the fleet and formation screens share over the edit buffer: which ship a slot shows, where an added
/// ship goes, the fleet's cost and sums, and what a fleet needs before it may be saved or sortie.
namespace FleetRules {

enum class eAddResult { Added, AlreadyMember, Full };

/// The ship of a slot value: none for an empty slot; for the support slot the borrowed ship while a map is being
/// started, none otherwise; else the owned ship of that id.
std::shared_ptr<ShipWorkData::ShipData> GetShipData(int32_t value);

/// Puts `shipId` into the lowest slot that shows no ship and is not the support slot; `slot` is set to where it
/// went. A ship already in any slot, sub slots included, is refused.
eAddResult AddToDeck(DeckMembers& members, int32_t shipId, int32_t& slot);

/// The `Cost` of every member's ship row; the support ship and values without a row count nothing.
int32_t GetCost(const DeckMembers& members);
/// Over only when above the maximum; exactly the maximum is allowed.
bool IsCostOver(const DeckMembers& members, int32_t maxCost);
/// A starting slot (1 to 5) holds one of the player's own ships; the support ship does not count.
bool HasStartingMember(const DeckMembers& members);
/// A member other than the support ship is on a sortie or an expedition.
bool HasShipLocked(const DeckMembers& members);
/// The fleet sums over the eight slots, ships resolved as `GetShipData` does.
std::array<int, 7> TeamAttrSum(const DeckMembers& members);

} // namespace FleetRules
} // namespace zorvan
