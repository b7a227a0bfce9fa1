/*
 * Computes the lane map's geometry, reachability, battle checks and panel texts from the arguments
 * alone. No function keeps state, so they can be called in any order, though some results feed
 * others: FirstGridOffset expects a position within the limits of MoveMap, and KeepsGridLine takes
 * an offset as its delta. Lengths are in map units except in LineDuration, which expects world
 * units.
 */
#include "game/map/LaneMapRules.h"

#include "data/model/ShipWorkData.h"
#include "data/state/map/MapMasterData.h"
#include "framework/GameDefine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zorvan::LaneMapRules {

int32_t LayoutId(int32_t mapId, bool isHard) {
    return isHard ? mapId - MapMasterData::HardMapIdOffset : mapId;
}

int32_t GeneratorId(int32_t pointId, bool isHard) {
    return isHard ? pointId + MapMasterData::HardPointIdOffset : pointId;
}

GridCounts CountGrid(glm::vec2 mapSize) {
    GridCounts counts;
    counts.columns = static_cast<int>(std::ceil(mapSize.x / GridSpacing));
    counts.rows = static_cast<int>(std::ceil(mapSize.y / GridSpacing));
    // Eleven rows give ceil(5.5) - 1 = 5 plus rows. The max keeps an empty map at 0 instead of -1.
    counts.plusRows = std::max(0, static_cast<int>(std::ceil(counts.rows * 0.5)) - 1);
    counts.plusColumns = std::max(0, static_cast<int>(std::ceil(counts.columns * 0.5)) - 1);
    return counts;
}

glm::vec2 MoveMap(glm::vec2 position, glm::vec2 delta, glm::vec2 mapSize, glm::vec2 screenSize) {
    glm::vec2 limit = mapSize - screenSize;
    glm::vec2 wanted = position - delta;
    glm::vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // A 3000 wide map on a 1920 wide screen may move 540 either way. The size test has to come
        // first, since a smaller map would hand std::clamp a lower bound above the upper one,
        // which is undefined.
        result[axis] =
            mapSize[axis] < screenSize[axis] ? 0.0f : std::clamp(wanted[axis], -limit[axis] / 2, limit[axis] / 2);
    }
    return result;
}

namespace {

float Offset(float s) {
    // Gives the distance to the next grid line: 230 leaves 30, so the answer is 70, and an exact
    // multiple gives 0 rather than 100. fmod keeps the sign, so a negative input would give more
    // than 100; positions limited by MoveMap do not produce one.
    float rest = std::fmod(s, GridSpacing);
    return rest != 0 ? GridSpacing - rest : 0.0f;
}

} // namespace

glm::vec2 FirstGridOffset(glm::vec2 mapSize, glm::vec2 screenSize, glm::vec2 mapPosition) {
    glm::vec2 offset{0, 0};
    if (mapSize.x > screenSize.x) {
        // With a 3000 wide map, a 1920 wide screen and x at 100, 440 units are hidden on this
        // side, so the first line stands at 60. The y axis adds the position instead because its
        // direction is reversed.
        offset.x = Offset((mapSize.x - screenSize.x) * 0.5f - mapPosition.x);
    }
    if (mapSize.y > screenSize.y) {
        offset.y = Offset((mapSize.y - screenSize.y) * 0.5f + mapPosition.y);
    }
    return offset;
}

bool KeepsGridLine(int index, float delta, float extent) {
    // A line exactly on the extent is kept.
    return index * GridSpacing + delta <= extent;
}

bool CanReach(int32_t currentStage, const Point* current, int32_t pointId) {
    // Tested before the row, so the current point stays reachable even when its row is missing.
    if (pointId == currentStage) {
        return true;
    }
    if (!current) {
        return false;
    }
    auto path = MapMasterData::ParsePath(current->Path);
    return std::find(path.begin(), path.end(), pointId) != path.end();
}

