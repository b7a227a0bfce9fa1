#pragma once

#include "battle/units/UnitData.h"
#include "core/FixedPoint.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// Everything a battle needs to know of its stage and of the ships that enter it, gathered before loading starts.
class GameData : public CloneableData<GameData> {
public:
    /// The stage's scenario asset, and the id of its `Point` row; empty: no scenario.
    std::string ConfigName;
    int SuppressLevel = 0;
    std::string Background;
    std::string BGM;
    bool SurpriseAttack = false;
    FixedPoint PlayerHitRateUp;
    FixedPoint AirSupremacyRate;
    int FriendIndex = -1;
    int LeaderIndex = -1;
    std::vector<std::shared_ptr<UnitData>> PlayerDeck;
    /// Development data: nothing is uploaded and the server's grade is not read.
    bool IsDummy = false;

    /// Fills the stage settings from the `Point` row whose id is `ConfigName`; without `overwrite` only gaps.
    void Load(bool overwrite);

    static void Reflect(TypeBuilder<GameData>& type);
};

} // namespace zorvan
