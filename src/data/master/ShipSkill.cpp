#include "data/master/ShipSkill.h"

namespace zorvan {

const RecordColumns<ShipSkill>& ShipSkill::Columns() {
    static const RecordColumns<ShipSkill> columns{
        {"Id", &ShipSkill::Id},
        {"Name", &ShipSkill::Name},
        {"BattleSkillId", &ShipSkill::BattleSkillId},
        {"Icon", &ShipSkill::Icon},
        {"RequirePoint", &ShipSkill::RequirePoint},
        {"MaxLevel", &ShipSkill::MaxLevel},
    };
    return columns;
}

} // namespace zorvan
