#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One line of a sortie condition group; the client shows only `Desc`.
struct Condition : BaseData {
    int32_t GroupId = 0;
    int32_t PositionType = 0;
    int32_t FilterType = 0;
    int32_t FilterValue = 0;
    int32_t LimitType = 0;
    int32_t LimitValue = 0;
    int32_t Operator = 0;
    std::string Desc;

    static constexpr std::string_view TableName = "Condition";
    static const RecordColumns<Condition>& Columns();
};

} // namespace zorvan
