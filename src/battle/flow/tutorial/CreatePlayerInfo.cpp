/*
 * Describes one tutorial ship through chained calls or reflected fields, and turns it into battle
 * input on request. Preload and ToData read the same ship id and weapon list, so both should see
 * the finished description.
 */
#include "battle/flow/tutorial/CreatePlayerInfo.h"

#include "battle/flow/PreloadManager.h"
#include "battle/units/BattleInput.h"
#include "battle/units/BattleMaster.h"

#include <stdexcept>
#include <string>

namespace zorvan {

CreatePlayerInfo CreatePlayerInfo::New(int shipId, int level) {
    CreatePlayerInfo info;
    info.ShipId = shipId;
    info.Level = level;
    return info;
}

CreatePlayerInfo& CreatePlayerInfo::SetPos(int x, int z) {
    PosX = x;
    PosZ = z;
    return *this;
}

CreatePlayerInfo& CreatePlayerInfo::AddWeapon(int equipId, int level) {
    auto weapon = std::make_shared<WeaponData>();
    weapon->EquipId = equipId;
    weapon->Level = level;
    // Appends, so the order of the calls is the firing order, and adding the same equipment twice
    // gives two weapons.
    Weapons.push_back(std::move(weapon));
    return *this;
}

std::shared_ptr<UnitData> CreatePlayerInfo::ToData() const {
    std::shared_ptr<const Ship> master = BattleMaster::Current().GetShip(ShipId);
    // Checked before the conversion, so an unknown ship stops here with its id in the message and
    // no unit is built.
    if (!master) {
        throw std::invalid_argument("Invalid ShipId=" + std::to_string(ShipId));
    }
    std::shared_ptr<UnitData> unit = BattleInput::ToUnitData(master, Level, nullptr, false);
    unit->Level = Level;
    unit->SetPos(PosX, PosZ);
    // Passes the whole list, which may be empty when AddWeapon was never called.
    unit->SetWeapons(Weapons);
    return unit;
}

void CreatePlayerInfo::Preload(PreloadManager& preload) const {
    preload.LoadPlayerUnit(ShipId, Weapons);
}

void CreatePlayerInfo::Reflect(TypeBuilder<CreatePlayerInfo>& type) {
    type.Field("ShipId", &CreatePlayerInfo::ShipId)
        .Field("Level", &CreatePlayerInfo::Level)
        .Field("PosX", &CreatePlayerInfo::PosX)
        .Field("PosZ", &CreatePlayerInfo::PosZ)
        .Field("Weapons", &CreatePlayerInfo::Weapons);
}

} // namespace zorvan
