#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One mission. `link` holds the screen id that helps with it (0: the player settings).
struct Quest : BaseData {
    GameDefine::eQuestType Type{};
    int32_t PreTask = 0;
    int32_t ConditionType = 0;
    int32_t Value = 0;
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    int32_t Award1Id = 0;
    int32_t Award2Id = 0;
    int32_t Award3Id = 0;
    int32_t Award4Id = 0;
    GameDefine::eAwardType Award1Type{};
    GameDefine::eAwardType Award2Type{};
    GameDefine::eAwardType Award3Type{};
    GameDefine::eAwardType Award4Type{};
    int32_t Award1Value = 0;
    int32_t Award2Value = 0;
    int32_t Award3Value = 0;
    int32_t Award4Value = 0;
    std::string StartTime;
    std::string EndTime;
    int32_t link = 0;
    std::string Desc;
    bool IsAvailable = false;

    static constexpr std::string_view TableName = "Quest";
    static const RecordColumns<Quest>& Columns();
};

} // namespace zorvan
