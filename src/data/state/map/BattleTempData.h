#pragma once

#include "data/state/port/ZazudavSerif.h"
#include "protocol/battle/battle.pb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace zorvan {

/// What the running application keeps of the battle being fought: the per-battle key, the finished battle's
/// record and the line spoken on the result screen.
class BattleTempData {
public:
    /// The bytes of `BattleStartResp.Key`; none until the first battle.
    std::optional<std::string> key;
    std::optional<proto::BattleDetail> battleDetail;
    /// The number under which the speaking ship's battle voices are stored, and the line; (0, none) for no line.
    std::pair<int32_t, std::optional<ZazudavSerif::SerifBase>> battleResultSerif{0, std::nullopt};

    void ResetBattleResultSerif() { battleResultSerif = {0, std::nullopt}; }
};

} // namespace zorvan
