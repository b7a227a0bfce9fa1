#include "data/master/ShipDrop.h"

namespace zorvan {

const RecordColumns<ShipDrop>& ShipDrop::Columns() {
    static const RecordColumns<ShipDrop> columns{
        {"Id", &ShipDrop::Id},           {"DropId", &ShipDrop::DropId},   {"ShipId", &ShipDrop::ShipId},
        {"ChanceS", &ShipDrop::ChanceS}, {"ChanceA", &ShipDrop::ChanceA}, {"ChanceB", &ShipDrop::ChanceB},
    };
    return columns;
}

} // namespace zorvan
