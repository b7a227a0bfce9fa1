#include "data/master/ShipExtra.h"

namespace zorvan {

const RecordColumns<ShipExtra>& ShipExtra::Columns() {
    static const RecordColumns<ShipExtra> columns{
        {"Id", &ShipExtra::Id},
        {"AttackDelay", &ShipExtra::AttackDelay},
        {"ThrowDelay", &ShipExtra::ThrowDelay},
        {"HasLayeredModel", &ShipExtra::HasLayeredModel},
        {"HasVoice", &ShipExtra::HasVoice},
        {"PosX", &ShipExtra::PosX},
        {"PosY", &ShipExtra::PosY},
        {"Scale", &ShipExtra::Scale},
        {"PosX1", &ShipExtra::PosX1},
        {"PosY1", &ShipExtra::PosY1},
        {"Scale1", &ShipExtra::Scale1},
        {"PosX2", &ShipExtra::PosX2},
        {"PosY2", &ShipExtra::PosY2},
        {"Scale2", &ShipExtra::Scale2},
        {"PosX3", &ShipExtra::PosX3},
        {"PosY3", &ShipExtra::PosY3},
        {"Scale3", &ShipExtra::Scale3},
        {"CV", &ShipExtra::CV},
    };
    return columns;
}

} // namespace zorvan
