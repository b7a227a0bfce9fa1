#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// A short message that a ship sends to the player's inbox once its triggers hold.
struct ShortMessage : BaseData {
    int32_t ShipId = 0;
    std::string Title;
    std::string Content;
    int32_t TriggerLp = 0;
    int32_t TriggerMapId = 0;
    std::string TriggerStartTime;
    std::string TriggerEndTime;

    static constexpr std::string_view TableName = "ShortMessage";
    static const RecordColumns<ShortMessage>& Columns();
};

} // namespace zorvan
