/*
 * Serves master rows from plain maps, one per row type. Callers fill the public maps, usually
 * through `Put`, and the `BattleMaster` getters read them through the shared `Find`. Rows are
 * handed out as shared pointers to const, so a row stays valid for its holders even after its map
 * entry is replaced.
 */
#pragma once

#include "battle/units/BattleMaster.h"

#include <map>
#include <memory>

namespace zorvan {

/// Master rows held in memory, for battles that run without the master database: tests, tools, benchmarks.
class MemoryMaster final : public BattleMaster {
public:
    std::map<int, std::shared_ptr<const Ship>> Ships;
    std::map<int, std::shared_ptr<const ShipExtra>> ShipExtras;
    std::map<int, std::shared_ptr<const Enemy>> Enemies;
    std::map<int, std::shared_ptr<const Equipment>> Equipments;
    std::map<int, std::shared_ptr<const ShipSkill>> ShipSkills;
    std::map<int, std::shared_ptr<const AircraftSkin>> AircraftSkins;
    std::map<int, std::shared_ptr<const Point>> Points;

    // Files the row under its own id; a second row with the same id replaces the first.
    template <typename Row>
    static void Put(std::map<int, std::shared_ptr<const Row>>& table, Row row) {
        // Read before the move: the right side of the assignment is evaluated first, so
        // `table[row.Id]` would look into a row already moved from.
        int id = row.Id;
        table[id] = std::make_shared<const Row>(std::move(row));
    }

    std::shared_ptr<const Ship> GetShip(int id) override { return Find(Ships, id); }
    std::shared_ptr<const ShipExtra> GetShipExtra(int id) override { return Find(ShipExtras, id); }
    std::shared_ptr<const Enemy> GetEnemy(int id) override { return Find(Enemies, id); }
    std::shared_ptr<const Equipment> GetEquipment(int id) override { return Find(Equipments, id); }
    std::shared_ptr<const ShipSkill> GetShipSkill(int id) override { return Find(ShipSkills, id); }
    std::shared_ptr<const AircraftSkin> GetAircraftSkin(int id) override { return Find(AircraftSkins, id); }
    std::shared_ptr<const Point> GetPoint(int id) override { return Find(Points, id); }

private:
    // An unknown id gives null and leaves the map unchanged, which `operator[]` would not.
    template <typename Row>
    static std::shared_ptr<const Row> Find(const std::map<int, std::shared_ptr<const Row>>& table, int id) {
        auto found = table.find(id);
        return found == table.end() ? nullptr : found->second;
    }
};

} // namespace zorvan
