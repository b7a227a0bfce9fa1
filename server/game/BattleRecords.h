#pragma once

#include "protocol/battle/battle.pb.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

class Database;

/// The record of the last battle each player reported, kept as the client encoded it, so that what a battle sent
/// can be read back later.
namespace BattleRecords {

/// Replaces the player's last record with `plain`, the decrypted bytes of a report accepted for `stageId`.
void Keep(Database& db, std::string_view player, int32_t stageId, std::string_view plain);

struct Record {
    int32_t stageId = 0;
    std::string plain; ///< the record's bytes as the client encoded them
    proto::BattleDetail detail;
};

/// The player's last record; none before the first accepted report.
std::optional<Record> Last(Database& db, std::string_view player);

} // namespace BattleRecords

} // namespace zorvan
