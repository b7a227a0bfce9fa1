#pragma once

#include "protocol/common/common.pb.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class CallScope;
class Database;
struct MasterSnapshot;

/// A player's sortie, at most one at a time, and the state of the maps the player has played: the fleet on the
/// map with each ship's hit points there, the borrowed support ship, where the fleet stands, the battle entered,
/// and per map whether it was cleared and which points were passed.
namespace Sorties {

struct Sortie {
    int32_t mapId = 0;
    int32_t deckId = 0;
    int32_t currentStage = 0;
    int64_t startTime = 0;
    int32_t revivesLeft = 0;
    std::array<int32_t, 8> members{}; ///< ship ids by slot; -1 the support ship, 0 empty
    std::string supportPid;           ///< empty without a support ship
    int32_t supportShip = 0;
    int32_t supportHp = 0;
    int32_t scouting = 0;
    int32_t antiAir = 0;
    int32_t airSupremacy = 0;
    int32_t battleStage = 0; ///< the stage of the battle entered and not yet reported; 0 for none
    std::string battleKey;   ///< that battle's key, as hexadecimal
    std::string dropSeed;    ///< the secret that seeds that battle's drops, as hexadecimal; never sent
    std::string resultDigest;
    std::string result; ///< the answer to the last report, serialized as hexadecimal, for a repeated report
};

std::optional<Sortie> Find(Database& db, std::string_view player);
void Save(Database& db, std::string_view player, const Sortie& sortie);
/// Ends the sortie: its ships are whole again and its fleet is free.
void End(Database& db, std::string_view player);
/// Whether the sortie's time is over. A sortie of the first-play tutorial has no end, so that the player comes back
/// to its map whenever she returns; the end of the tutorial starts its time.
bool Expired(Database& db, std::string_view player, const Sortie& sortie, int64_t now);

/// The sortie on `mapId`, refused with `Battle_Map_Finished` when there is none and with `Battle_Map_Timeout`
/// when its time is over, which also ends it.
Sortie Require(Database& db, std::string_view player, int32_t mapId, int64_t now);
/// At login: ends a sortie whose time ran out while the player was away, and says so.
bool ExpireAtLogin(Database& db, std::string_view player, int64_t now);

/// Hit points in millionths of the maximum of the sortie's own ships, by ship id.
std::map<int32_t, int32_t> ShipHp(Database& db, std::string_view player);
void SetShipHp(Database& db, std::string_view player, int32_t shipId, int32_t hp);

std::vector<int32_t> Passed(Database& db, std::string_view player, int32_t mapId);
/// Marks a point passed; true when it was not before.
bool Pass(Database& db, std::string_view player, int32_t mapId, int32_t stageId);
bool IsCleared(Database& db, std::string_view player, int32_t mapId);
/// Marks the map cleared; true when it was not before.
bool Clear(Database& db, const MasterSnapshot& master, std::string_view player, int32_t mapId);
/// Makes sure the player has a record of the map.
void Touch(Database& db, const MasterSnapshot& master, std::string_view player, int32_t mapId);
/// Whether the player may begin the lane now: it is open by its period and day, and it depends on no lane or on
/// one the player has cleared.
bool Unlocked(Database& db, const MasterSnapshot& master, std::string_view player, int32_t laneId, int64_t now);

/// The state of one map as the client mirrors it.
proto::MapInfoResp MapState(Database& db, const MasterSnapshot& master, std::string_view player, int32_t mapId);
/// Every map the player has a record of, the map of the sortie included.
std::vector<proto::MapInfoResp> AllMaps(Database& db, const MasterSnapshot& master, std::string_view player);
/// The ship as it sails on the sortie: the owned ship, or for -1 the support ship (a player's, or one an event
/// lends), with its hit points there.
std::optional<proto::ShipStatus> SortieShip(Database& db, const MasterSnapshot& master, std::string_view player,
                                            const Sortie& sortie, int32_t shipId);

std::string MembersText(const std::array<int32_t, 8>& members);
std::array<int32_t, 8> ParseMembers(std::string_view text);

} // namespace Sorties

} // namespace zorvan
