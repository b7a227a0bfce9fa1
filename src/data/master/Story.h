#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One story; `StoryId` numbers its scenario file.
struct Story : BaseData {
    int32_t ChapterId = 0;
    int32_t StoryId = 0;
    std::string ChapterName;
    std::string StoryName;
    int32_t ConditionType = 0;
    int32_t Value = 0;
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    GameDefine::eStoryTrigger Trigger{};
    GameDefine::eStoryCategory Category{};
    int32_t TriggerDetail = 0;
    std::string BGM;

    static constexpr std::string_view TableName = "Story";
    static const RecordColumns<Story>& Columns();
};

} // namespace zorvan
