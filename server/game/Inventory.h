#pragma once

#include "protocol/common/common.pb.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

class Database;
struct MasterSnapshot;

/// What a player owns: item amounts, ships and equipment, read and changed inside a call's transaction.
namespace Inventory {

/// The most a player can hold of an item: the master row's limit, else the default limit; AP and SP have their
/// ceiling.
int32_t Limit(const MasterSnapshot& master, int32_t itemId);

/// The held amount of an item, with AP and SP recovered up to `now`.
int32_t Amount(Database& db, const MasterSnapshot& master, std::string_view player, int32_t itemId, int64_t now);

/// Adds `delta` (negative to spend) to an item and returns the new amount. An item the master data lacks is an
/// invalid argument; a cost above the holding is `Item_Not_Enough`, a gain above the limit `Item_Full`.
int32_t Change(Database& db, const MasterSnapshot& master, std::string_view player, int32_t itemId, int32_t delta,
               int64_t now);

/// Every held item with its amount, by item id; AP and SP as `Amount` gives them.
std::vector<std::pair<int32_t, int32_t>> Items(Database& db, const MasterSnapshot& master, std::string_view player,
                                               int64_t now);

bool OwnsShip(Database& db, std::string_view player, int32_t shipId);

/// Adds a ship new to the player at level 1 with its skills at level 1 (those that need reinforcement points
/// locked, at -1) and its default equipment fitted. Returns the grants that describe it: the ship, then each piece
/// of equipment (with the ship's id as the wearer).
/// A ship the master data lacks is an invalid argument; the caller decides what a ship already owned turns into.
std::vector<proto::ItemEntity> AddShip(Database& db, const MasterSnapshot& master, std::string_view player,
                                       int32_t shipId, int64_t now);

/// Adds a piece of equipment, fitted to `shipId` at slot `pos` when `shipId` is not 0.
proto::EquipmentStatus AddEquipment(Database& db, const MasterSnapshot& master, std::string_view player,
                                    int32_t equipmentId, int64_t now, int32_t shipId = 0, int32_t pos = 0);

std::vector<proto::ShipStatus> Ships(Database& db, std::string_view player);
std::optional<proto::ShipStatus> Ship(Database& db, std::string_view player, int32_t shipId);

/// All of a player's equipment, or only what `shipId` wears.
std::vector<proto::EquipmentStatus> Equipment(Database& db, std::string_view player,
                                              std::optional<int32_t> shipId = std::nullopt);
/// The player's piece `uuid`, found by its key, so that a call about one piece costs the same however many a player
/// owns; nothing when the player owns no such piece.
std::optional<proto::EquipmentStatus> Piece(Database& db, std::string_view player, const std::string& uuid);

} // namespace Inventory

} // namespace zorvan
