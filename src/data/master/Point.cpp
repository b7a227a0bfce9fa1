#include "data/master/Point.h"

namespace zorvan {

const RecordColumns<Point>& Point::Columns() {
    static const RecordColumns<Point> columns{
        {"Id", &Point::Id},
        {"LaneId", &Point::LaneId},
        {"Name", &Point::Name},
        {"Path", &Point::Path},
        {"PointType", &Point::PointType},
        {"CostItemId", &Point::CostItemId},
        {"CostItemNum", &Point::CostItemNum},
        {"Description", &Point::Description},
        {"Condition", &Point::Condition},
        {"PlayExp", &Point::PlayExp},
        {"ShipExp", &Point::ShipExp},
        {"Coin", &Point::Coin},
        {"ShipDrop", &Point::ShipDrop},
        {"EquipDrop", &Point::EquipDrop},
        {"ItemDrop", &Point::ItemDrop},
        {"IsAvailable", &Point::IsAvailable},
        {"Background", &Point::Background},
        {"BGM", &Point::BGM},
        {"Level", &Point::Level},
    };
    return columns;
}

} // namespace zorvan
