#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One time-limited event. The flag is carried, but its cache shows every row.
struct Event : BaseDataWithAvailableFlag {
    enum class eEventType : int32_t { ShipGacha = 1, EquipmentGacha = 2, LaneMap = 3, DevilGodBattle = 4 };

    int32_t EventId = 0;
    eEventType EventType{};
    std::string StartTime;
    std::string EndTime;
    std::string EventName;
    int32_t EventItemId = 0;
    int32_t ShopTypeId = 0;

    static constexpr std::string_view TableName = "Event";
    static const RecordColumns<Event>& Columns();
};

} // namespace zorvan
