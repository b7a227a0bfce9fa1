#pragma once

#include "battle/units/AnimData.h"
#include "battle/units/BattleConfig.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitAddon.h"
#include "battle/units/UnitSide.h"
#include "core/FixedPoint.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace zorvan {

/// What the battle looks up once loading is over: the scenario, the skill and add-on assets, the behaviour
/// templates, the ships' motion timings and the lengths of the presentations that hold the clock. The loader fills
/// it; an entry that failed to load is null, and readers accept that. It is the live table while it exists.
class BattleAssets {
public:
    BattleAssets();
    ~BattleAssets();
    BattleAssets(const BattleAssets&) = delete;
    BattleAssets& operator=(const BattleAssets&) = delete;

    static BattleAssets* Instance();

    std::shared_ptr<zorvan::BattleConfig> BattleConfig;
    std::map<int, std::shared_ptr<SkillLogic>> PlayerSkills;
    std::map<int, std::shared_ptr<SkillLogic>> EnemySkills;
    std::map<std::string, std::shared_ptr<UnitAddon>> Addons;
    std::map<std::string, std::shared_ptr<BehaviourTemplate>> AITemplates;
    /// The figures of every enemy the battle may create: the scenario's, and those its enemies bring along.
    std::set<int> EnemyShipIds;
    /// The player ships that the battle's own script brings in beside the fleet (the tutorial's), shown like the
    /// fleet's.
    std::set<int> ScriptedShipIds;
    /// Motion timings by ship id, from the ships' bodies.
    std::map<int, std::shared_ptr<const AnimData>> AnimTimings;
    /// The boss warning's length; none when there is no warning cut-in.
    std::optional<FixedPoint> WarningCutInLength;
    /// The length of a ship's skill cut-in; none when ships have no cut-ins.
    std::optional<FixedPoint> SkillCutInLength;
    /// The length of a sunk player ship's cut-in; none when sunk ships have none.
    std::optional<FixedPoint> BrokenCutInLength;
    /// The player ships whose sinking shows her broken picture, and so holds the battle: the loader names every
    /// player ship it loads, since each brings one, and the battle screen drops, before the battle starts, those
    /// whose picture or cut-in it could not make.
    std::set<int> BrokenCutInShips;

    /// The skill asset of an id for a side, or null.
    SkillLogic* GetSkill(int skillId, UnitSide side) const;
};

} // namespace zorvan
