#pragma once

#include "battle/units/GameManager.h"
#include "core/Observable.h"
#include "protocol/battle/battle.pb.h"
#include "protocol/common/common.pb.h"
#include "protocol/player/flag.pb.h"
#include "protocol/player/special_auth.pb.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// The report of a finished battle to the server and what its reply changes: the result record, the map's next
/// state with the maps it unlocks, the rest of the stage's cost on a win, the drops and the short messages they
/// bring. The calls go through the remote-call manager with retry on; tests put their own in place.
class BattleResultUpload {
public:
    struct Calls {
        std::function<Observable<proto::BattleFinishedResp>(const proto::BattleResultReq&, std::optional<int> step)>
            battleFinished;
        std::function<Observable<proto::EmptyMessage>(const proto::MessageList&)> addMessage;
    };
    /// Empty functions go back to the remote-call manager.
    static void Install(Calls calls);

    /// The request: the record encoded and encrypted under the battle's key.
    static proto::BattleResultReq GenerateResult(const proto::BattleDetail& detail, int32_t mapId,
                                                 const std::string& key);
    /// Applies a reply to the state, in the order the result screen relies on, and gives the short messages that
    /// the drops and the ships' love bring.
    static std::vector<proto::MessageEntity> ApplyReply(const proto::BattleFinishedResp& reply, GameResult result);
    /// Stores the record and sends it once subscribed; emits once whether this battle's reply arrived and was
    /// applied, and never fails: a call that ends without a reply (its popup shown) or with an error is logged.
    static Observable<bool> SendResult(proto::BattleDetail detail, GameResult result);
};

} // namespace zorvan
