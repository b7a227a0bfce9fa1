#include "data/master/ShortMessage.h"

namespace zorvan {

const RecordColumns<ShortMessage>& ShortMessage::Columns() {
    static const RecordColumns<ShortMessage> columns{
        {"Id", &ShortMessage::Id},
        {"ShipId", &ShortMessage::ShipId},
        {"Title", &ShortMessage::Title},
        {"Content", &ShortMessage::Content},
        {"TriggerLp", &ShortMessage::TriggerLp},
        {"TriggerMapId", &ShortMessage::TriggerMapId},
        {"TriggerStartTime", &ShortMessage::TriggerStartTime},
        {"TriggerEndTime", &ShortMessage::TriggerEndTime},
    };
    return columns;
}

} // namespace zorvan
