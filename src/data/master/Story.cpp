#include "data/master/Story.h"

namespace zorvan {

const RecordColumns<Story>& Story::Columns() {
    static const RecordColumns<Story> columns{
        {"Id", &Story::Id},
        {"ChapterId", &Story::ChapterId},
        {"StoryId", &Story::StoryId},
        {"ChapterName", &Story::ChapterName},
        {"StoryName", &Story::StoryName},
        {"ConditionType", &Story::ConditionType},
        {"Value", &Story::Value},
        {"Param1", &Story::Param1},
        {"Param2", &Story::Param2},
        {"Trigger", &Story::Trigger},
        {"Category", &Story::Category},
        {"TriggerDetail", &Story::TriggerDetail},
        {"BGM", &Story::BGM},
    };
    return columns;
}

} // namespace zorvan
