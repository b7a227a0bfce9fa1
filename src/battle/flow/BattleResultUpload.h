#pragma once

#include "battle/units/GameManager.h"
#include "core/Observable.h"
#include "protocol/battle/battle.pb.h"
#include "protocol/player/special_auth.pb.h"

#include <memory>

namespace zorvan {

/// Reports a finished sortie battle to the game server and applies its answer: the record, encrypted with the
/// battle's key, goes up with `BattleFinished`; the reply's result, map state and unlocks, the rest of the stage's
/// cost on a win and the granted items go into the work data, and the short messages they unlock go back with
/// `AddMessage`.
class BattleResultUpload {
public:
    /// Deferred: nothing is built or sent before subscribing. Completes once the reply and its messages are handled,
    /// also when a call ended without a reply (its error popup has been shown); `Replied` then tells which.
    static Observable<Signal> Send(GameManagerInstance& manager);
    /// The request of a record: the stage, the map in progress, and the record's bytes encrypted with the key.
    static proto::BattleResultReq GenerateResult(const proto::BattleDetail& detail);
    /// The reply's changes to the work data; `won` takes the rest of the stage's cost.
    static void ApplyReply(const proto::BattleFinishedResp& reply, bool won);
    /// The server answered the upload of the battle that ended last.
    static bool Replied();
};

} // namespace zorvan
