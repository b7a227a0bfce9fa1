#include "data/master/ShipBuild.h"

namespace zorvan {

const RecordColumns<ShipBuild>& ShipBuild::Columns() {
    static const RecordColumns<ShipBuild> columns{
        {"Id", &ShipBuild::Id},         {"GachaTableId", &ShipBuild::GachaTableId}, {"ShipId", &ShipBuild::ShipId},
        {"Weight", &ShipBuild::Weight}, {"ExhibitId", &ShipBuild::ExhibitId},
    };
    return columns;
}

} // namespace zorvan
