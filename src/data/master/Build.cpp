/*
 * Binds the columns of a gacha row to fields, including `Id` and `IsAvailable` from its base
 * records.
 */
#include "data/master/Build.h"

namespace zorvan {

const RecordColumns<Build>& Build::Columns() {
    // Local to the function, so it is built on first use, whatever the initialisation order of
    // other statics.
    static const RecordColumns<Build> columns{
        {"Id", &Build::Id},
        {"IsAvailable", &Build::IsAvailable},
        {"Name", &Build::Name},
        {"GachaType", &Build::GachaType},
        {"GachaTableId", &Build::GachaTableId},
        {"CoinId", &Build::CoinId},
        {"CoinValue", &Build::CoinValue},
        {"PointId", &Build::PointId},
        {"ShopId", &Build::ShopId},
        {"BannerId", &Build::BannerId},
        {"StartTime", &Build::StartTime},
        {"EndTime", &Build::EndTime},
        {"HasStopper", &Build::HasStopper},
    };
    return columns;
}

} // namespace zorvan
