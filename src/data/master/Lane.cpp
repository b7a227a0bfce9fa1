/*
 * Maps the operation map table's columns to its record, with the kind held in the same enum that
 * harbors use.
 */
#include "data/master/Lane.h"

namespace zorvan {

const RecordColumns<Lane>& Lane::Columns() {
    // `IsAvailable` belongs to the inherited part of the record; the flag-aware cache reads it to
    // hide rows that are switched off.
    static const RecordColumns<Lane> columns{
        {"Id", &Lane::Id},
        {"IsAvailable", &Lane::IsAvailable},
        {"HarborId", &Lane::HarborId},
        {"Name", &Lane::Name},
        {"Dependency", &Lane::Dependency},
        {"Description", &Lane::Description},
        {"RecommendLv", &Lane::RecommendLv},
        {"StartTime", &Lane::StartTime},
        {"EndTime", &Lane::EndTime},
        {"Rotation", &Lane::Rotation},
        {"HasReviveLimit", &Lane::HasReviveLimit},
        {"ReviveTimes", &Lane::ReviveTimes},
        {"Type", &Lane::Type},
    };
    return columns;
}

} // namespace zorvan
