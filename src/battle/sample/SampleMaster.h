#pragma once

#include "battle/units/MemoryMaster.h"

namespace zorvan {

/// The master rows of the sample battles under content/battle: five ships of the sample fleet, their guns,
/// torpedoes and aircraft, three kinds of enemy and the sample stages.
class SampleMaster {
public:
    enum ShipIds {
        Destroyer = 101,
        Destroyer2 = 102,
        Battleship = 201,
        Carrier = 301,
        LightCruiser = 401,
        HeavyCruiser = 501
    };
    enum EnemyIds { MobDestroyer = 5001, EliteCruiser = 5002, Boss = 5003, MobTorpedoBoat = 5004 };
    enum EquipmentIds {
        SmallGun = 1001,
        SmallSubGun = 1002,
        MediumGun = 1003,
        ExLargeGun = 1004,
        LargeGun = 1005,
        Torpedoes = 1201,
        TorpedoBombers = 1301,
        DiveBombers = 1302,
        EnemySmallGun = 2001,
        EnemyLargeGun = 2002,
        EnemyTorpedoes = 2003,
        EnemyHeavyGun = 2004,
    };

    /// The rows, filled on the first call.
    static MemoryMaster& Rows();
    /// The content's own ships, equipment, skills, enemies and points as the game's master tables hold them, for
    /// battles of a player's real fleet; filled on the first call.
    static MemoryMaster& TableRows();
};

} // namespace zorvan
