#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One stage of a lane map (`Id` is the stage id). Its own `IsAvailable` is carried, never filtered on.
struct Point : BaseData {
    enum class ePointType : int32_t { None = 0, Blue = 1, Yellow = 2, Red = 3, Start = 4, Boss = 5 };

    int32_t LaneId = 0;
    std::string Name;
    std::string Path;
    ePointType PointType{};
    int32_t CostItemId = 0;
    int32_t CostItemNum = 0;
    std::string Description;
    int32_t Condition = 0;
    int32_t PlayExp = 0;
    int32_t ShipExp = 0;
    int32_t Coin = 0;
    int32_t ShipDrop = 0;
    int32_t EquipDrop = 0;
    int32_t ItemDrop = 0;
    int32_t IsAvailable = 0;
    std::string Background;
    std::string BGM;
    int32_t Level = 0;

    static constexpr std::string_view TableName = "Point";
    static const RecordColumns<Point>& Columns();
};

} // namespace zorvan
