/*
 * Decides where the battle's master rows come from. `Current` hands out the source installed with
 * `Use`, or else a fallback whose getters each pass the id on to one cache of `MasterDataManager`.
 */
#include "battle/units/BattleMaster.h"

#include "data/master/MasterDataManager.h"

namespace zorvan {

namespace {

// Not owned: an installed source must stay alive until `Use` replaces it or is called with null.
BattleMaster* installed = nullptr;

} // namespace

BattleMaster& BattleMaster::Current() {
    // Built on the first call, even when another source is installed, and kept until the program
    // ends.
    static MasterDatabaseRows database;
    return installed ? *installed : database;
}

void BattleMaster::Use(BattleMaster* source) {
    installed = source;
}

std::shared_ptr<const Ship> MasterDatabaseRows::GetShip(int id) {
    return MasterDataManager::instance().masterShipData.Get(id);
}

std::shared_ptr<const ShipExtra> MasterDatabaseRows::GetShipExtra(int id) {
    return MasterDataManager::instance().masterShipExtraData.Get(id);
}

std::shared_ptr<const Enemy> MasterDatabaseRows::GetEnemy(int id) {
    return MasterDataManager::instance().masterEnemyData.Get(id);
}

std::shared_ptr<const Equipment> MasterDatabaseRows::GetEquipment(int id) {
    return MasterDataManager::instance().masterEquipmentData.Get(id);
}

std::shared_ptr<const ShipSkill> MasterDatabaseRows::GetShipSkill(int id) {
    return MasterDataManager::instance().masterShipSkillData.Get(id);
}

std::shared_ptr<const AircraftSkin> MasterDatabaseRows::GetAircraftSkin(int id) {
    return MasterDataManager::instance().masterAircraftSkinData.Get(id);
}

std::shared_ptr<const Point> MasterDatabaseRows::GetPoint(int id) {
    return MasterDataManager::instance().masterPointData.Get(id);
}

} // namespace zorvan
