#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvan {

/// The master rows that the server's rules read, copied out of one version of the master database. A snapshot
/// never changes; a new database gives a new snapshot.
struct MasterSnapshot {
    struct Ship {
        int32_t id = 0;
        int32_t rarity = 0;
        int32_t shipType = 0;
        std::array<int32_t, 3> skills{};           ///< active skill, first and second passive skill; 0 for none
        std::array<int32_t, 5> defaultEquipment{}; ///< equipment ids for slots 0 to 4; 0 for none
    };
    struct Item {
        int32_t id = 0;
        int32_t type = 0;
        int32_t limit = 0; ///< below 1: the default holding limit
    };
    struct Level {
        int32_t level = 0;
        int32_t startExp = 0;
        int32_t endExp = 0;
        int32_t maxAp = 0;
        int32_t maxSp = 0;
    };
    struct LoginBonus {
        int32_t id = 0;
        int32_t type = 0; ///< 1 daily, 2 first, 3 special
        int32_t tableId = 0;
        int32_t itemType = 0;
        int32_t itemId = 0;
        int32_t num = 0;
        std::string startTime;
        std::string endTime;
    };
    struct Expedition {
        int32_t id = 0;
        int32_t harborId = 0;
        int32_t dependentLane = 0;
    };

    struct PackageLine {
        int32_t packageId = 0;
        int32_t itemType = 0; ///< the kinds of a reward: 1 equipment, 2 item, 3 package, 4 skin, 5 ship
        int32_t itemId = 0;
        int32_t num = 0;
    };

    /// The version the server announces: a digest of the database file; empty when there is none.
    std::string version;
    std::map<int32_t, Ship> ships;
    std::map<int32_t, Item> items;
    std::map<int32_t, Level> levels;
    std::vector<LoginBonus> loginBonuses; ///< in table order
    std::vector<Expedition> expeditions;  ///< available rows only, in table order
    std::set<int32_t> equipment;
    std::set<int32_t> shortMessages;
    std::map<int32_t, int32_t> skinShips;  ///< skin id to its ship
    std::vector<PackageLine> packageLines; ///< in table order

    const Level* FindLevel(int32_t level) const;
    const Item* FindItem(int32_t id) const;
    const Ship* FindShip(int32_t id) const;
};

} // namespace zorvan
