#pragma once

#include "data/master/Point.h"
#include "data/model/ShipData.h"
#include "data/state/fleet/DeckDefine.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

struct ItemDrop;

/// The arithmetic and the rules of the lane map, apart from its views: the layout's grid, moving the map inside the
/// screen, which points the fleet can reach, the checks before a battle and the texts of the stage panels.
namespace LaneMapRules {

/// One grid line every this many map units; the layout's grid and the screen's grid agree on it.
inline constexpr float GridSpacing = 100.0f;
/// Lines are drawn at this many world units per second. A world unit is about 100 canvas units.
inline constexpr float LineDrawSpeed = 15.0f;
/// A ship below this fraction of its maximum hit points can be revived.
inline constexpr float ReviveFraction = 0.2f;

/// The layout a map is drawn from: a hard map uses its normal map's.
int32_t LayoutId(int32_t mapId, bool isHard);
/// The point id a generator answers to on the shown map: hard points are the normal ones plus the hard offset.
int32_t GeneratorId(int32_t pointId, bool isHard);

/// What the authoring tool lays out for a map of `mapSize`: vertical and horizontal grid parts, and plus-mark rows
/// and columns between every other line.
struct GridCounts {
    int columns = 0;
    int rows = 0;
    int plusRows = 0;
    int plusColumns = 0;
};
GridCounts CountGrid(glm::vec2 mapSize);

/// The map's position after a drag of `delta`: centred on an axis where it is smaller than the screen, else kept
/// within half the overhang either way.
glm::vec2 MoveMap(glm::vec2 position, glm::vec2 delta, glm::vec2 mapSize, glm::vec2 screenSize);
/// Where the screen's own grid starts so that its lines meet the layout's 100-unit grid at the map's position.
glm::vec2 FirstGridOffset(glm::vec2 mapSize, glm::vec2 screenSize, glm::vec2 mapPosition);
/// Whether the grid line at `index` of a stretch part, placed with `delta`, lies inside `extent`.
bool KeepsGridLine(int index, float delta, float extent);

/// The fleet at `currentStage` (its row `current`, null when missing) can go to `pointId`: the point itself, or
/// one its `Path` names.
bool CanReach(int32_t currentStage, const Point* current, int32_t pointId);
/// The points shown as reachable: the current one and its `Path`.
std::vector<int32_t> ActiveIds(int32_t currentStage, const Point* current);

/// Seconds to draw a line through `points` (straight distances between consecutive control points).
float LineDuration(const std::vector<glm::vec2>& points);
/// The length of the points' entry: each starts 0.1 s after the one before and takes 0.3 s.
float PointGroupDuration(size_t count, float delayPerUnit = 0.1f, float durationPerUnit = 0.3f);

/// The ship of a fleet slot on the map: 0 none, -1 the support ship.
using ShipLookup = std::function<std::shared_ptr<ShipWorkData::ShipData>(int32_t shipId)>;
/// A starting slot (1 to 5) holds one of the player's own ships; the support ship does not count.
bool HasStartingMember(const DeckMembers& members);
/// No starting slot holds a ship, support ship included, with hit points left.
bool IsAllStartingMemberZeroHp(const DeckMembers& members, const ShipLookup& ship);
/// A ship can be revived below a fifth of its maximum hit points (the fifth rounded down).
bool CanRevive(int64_t hp, int64_t maxHp);

/// The colour tag around a scouting level or an air supremacy value.
std::string ScoutingLabel(int32_t radarLv);
std::string AirSupremacyLabel(int32_t airSupremacy);
/// The bar of an air supremacy value: 200 units at 100.
float AirSupremacyBarWidth(int32_t airSupremacy);
/// The four texts of the air supremacy popup for a value centred on even (supremacy − 50): own durability and
/// launch speed, then the enemy's, each with its colour entry of the font colours.
struct AirEffect {
    std::string own;
    int ownColor = 0;
    std::string enemy;
    int enemyColor = 0;
};
AirEffect AirSupremacyEffect(int32_t value);
/// The cost of a point as shown: AP only its number, any other item the cost over the held amount, which is red
/// unless more than the cost is held.
std::string CostLabel(int32_t costItemId, int32_t costItemNum, int32_t held);

/// A possible drop as the drops popup orders it.
struct DropEntry {
    int32_t id = 0;
    int32_t rarity = 0;
    int32_t type = 0;
};
/// Highest rarity first, equal rarities in their order.
void SortByRarity(std::vector<DropEntry>& entries);
/// The distinct ids, without 0, in first-seen order.
std::vector<int32_t> DistinctIds(const std::vector<int32_t>& ids);

} // namespace LaneMapRules
} // namespace zorvan
