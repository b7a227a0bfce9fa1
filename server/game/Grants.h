#pragma once

#include "protocol/common/common.pb.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvan {

class Database;
struct MasterSnapshot;

/// Giving a player a reward of any kind, as login bonuses, tests and the feature calls do.
namespace Grants {

/// The kinds of a reward, as `ItemEntity.Type` carries them.
enum Kind : int32_t { Equipment = 1, Item = 2, Package = 3, Skin = 4, Ship = 5 };

/// Gives `num` of the reward and returns the entries that describe it, in the order the client applies them:
/// an item amount, one entry per piece of equipment, a package and then its contents (its costumes last, so that
/// they may belong to a ship it brings), a skin, or a new ship with the equipment it came fitted with. A ship
/// already owned arrives as her material instead (`ShipItemId` names it); a skin already held is not given again
/// and has no entry. More than one of a ship, a skin of a ship not owned, an unknown kind or id, and a gain past a
/// holding limit are refused with `GameError`.
std::vector<proto::ItemEntity> Give(Database& db, const MasterSnapshot& master, std::string_view player, int32_t kind,
                                    int32_t id, int32_t num, int64_t now);

/// The material a ship of `rarity` turns into when the player owns her already: 4201 up to rarity 2, then one step
/// per rarity, 4204 at most.
int32_t DuplicateShipItem(int32_t rarity);

} // namespace Grants

} // namespace zorvan
