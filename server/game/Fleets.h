#pragma once

#include "protocol/player/deck.pb.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvan {

class Database;
struct MasterSnapshot;

/// A player's fleets: 1 to 5 for sorties, 100 plus the harbor id for each expedition harbor the player has
/// unlocked. Every fleet has eight slots holding a ship id, 0 when empty, or -1 for the support ship's place.
namespace Fleets {

constexpr int32_t SortieFleets = 5;
constexpr int32_t Slots = 8;
constexpr int32_t SupportSlot = 5;
/// The slots before this one hold the fleet's starting members; a fleet needs one of the player's own there.
constexpr int32_t StartingSlots = 5;
constexpr int32_t ExpeditionBase = 100;

/// Whether a starting slot of the fleet holds one of the player's own ships (not the support ship's place).
bool HasOwnStarter(const std::array<int32_t, Slots>& members);

/// The five sortie fleets, empty but for the support place; `first` fills the first slots of fleet 1.
void CreateSortieFleets(Database& db, std::string_view player, const std::vector<int32_t>& first);

/// The harbors whose expeditions the player may run: those of available expeditions that depend on no lane or
/// on a lane the player has cleared.
std::vector<int32_t> UnlockedHarbors(Database& db, const MasterSnapshot& master, std::string_view player);

/// Adds the fleet of every unlocked expedition harbor that has none yet.
void AddExpeditionFleets(Database& db, const MasterSnapshot& master, std::string_view player);
/// Adds the fleet of one expedition harbor unless there is one.
void AddExpeditionFleet(Database& db, std::string_view player, int32_t harbor);

/// All fleets by fleet id.
std::vector<proto::DeckInfo> All(Database& db, std::string_view player);

/// The expedition fleet whose task holds the ship, running or waiting to be collected, other than `except`; 0 when
/// the ship is on none.
int32_t ExpeditionOf(Database& db, std::string_view player, int32_t shipId, int32_t except = 0);

} // namespace Fleets

} // namespace zorvan
