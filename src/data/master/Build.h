/*
 * Describes a gacha row as plain data, with defaults for a record that has not been filled.
 */
#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One gacha. Only available rows are seen.
struct Build : BaseDataWithAvailableFlag {
    enum class eGachaType : int32_t {
        Chara1 = 1,
        Chara2 = 2,
        Chara3 = 3,
        Chara4 = 4,
        Equip1 = 5,
        Equip2 = 6,
        Equip3 = 7,
        Equip4 = 8,
    };

    std::string Name;
    // Starts as 0, which is none of the enumerators, so code that switches on it before a row is
    // read matches no case.
    eGachaType GachaType{};
    int32_t GachaTableId = 0;
    int32_t CoinId = 0;
    int32_t CoinValue = 0;
    int32_t PointId = 0;
    int32_t ShopId = 0;
    int32_t BannerId = 0;
    // Both times are held as text and need parsing before they can be compared with a clock.
    std::string StartTime;
    std::string EndTime;
    bool HasStopper = false;

    static constexpr std::string_view TableName = "Build";
    static const RecordColumns<Build>& Columns();
};

} // namespace zorvan
