#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// The kind of a harbor and of a lane map.
enum class eHarborType : int32_t {
    None = 0,
    Normal = 1,
    Hard = 2,
    Regular = 3,
    Expedition = 4,
    Event = 5,
    EventHard = 6,
};

/// One harbor on the globe.
struct Harbor : BaseData {
    std::string Name;
    std::string Description;
    eHarborType Type{};

    static constexpr std::string_view TableName = "Harbor";
    static const RecordColumns<Harbor>& Columns();
};

} // namespace zorvan
