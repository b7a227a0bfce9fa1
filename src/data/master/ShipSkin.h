#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// A ship's skin (`Id` is the skin id).
struct ShipSkin : BaseData {
    enum class eGainMethod : int32_t { Shop = 0, Event = 1, Upgrade = 2, Marriage = 3 };

    int32_t ShipId = 0;
    std::string SkinName;
    std::string SkinDescription;
    eGainMethod GainMethod{};

    static constexpr std::string_view TableName = "ShipSkin";
    static const RecordColumns<ShipSkin>& Columns();
};

} // namespace zorvan
