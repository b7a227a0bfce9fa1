#include "server/content/MasterSnapshot.h"

#include <algorithm>

namespace zorvan {

namespace {

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, int32_t key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

const MasterSnapshot::Level* MasterSnapshot::FindLevel(int32_t level) const {
    return Find(levels, level);
}

const MasterSnapshot::Item* MasterSnapshot::FindItem(int32_t id) const {
    return Find(items, id);
}

const MasterSnapshot::Ship* MasterSnapshot::FindShip(int32_t id) const {
    return Find(ships, id);
}

bool MasterSnapshot::Fits(const Ship& ship, size_t slot, int32_t equipmentId) const {
    auto places = equipmentPlaces.find(equipmentId);
    if (places == equipmentPlaces.end() || slot >= ship.slotKinds.size()) {
        return false;
    }
    auto bit = [](int32_t value) { return value > 0 && value < 31 ? 1u << value : 0u; };
    return std::any_of(places->second.begin(), places->second.end(), [&](const std::pair<int32_t, int32_t>& place) {
        return (static_cast<uint32_t>(ship.slotKinds[slot]) & bit(place.first)) != 0 &&
               (static_cast<uint32_t>(place.second) & bit(ship.shipType)) != 0;
    });
}

const MasterSnapshot::Lane* MasterSnapshot::FindLane(int32_t id) const {
    return Find(lanes, id);
}

const MasterSnapshot::Point* MasterSnapshot::FindPoint(int32_t id) const {
    return Find(points, id);
}

const MasterSnapshot::Enemy* MasterSnapshot::FindEnemy(int32_t id) const {
    return Find(enemies, id);
}

} // namespace zorvan
