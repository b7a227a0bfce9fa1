#include "data/master/ShipStrengthMap.h"

namespace zorvan {

const RecordColumns<ShipStrengthMap>& ShipStrengthMap::Columns() {
    static const RecordColumns<ShipStrengthMap> columns{
        {"Id", &ShipStrengthMap::Id},
        {"TemplateId", &ShipStrengthMap::TemplateId},
        {"Position", &ShipStrengthMap::Position},
        {"DepPosition", &ShipStrengthMap::DepPosition},
        {"DepLevel", &ShipStrengthMap::DepLevel},
    };
    return columns;
}

} // namespace zorvan
