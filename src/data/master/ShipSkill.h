#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// A ship's skill (`Id` is the skill id).
struct ShipSkill : BaseData {
    std::string Name;
    int32_t BattleSkillId = 0;
    std::string Icon;
    int32_t RequirePoint = 0;
    int32_t MaxLevel = 0;

    static constexpr std::string_view TableName = "ShipSkill";
    static const RecordColumns<ShipSkill>& Columns();
};

} // namespace zorvan
