#include "data/master/ShipSkin.h"

namespace zorvan {

const RecordColumns<ShipSkin>& ShipSkin::Columns() {
    static const RecordColumns<ShipSkin> columns{
        {"Id", &ShipSkin::Id},
        {"ShipId", &ShipSkin::ShipId},
        {"SkinName", &ShipSkin::SkinName},
        {"SkinDescription", &ShipSkin::SkinDescription},
        {"GainMethod", &ShipSkin::GainMethod},
    };
    return columns;
}

} // namespace zorvan
