#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// The look of launched aircraft: a skeleton asset and a skin inside it.
struct AircraftSkin : BaseData {
    std::string Skeleton;
    std::string Skin;

    static constexpr std::string_view TableName = "AircraftSkin";
    static const RecordColumns<AircraftSkin>& Columns();
};

} // namespace zorvan
