#pragma once

#include "data/master/MasterDataManager.h"
#include "platform/Database.h"

namespace zorvan {

/// What the result needs beyond the state tests' master file: the ship level curve (levels 1 to 10 of 100 points),
/// a stage that costs 10 coins and two training lanes. Added once per test program.
inline void AddResultTables() {
    static bool added = false;
    if (added) {
        return;
    }
    added = true;
    Database db(MasterDataManager::DatabasePath(), Database::Mode::ReadWrite);
    db.Execute(R"(
        CREATE TABLE ShipExp (Id INTEGER PRIMARY KEY, Level INTEGER, Rarity INTEGER, StartExp INTEGER, EndExp INTEGER);
        WITH RECURSIVE n(l) AS (SELECT 1 UNION ALL SELECT l + 1 FROM n WHERE l < 10)
            INSERT INTO ShipExp SELECT l, l, 0, (l - 1) * 100, l * 100 FROM n;
        ALTER TABLE Point ADD COLUMN CostItemId INTEGER DEFAULT 0;
        INSERT INTO Point (Id, LaneId, Path, PointType, CostItemNum, Condition, CostItemId)
            VALUES (190, 10, '', 5, 10, 0, 1201);
        INSERT INTO Lane (Id, IsAvailable, HarborId, Name, Dependency, StartTime, EndTime, Rotation, Type)
            VALUES (30, 1, 3, 'Drill A', 0, '', '', '', 3), (31, 1, 3, 'Drill B', 0, '', '', '', 3);
    )");
}

} // namespace zorvan
