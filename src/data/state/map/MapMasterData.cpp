/*
 * Reads the map tables for the rest of the map code and keeps no state: each call asks the tables
 * or the clock anew. Both list columns go through one parser, and the weekday check builds on it.
 * The queries hand out shared pointers to constant rows.
 */
#include "data/state/map/MapMasterData.h"

#include "data/master/MasterDataManager.h"
#include "framework/Utility.h"

#include <algorithm>
#include <charconv>

namespace zorvan::MapMasterData {

namespace {

// Splits at commas and keeps a piece only if the whole of it is a number in the `int32_t` range:
// "3,x,7a,9" gives 3 and 9. Spaces are not skipped, so "3, 5" gives only 3. An empty text is one
// empty piece and gives an empty list.
std::vector<int32_t> ParseIntList(std::string_view text) {
    std::vector<int32_t> values;
    while (true) {
        size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        int32_t value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) {
            values.push_back(value);
        }
        if (comma == std::string_view::npos) {
            return values;
        }
        text.remove_prefix(comma + 1);
    }
}

} // namespace

std::vector<int32_t> ParsePath(std::string_view path) {
    return ParseIntList(path);
}

std::vector<int32_t> ParseRotation(std::string_view rotation) {
    return ParseIntList(rotation);
}

// With "1,3,5" the lane is offered on a Wednesday, day 3, but not on a Tuesday. A rotation in
// which no piece parses also gives an empty list and so counts as every day.
bool IsOfferedToday(const Lane& lane) {
    std::vector<int32_t> days = ParseRotation(lane.Rotation);
    return days.empty() || std::find(days.begin(), days.end(), Utility::GetDayOfWeek()) != days.end();
}

bool IsInPeriod(const Lane& lane) {
    return Utility::IsInPeriod(lane.StartTime, lane.EndTime);
}

std::vector<std::shared_ptr<const Point>> GetPoints(int32_t mapId) {
    std::vector<std::shared_ptr<const Point>> points;
    for (auto& point : MasterDataManager::instance().masterPointData.GetAll()) {
        if (point->LaneId == mapId) {
            points.push_back(std::move(point));
        }
    }
    return points;
}

// `Condition` is the id of a group and not of a row, so one point can have several conditions.
std::vector<std::shared_ptr<const Condition>> GetConditions(const Point& point) {
    if (point.Condition == 0) {
        return {};
    }
    return MasterDataManager::instance()
        .masterConditionData.Table()
        .Where("GroupId", "=", int64_t{point.Condition})
        .ToList();
}

std::vector<std::shared_ptr<const Lane>> GetLanes(int32_t harborId) {
    return MasterDataManager::instance().masterMapData.Table().Where("HarborId", "=", int64_t{harborId}).ToList();
}

// As in the two lookups below, a drop id is matched against the `DropId` column and can stand for
// several rows.
std::vector<std::shared_ptr<const ItemDrop>> GetItemDrops(int32_t dropId) {
    return MasterDataManager::instance().masterItemDropData.Table().Where("DropId", "=", int64_t{dropId}).ToList();
}

std::vector<std::shared_ptr<const EquipmentDrop>> GetEquipmentDrops(int32_t dropId) {
    return MasterDataManager::instance().masterEquipmentDropData.Table().Where("DropId", "=", int64_t{dropId}).ToList();
}

std::vector<std::shared_ptr<const ShipDrop>> GetShipDrops(int32_t dropId) {
    return MasterDataManager::instance().masterShipDropData.Table().Where("DropId", "=", int64_t{dropId}).ToList();
}

} // namespace zorvan::MapMasterData
