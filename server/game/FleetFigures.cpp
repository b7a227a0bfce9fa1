/*
 * Works out scouting, anti-air and air supremacy for one ship and sums them over a fleet. OfShip
 * starts from the ship's master row, adds reinforcement through Reinforced, then adds the figures
 * of the piece kept for each slot; callers accumulate ships with Add. Master data is read and
 * never changed, and a missing row leaves its share out instead of failing.
 */
#include "server/game/FleetFigures.h"

#include "core/OrderedMap.h"
#include "core/StatGrowth.h"
#include "protocol/OrderedEntries.h"

#include <map>

namespace zorvan::FleetFigures {

namespace {

// Unit attribute numbers as the equipment table names them, and the reinforcement targets that raise them.
constexpr int32_t AntiAirAttr = 31, AirSupremacyAttr = 32, ScoutingAttr = 33;
constexpr int32_t AntiAirTarget = 4, ScoutingTarget = 22, AirSupremacyTarget = 23;
constexpr size_t Slots = 5;

// Targets that raise none of the three figures map to 0, which matches no attribute asked for
// here, so such nodes are passed over.
int32_t AttrOfTarget(int32_t target) {
    switch (target) {
    case AntiAirTarget:
        return AntiAirAttr;
    case ScoutingTarget:
        return ScoutingAttr;
    case AirSupremacyTarget:
        return AirSupremacyAttr;
    default:
        return 0;
    }
}

int32_t AntiAirAtLevel(const MasterSnapshot& master, const MasterSnapshot::Ship& row, int32_t level) {
    level = level < 1 ? 1 : (level > row.maxLevel ? row.maxLevel : level);
    int64_t id = int64_t{row.growthLine} * 10000 + level;
    auto growth = id < INT32_MIN || id > INT32_MAX ? master.growth.end() : master.growth.find(static_cast<int32_t>(id));
    if (growth == master.growth.end()) {
        return row.initialAntiAir;
    }
    return StatGrowth::Between(row.initialAntiAir, row.maxAntiAir, growth->second);
}

/// What the reinforcement adds to `attr`: only the first node, in the order the ship lists them, that raises it.
int32_t Reinforced(const MasterSnapshot& master, const OrderedMap<int32_t, int32_t>& nodes, int32_t attr) {
    for (const auto& [node, nodeLevel] : nodes) {
        auto row = master.strengths.find(node);
        if (row != master.strengths.end() && AttrOfTarget(row->second.targetAttr) == attr) {
            return nodeLevel * row->second.value;
        }
    }
    return 0;
}

} // namespace

Totals OfShip(const MasterSnapshot& master, const proto::ShipStatus& ship,
              const std::vector<proto::EquipmentStatus>& pieces) {
    Totals totals;
    const MasterSnapshot::Ship* row = master.FindShip(ship.shipid());
    if (row == nullptr) {
        return totals;
    }
    OrderedMap<int32_t, int32_t> nodes;
    // Entry order matters, because Reinforced stops at the first node that raises the attribute.
    for (const auto& [node, nodeLevel] : OrderedEntries(ship.attrlevel())) {
        nodes.insert_or_assign(node, nodeLevel);
    }
    // Love scales the levelled value alone; reinforcement is added afterwards, unscaled. Scouting
    // and air supremacy below take neither level nor love.
    totals.antiAir = StatGrowth::WithLoveBonus(AntiAirAtLevel(master, *row, ship.lv()), ship.loveindex()) +
                     Reinforced(master, nodes, AntiAirAttr);
    totals.scouting = row->scouting + Reinforced(master, nodes, ScoutingAttr);
    totals.airSupremacy = row->airSupremacy + Reinforced(master, nodes, AirSupremacyAttr);

    // One piece per slot, the last one listed for it.
    std::map<int32_t, const proto::EquipmentStatus*> worn;
    for (const proto::EquipmentStatus& piece : pieces) {
        if (piece.pos() >= 0 && static_cast<size_t>(piece.pos()) < Slots) {
            worn[piece.pos()] = &piece;
        }
    }
    // The pointers in worn lead into pieces, which outlives this loop.
    for (const auto& [slot, piece] : worn) {
        auto figures = master.equipmentFigures.find(piece->eid());
        if (figures == master.equipmentFigures.end()) {
            continue;
        }
        for (const MasterSnapshot::PieceFigure& figure : figures->second) {
            int32_t amount = StatGrowth::PieceAt(figure.min, figure.max, piece->lv());
            if (figure.attr == AntiAirAttr) {
                totals.antiAir += amount;
            } else if (figure.attr == ScoutingAttr) {
                totals.scouting += amount;
            } else if (figure.attr == AirSupremacyAttr) {
                totals.airSupremacy += amount;
            }
        }
    }
    return totals;
}

void Add(Totals& sum, const Totals& more) {
    sum.scouting += more.scouting;
    sum.antiAir += more.antiAir;
    sum.airSupremacy += more.airSupremacy;
}

} // namespace zorvan::FleetFigures
