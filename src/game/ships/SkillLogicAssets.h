#pragma once

#include "core/Rx.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class SkillLogic;

/// The players' skill definitions, read out of the battle's skill package for the screens that describe a ship's
/// skills.
namespace SkillLogicAssets {

/// The definitions of the ship skills `skillIds` (`ShipSkill` ids), by skill id. A skill whose row or definition
/// is missing is left out of the map; the stream still ends with the rest.
Observable<std::map<int32_t, std::shared_ptr<SkillLogic>>> Load(std::vector<int32_t> skillIds);

/// The definitions that `scriptIds` name directly, as a piece of equipment names the skill it carries, by that id.
/// A missing definition is left out, as above.
Observable<std::map<int32_t, std::shared_ptr<SkillLogic>>> LoadScripts(std::vector<int32_t> scriptIds);

} // namespace SkillLogicAssets
} // namespace zorvan
