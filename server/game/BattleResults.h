#pragma once

#include "protocol/player/special_auth.pb.h"
#include "server/game/RecordChecks.h"
#include "server/game/SortieRules.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvan {

class CallScope;
struct GameContext;
struct MasterSnapshot;

/// The report of a finished battle: the record decrypted with the battle's key, the ships' hit points taken from
/// it, and for a win the rest of the stage's cost, the grade, experience, affection, drops and the map's first
/// clear. A report repeated byte for byte after its answer was lost gets the same answer again. A record that no
/// battle at its stage could come to (`RecordChecks`) is refused as invalid, and the refusal logged.
namespace BattleResults {

/// The bounds of a battle at `stage`, read from the content before the report's transaction; none when the
/// content has no scenario for it.
std::optional<StageBounds> Bounds(GameContext& game, int32_t stage);

/// Gives one drawn drop and adds what the client is told of it to `items`: a ship owned already arrives as its
/// material, an item that would pass its holding limit waits in the present box under a mail that names `from`
/// (what the reward is for), and what is unknown is left out. Only what was given is added to `items`.
void GiveDrop(CallScope& scope, const SortieRules::Drop& drop, std::vector<proto::ItemEntity>& items,
              std::string_view from);

/// The ships' level table (level to its first experience), and in `top` the end of the top level.
std::map<int32_t, int32_t> ShipLevelStarts(const MasterSnapshot& master, int32_t& top);

proto::BattleFinishedResp Report(CallScope& scope, const proto::BattleResultReq& request,
                                 const std::optional<StageBounds>& bounds);

} // namespace BattleResults

} // namespace zorvan
