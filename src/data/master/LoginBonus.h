#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

enum class eLoginBonusType : int32_t { Daily = 1, First = 2, Special = 3 };

/// One day of a login bonus table with its reward; a smaller id is an earlier day.
struct LoginBonus : BaseData {
    eLoginBonusType Type{};
    int32_t TableId = 0;
    GameDefine::eAwardType ItemType{};
    int32_t ItemId = 0;
    int32_t Num = 0;
    std::string StartTime;
    std::string EndTime;
    int32_t Day = 0;

    static constexpr std::string_view TableName = "LoginBonus";
    static const RecordColumns<LoginBonus>& Columns();
};

} // namespace zorvan