std::vector<int32_t> ActiveIds(int32_t currentStage, const Point* current) {
    std::vector<int32_t> ids{currentStage};
    if (current) {
        for (int32_t id : MapMasterData::ParsePath(current->Path)) {
            ids.push_back(id);
        }
    }
    return ids;
}

float LineDuration(const std::vector<glm::vec2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        glm::vec2 step = points[i] - points[i - 1];
        length += std::sqrt(step.x * step.x + step.y * step.y);
    }
    return length / LineDrawSpeed;
}

float PointGroupDuration(size_t count, float delayPerUnit, float durationPerUnit) {
    // Five points take 0.3 + 0.1 * 4 = 0.7 seconds. The cast comes before the subtraction so that
    // a count of 0 does not wrap round.
    return durationPerUnit + delayPerUnit * (static_cast<float>(count) - 1);
}

bool HasStartingMember(const DeckMembers& members) {
    for (const auto& [slot, id] : members) {
        if (slot <= DeckDefine::StartingMemberCnt && id != 0 && id != DeckDefine::FriendKey) {
            return true;
        }
    }
    return false;
}

bool IsAllStartingMemberZeroHp(const DeckMembers& members, const ShipLookup& ship) {
    for (const auto& [slot, id] : members) {
        if (slot > DeckDefine::StartingMemberCnt || id == 0) {
            continue;
        }
        // A ship that the lookup cannot find counts as having no hit points, and a fleet with no
        // starting ship also ends in true.
        auto data = ship ? ship(id) : nullptr;
        if (data && data->hp != 0) {
            return false;
        }
    }
    return true;
}

bool CanRevive(int64_t hp, int64_t maxHp) {
    // For a maximum of 99 the limit is 19, so a ship with 18 can be revived and one with 19
    // cannot.
    return hp < static_cast<int64_t>(static_cast<double>(maxHp) * ReviveFraction);
}

namespace {

std::string Tagged(int32_t value, const char* open) {
    return fmt::format("{}{}</color>", open, value);
}

} // namespace

std::string ScoutingLabel(int32_t radarLv) {
    return Tagged(radarLv, radarLv <= 1 ? "<color=red>" : radarLv <= 3 ? "<#ffaf3c>" : "<#00ffff>");
}

std::string AirSupremacyLabel(int32_t airSupremacy) {
    // The limits belong to the higher band: 29 is red, 30 and 59 are orange, 60 is cyan.
    return Tagged(airSupremacy, airSupremacy < 30 ? "<color=red>" : airSupremacy < 60 ? "<#ffaf3c>" : "<#00ffff>");
}

float AirSupremacyBarWidth(int32_t airSupremacy) {
    return static_cast<float>(airSupremacy) * 200.0f / 100.0f;
}

AirEffect AirSupremacyEffect(int32_t value) {
    // The sign is written in the text, so the number must be absolute: -20 gives "- 20%" for the
    // own side and "+ 20%" for the enemy. Zero counts as positive.
    int32_t a = std::abs(value);
    if (value >= 0) {
        return {fmt::format("+ {}%", a), 4, fmt::format("- {}%", a), 5};
    }
    return {fmt::format("- {}%", a), 5, fmt::format("+ {}%", a), 4};
}

std::string CostLabel(int32_t costItemId, int32_t costItemNum, int32_t held) {
    if (costItemId == GameDefine::AP_ID) {
        return fmt::format("{}", costItemNum);
    }
    // Holding just the cost is shown as short, as the game always has.
    const char* open = held > costItemNum ? "<#00FFFF>" : "<color=red>";
    return fmt::format("{} / {}{}</color>", costItemNum, open, held);
}

void SortByRarity(std::vector<DropEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DropEntry& a, const DropEntry& b) { return a.rarity > b.rarity; });
}

std::vector<int32_t> DistinctIds(const std::vector<int32_t>& ids) {
    std::vector<int32_t> out;
    for (int32_t id : ids) {
        if (id != 0 && std::find(out.begin(), out.end(), id) == out.end()) {
            out.push_back(id);
        }
    }
    return out;
}

} // namespace zorvan::LaneMapRules
