#include "data/master/ShipExp.h"

namespace zorvan {

const RecordColumns<ShipExp>& ShipExp::Columns() {
    static const RecordColumns<ShipExp> columns{
        {"Id", &ShipExp::Id},         {"Level", &ShipExp::Level},
        {"Rarity", &ShipExp::Rarity}, {"StartExp", &ShipExp::StartExp},
        {"EndExp", &ShipExp::EndExp},
    };
    return columns;
}

} // namespace zorvan
