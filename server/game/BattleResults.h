#pragma once

#include "protocol/player/special_auth.pb.h"

namespace zorvan {

class CallScope;

/// The report of a finished battle: the record decrypted with the battle's key, the ships' hit points taken from
/// it, and for a win the rest of the stage's cost, the grade, experience, affection, drops and the map's first
/// clear. A report repeated byte for byte after its answer was lost gets the same answer again.
namespace BattleResults {

proto::BattleFinishedResp Report(CallScope& scope, const proto::BattleResultReq& request);

} // namespace BattleResults

} // namespace zorvan
