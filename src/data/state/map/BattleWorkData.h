#pragma once

#include "data/model/ShipWorkData.h"
#include "framework/GameDefine.h"
#include "protocol/common/common.pb.h"
#include "protocol/player/special_auth.pb.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

/// The server's answer to the last battle's result, kept until the next one replaces it.
class BattleWorkData {
public:
    class BattleResult {
    public:
        enum class eEvaluation : int32_t { S = 1, A = 2, B = 3 };

        /// Build it before the reply's map state is applied: the ships' levels and experience before the battle
        /// are read from the owned records.
        BattleResult(const proto::BattleFinishedResp& resp, const ShipWorkData& ships);

        std::vector<proto::ItemEntity> items;
        int32_t playerExp = 0;
        int32_t playerLv = 0;
        eEvaluation battleEvaluation = eEvaluation::B;
        std::vector<GameDefine::ExpInfo> expInfos;
    };

    std::shared_ptr<BattleResult> battleResult;
};

} // namespace zorvan
