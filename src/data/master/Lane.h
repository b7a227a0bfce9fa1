#pragma once

#include "data/master/BaseData.h"
#include "data/master/Harbor.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One operation map. Only rows whose `IsAvailable` is 1 are seen by the game.
struct Lane : BaseDataWithAvailableFlag {
    int32_t HarborId = 0;
    std::string Name;
    int32_t Dependency = 0;
    std::string Description;
    std::string RecommendLv;
    std::string StartTime;
    std::string EndTime;
    std::string Rotation;
    int32_t HasReviveLimit = 0;
    int32_t ReviveTimes = 0;
    eHarborType Type{};

    static constexpr std::string_view TableName = "Lane";
    static const RecordColumns<Lane>& Columns();
};

} // namespace zorvan
