/*
 * Maps the event table's columns to its record.
 */
#include "data/master/Event.h"

namespace zorvan {

const RecordColumns<Event>& Event::Columns() {
    // `IsAvailable` is filled but filters nothing, because the manager holds events in the plain
    // `MasterData` cache.
    static const RecordColumns<Event> columns{
        {"Id", &Event::Id},
        {"IsAvailable", &Event::IsAvailable},
        {"EventId", &Event::EventId},
        {"EventType", &Event::EventType},
        {"StartTime", &Event::StartTime},
        {"EndTime", &Event::EndTime},
        {"EventName", &Event::EventName},
        {"EventItemId", &Event::EventItemId},
        {"ShopTypeId", &Event::ShopTypeId},
    };
    return columns;
}

} // namespace zorvan
