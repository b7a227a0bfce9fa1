#pragma once

#include "battle/units/GridRange.h"
#include "battle/units/UnitLogic.h"
#include "core/Disposable.h"
#include "data/BattleEnums.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

/// The cells a ship's anti-air guns reach, side-relative (x counted forward).
class AntiAirRangeClass {
public:
    /// The cell set of a pattern; a value outside the table is logged once and reaches nothing.
    static const GridRange& ToRange(AntiAirRange type);
    /// The position snapped to its cell, then exact membership.
    static bool InRange(FixedVector position, AntiAirRange type);
    static std::vector<FixedVector> ForeGrids();
    static std::vector<FixedVector> ThreesidesGrids();
    static std::vector<FixedVector> FrontGrids();
    static std::vector<FixedVector> AroundGrids();
};

/// A ship's anti-air fire: every 0.2 s of battle time it gathers the enemy aircraft over its cells, rolls its hit
/// rate and, on success, damages one of them picked at random.
class UnitLogic::AntiAirProcess {
public:
    explicit AntiAirProcess(UnitLogic* unit);
    ~AntiAirProcess();

    /// One tick.
    void Do();
    void Dispose();

    const std::vector<AircraftLogic*>& TargetList() const { return targetList; }

private:
    UnitLogic* unit;
    const std::map<int, std::shared_ptr<AircraftLogic>>* enemies;
    std::vector<AircraftLogic*> targetList;
    Disposable cancel;
};

} // namespace zorvan
