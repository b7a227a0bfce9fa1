#pragma once

#include "data/master/AircraftSkin.h"
#include "data/master/Enemy.h"
#include "data/master/Equipment.h"
#include "data/master/Point.h"
#include "data/master/Ship.h"
#include "data/master/ShipExtra.h"
#include "data/master/ShipSkill.h"

#include <memory>

namespace zorvan {

/// The master rows the battle reads, by id; null for a missing row. The game reads them from the master database;
/// tests and tools hand in rows of their own.
class BattleMaster {
public:
    virtual ~BattleMaster() = default;

    virtual std::shared_ptr<const Ship> GetShip(int id) = 0;
    virtual std::shared_ptr<const ShipExtra> GetShipExtra(int id) = 0;
    virtual std::shared_ptr<const Enemy> GetEnemy(int id) = 0;
    virtual std::shared_ptr<const Equipment> GetEquipment(int id) = 0;
    virtual std::shared_ptr<const ShipSkill> GetShipSkill(int id) = 0;
    virtual std::shared_ptr<const AircraftSkin> GetAircraftSkin(int id) = 0;
    virtual std::shared_ptr<const Point> GetPoint(int id) = 0;

    /// The source in use: the one installed with `Use`, else the master database.
    static BattleMaster& Current();
    /// Installs `source` (not owned); null goes back to the master database.
    static void Use(BattleMaster* source);
};

/// The rows of the master database, through the master data caches.
class MasterDatabaseRows final : public BattleMaster {
public:
    std::shared_ptr<const Ship> GetShip(int id) override;
    std::shared_ptr<const ShipExtra> GetShipExtra(int id) override;
    std::shared_ptr<const Enemy> GetEnemy(int id) override;
    std::shared_ptr<const Equipment> GetEquipment(int id) override;
    std::shared_ptr<const ShipSkill> GetShipSkill(int id) override;
    std::shared_ptr<const AircraftSkin> GetAircraftSkin(int id) override;
    std::shared_ptr<const Point> GetPoint(int id) override;
};

} // namespace zorvan
