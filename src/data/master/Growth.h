#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// The growth fraction of one level of a growth curve, in millionths (`Id` is the curve number times
/// 10000 plus the level).
struct Growth : BaseData {
    int32_t Value = 0;

    static constexpr std::string_view TableName = "Growth";
    static const RecordColumns<Growth>& Columns();
};

} // namespace zorvan
