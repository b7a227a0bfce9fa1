#pragma once

#include "data/master/Condition.h"
#include "data/master/EquipmentDrop.h"
#include "data/master/ItemDrop.h"
#include "data/master/Lane.h"
#include "data/master/Point.h"
#include "data/master/ShipDrop.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvan {

/// How the map code reads the map tables: the text formats inside some columns, the id conventions of hard maps
/// and the queries by column.
namespace MapMasterData {

/// A hard map is its normal map's id plus this; it uses the normal map's layout.
inline constexpr int32_t HardMapIdOffset = 10000;
/// The points of a hard map are the normal map's points plus this.
inline constexpr int32_t HardPointIdOffset = 1000000;
/// The lanes of a harbor's hard version carry the harbor's id plus this as `HarborId`.
inline constexpr int32_t HardHarborIdOffset = 100;

/// The point ids of a `Path`: pieces separated by ",", each a decimal integer; pieces that do not parse are left
/// out.
std::vector<int32_t> ParsePath(std::string_view path);
/// The weekdays of a `Rotation` (1 Monday to 7 Sunday), pieces that do not parse left out; empty means every day.
std::vector<int32_t> ParseRotation(std::string_view rotation);
/// Whether the lane is offered today in the weekday operation: its rotation holds today's weekday in Japan time,
/// shifted by the server offset, or is empty.
bool IsOfferedToday(const Lane& lane);
/// Whether now lies in the lane's period (Japan time, both ends included; equal texts mean always).
bool IsInPeriod(const Lane& lane);

/// What fighting at a point costs when the battle is entered, and the rest, spent when it is won.
inline int32_t EntryCost(const Point& point) {
    return point.CostItemNum / 4;
}
inline int32_t WinCost(const Point& point) {
    return point.CostItemNum - point.CostItemNum / 4;
}

/// Every point of a map, in the order of the point cache.
std::vector<std::shared_ptr<const Point>> GetPoints(int32_t mapId);
/// The sortie conditions of a point in table order; none for condition 0.
std::vector<std::shared_ptr<const Condition>> GetConditions(const Point& point);
/// The available lanes of a harbor, in table order.
std::vector<std::shared_ptr<const Lane>> GetLanes(int32_t harborId);
std::vector<std::shared_ptr<const ItemDrop>> GetItemDrops(int32_t dropId);
std::vector<std::shared_ptr<const EquipmentDrop>> GetEquipmentDrops(int32_t dropId);
std::vector<std::shared_ptr<const ShipDrop>> GetShipDrops(int32_t dropId);

} // namespace MapMasterData
} // namespace zorvan
