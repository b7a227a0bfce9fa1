#pragma once

#include "protocol/player/special_auth.pb.h"
#include "server/game/RecordChecks.h"

#include <optional>

namespace zorvan {

class CallScope;
struct GameContext;

/// The report of a finished battle: the record decrypted with the battle's key, the ships' hit points taken from
/// it, and for a win the rest of the stage's cost, the grade, experience, affection, drops and the map's first
/// clear. A report repeated byte for byte after its answer was lost gets the same answer again. A record that no
/// battle at its stage could come to (`RecordChecks`) is refused as invalid, and the refusal logged.
namespace BattleResults {

/// The bounds of a battle at `stage`, read from the content before the report's transaction; none when the
/// content has no scenario for it.
std::optional<StageBounds> Bounds(GameContext& game, int32_t stage);

proto::BattleFinishedResp Report(CallScope& scope, const proto::BattleResultReq& request,
                                 const std::optional<StageBounds>& bounds);

} // namespace BattleResults

} // namespace zorvan
