/*
 * Stores one battle record per player as hex text and reads it back by decoding and parsing that
 * text.
 */
#include "server/game/BattleRecords.h"

#include "platform/Database.h"
#include "server/game/BattleKeys.h"

namespace zorvan::BattleRecords {

void Keep(Database& db, std::string_view player, int32_t stageId, std::string_view plain) {
    DatabaseStatement statement =
        db.Prepare("INSERT INTO battle_records (player_id, stage_id, record) VALUES (?, ?, ?) "
                   "ON CONFLICT (player_id) DO UPDATE SET stage_id = excluded.stage_id, record = excluded.record");
    // The conflict clause replaces stage and record in one row, so the two stay from the same
    // battle.
    statement.Bind(1, std::string(player)).Bind(2, int64_t{stageId}).Bind(3, BattleKeys::ToHex(plain));
    statement.Step();
}

std::optional<Record> Last(Database& db, std::string_view player) {
    DatabaseStatement statement = db.Prepare("SELECT stage_id, record FROM battle_records WHERE player_id = ?");
    statement.Bind(1, std::string(player));
    if (!statement.Step()) {
        return std::nullopt;
    }
    Record record;
    record.stageId = static_cast<int32_t>(statement.Int64(0));
    record.plain = BattleKeys::FromHex(statement.Text(1));
    // Bytes that do not parse answer like a missing row, so a returned Record has a `detail` that
    // matches its `plain`.
    if (!record.detail.ParseFromString(record.plain)) {
        return std::nullopt;
    }
    return record;
}

} // namespace zorvan::BattleRecords
