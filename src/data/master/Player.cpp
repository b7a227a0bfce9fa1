#include "data/master/Player.h"

namespace zorvan {

const RecordColumns<Player>& Player::Columns() {
    static const RecordColumns<Player> columns{
        {"Id", &Player::Id},         {"Level", &Player::Level},     {"StartExp", &Player::StartExp},
        {"MaxAp", &Player::MaxAp},   {"MaxCost", &Player::MaxCost}, {"MaxSp", &Player::MaxSp},
        {"EndExp", &Player::EndExp},
    };
    return columns;
}

} // namespace zorvan
