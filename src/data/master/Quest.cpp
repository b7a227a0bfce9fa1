#include "data/master/Quest.h"

namespace zorvan {

const RecordColumns<Quest>& Quest::Columns() {
    static const RecordColumns<Quest> columns{
        {"Id", &Quest::Id},
        {"Type", &Quest::Type},
        {"PreTask", &Quest::PreTask},
        {"ConditionType", &Quest::ConditionType},
        {"Value", &Quest::Value},
        {"Param1", &Quest::Param1},
        {"Param2", &Quest::Param2},
        {"Award1Id", &Quest::Award1Id},
        {"Award2Id", &Quest::Award2Id},
        {"Award3Id", &Quest::Award3Id},
        {"Award4Id", &Quest::Award4Id},
        {"Award1Type", &Quest::Award1Type},
        {"Award2Type", &Quest::Award2Type},
        {"Award3Type", &Quest::Award3Type},
        {"Award4Type", &Quest::Award4Type},
        {"Award1Value", &Quest::Award1Value},
        {"Award2Value", &Quest::Award2Value},
        {"Award3Value", &Quest::Award3Value},
        {"Award4Value", &Quest::Award4Value},
        {"StartTime", &Quest::StartTime},
        {"EndTime", &Quest::EndTime},
        {"link", &Quest::link},
        {"Desc", &Quest::Desc},
        {"IsAvailable", &Quest::IsAvailable},
    };
    return columns;
}

} // namespace zorvan
