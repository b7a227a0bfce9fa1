#include "server/content/MasterSnapshot.h"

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
