#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One expedition task of an expedition harbor; `Time` is in minutes. Only available rows are seen.
struct Expedition : BaseDataWithAvailableFlag {
    int32_t HarborId = 0;
    std::string Name;
    int32_t DependentBattleId = 0;
    int32_t Time = 0;
    int32_t ConditionId = 0;
    int32_t BaseGp = 0;
    int32_t BaseAp = 0;
    int32_t BaseCoin = 0;
    int32_t BaseExp = 0;
    int32_t MegaRate = 0;
    int32_t BaseDropId = 0;
    int32_t ExtraIcon = 0;
    std::string StartTime;
    std::string EndTime;

    static constexpr std::string_view TableName = "Expedition";
    static const RecordColumns<Expedition>& Columns();
};

} // namespace zorvan
