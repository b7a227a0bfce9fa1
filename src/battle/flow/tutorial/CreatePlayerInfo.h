#pragma once

#include "battle/units/UnitData.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class PreloadManager;

/// One player ship that the tutorial battle brings in: its ship row and level, its start tile and its weapons in
/// firing order. The tutorial reads these from its step assets; the builder calls write one in code.
class CreatePlayerInfo {
public:
    int ShipId = 0;
    int Level = 1;
    int PosX = 0;
    int PosZ = 0;
    std::vector<std::shared_ptr<WeaponData>> Weapons;

    static CreatePlayerInfo New(int shipId, int level);
    CreatePlayerInfo& SetPos(int x, int z);
    CreatePlayerInfo& AddWeapon(int equipId, int level);

    /// The ship's battle input at its level without default weapons, at its tile, with these weapons (the records
    /// themselves, shared with this description). Throws `std::invalid_argument` ("Invalid ShipId=N") for a ship
    /// without a master row.
    std::shared_ptr<UnitData> ToData() const;
    /// Asks for what the ship and its weapons need in battle.
    void Preload(PreloadManager& preload) const;

    static void Reflect(TypeBuilder<CreatePlayerInfo>& type);
};

} // namespace zorvan
