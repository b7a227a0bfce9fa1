#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/SkillLogic.h"
#include "core/FixedPoint.h"
#include "core/FixedVector.h"

#include <functional>
#include <memory>
#include <optional>

namespace zorvan {

class TweenNode;

/// What the battle asks of its presentation. Every call is optional: a battle without views plays the same, and
/// nothing here feeds back into the simulation.
class BattleViews {
public:
    virtual ~BattleViews() = default;
    /// A unit's view was asked for.
    virtual void CreateUnitVisual(UnitLogic&, bool isFriend) {}
    /// The entrance of a unit (the player's fleet together, or one enemy); without `duration` it lasts the spawn
    /// delay of the unit's side. Returns the tween that plays it, held with the battle's pauses, or null.
    virtual std::shared_ptr<TweenNode> PlaySpawnAnim(UnitLogic&, bool forceSlipIn = false,
                                                     std::optional<FixedPoint> duration = {}) {
        return nullptr;
    }
    /// Switches the trail the unit's figure leaves while it dashes, where the figure has one.
    virtual void SetDashTrail(UnitLogic&, bool enabled) {}
    /// A killing blow struck the unit.
    virtual void PlayDeath(UnitLogic&, const DamageInfoPtr&) {}
    /// The player-ship loss presentation; without `broken` no explosion (a retreat).
    virtual void PlayerDie(UnitLogic&, bool broken) {}
    /// A ship's battle line of the given kind; `unit` null picks a random ship of the fleet whose voices are there.
    virtual void PlayVoice(UnitLogic*, int serifType) {}
    /// The boss warning; the battle has held its clock for the warning's length.
    virtual void PlayWarningCutIn() {}
    /// A sunk player ship's broken picture; the battle has held its clock for the cut-in's length.
    virtual void PlayBrokenCutIn(int shipId) {}
    /// A skill's cut-in; `done` runs once when it has ended (at once when there is nothing to show). The battle has
    /// held its clock for the cut-in's length already.
    virtual void PlaySkillCutIn(ActiveSkill&, const SkillCutIn&, std::function<void()> done) { done(); }
    /// Lets the unit's figure move while the battle still holds, so that it plays its skill's motion.
    virtual void ResumeUnitAnim(UnitLogic&) {}
    /// Where the unit's view holds its guns, for the records that tell the views where a shot starts; none without
    /// a view.
    virtual std::optional<FixedVector> AttackAnchor(const UnitLogic&) { return std::nullopt; }
    /// Where the unit's view takes its hits, for the records that tell the views where a shell lands; none without
    /// a view.
    virtual std::optional<FixedVector> DamageAnchor(const UnitLogic&) { return std::nullopt; }
};

} // namespace zorvan
