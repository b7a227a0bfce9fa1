#pragma once

#include "core/CompositeDisposable.h"
#include "core/FixedPoint.h"
#include "core/OrderedMap.h"
#include "data/ShipType.h"

#include <map>
#include <vector>

namespace zorvan {

class DamageInfo;
class PlayerLogic;

/// The counts of the battle that the result record sends: per player ship the damage it dealt, the healing it gave,
/// the damage it took and its skill casts, and the enemies sunk by type. Killing blows are counted before anyone
/// reacts to them, and damage taken within the hit that caused it, so that the last hit of a battle is in the
/// record.
class BattleStats {
public:
    /// Starts counting for the fleet's ships.
    void Init(const std::vector<PlayerLogic*>& fleet);
    /// One killing blow; enemies only.
    void CountKill(const DamageInfo& info);
    void Dispose() { watches.Dispose(); }

    OrderedMap<ShipType, int> KillDict;
    std::map<int, FixedPoint> DamageDoneDict;
    std::map<int, FixedPoint> HealDoneDict;
    std::map<int, FixedPoint> DamageTakenDict;
    std::map<int, FixedPoint> PotentialDamageTakenDict;
    std::map<int, int> SkillUsed;

private:
    CompositeDisposable watches;
};

} // namespace zorvan
