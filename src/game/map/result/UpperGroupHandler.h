#pragma once

#include "core/ReactiveProperty.h"
#include "data/master/Player.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "protocol/battle/battle.pb.h"
#include "ui/animation/UIAnimationExtension.h"

#include <array>
#include <memory>
#include <vector>

namespace zorvan {

class EnergyBarAnimation;
class ExpBarAnimation;
class Graphic;
class Label;

/// The head of the battle result: the player's name, the experience gained and still needed, the level that counts
/// up while the experience bar runs, and three condition bars (always full, the base, the fleet afloat).
class UpperGroupHandler : public Component {
public:
    float lvUpEffectDuration = 0.2f;
    float lvUpEffectTargetScale = 1.2f;

    Ref<Label> _userName;
    Ref<Label> _expGet;
    Ref<Label> _expNext;
    Ref<Label> _level;
    Ref<ExpBarAnimation> _expBar;
    Ref<Graphic> _userFrameCopy;
    std::vector<Ref<EnergyBarAnimation>> _conditionBarList;
    std::vector<Ref<Label>> _percentageList;
    ReactiveProperty<int> _levelNow{0};

    /// The player's level run from (L0, E0) to (L1, E1) over the `Player` rows.
    struct LevelRun {
        UIAnimationExtension::LevelBands bands;
        /// Experience still needed for the next level; 0 at the top level.
        int expNext = 0;
        bool isLevelMax = false;
        /// Where the bar starts, 0 to 1 of the old level.
        float startFill = 0;
    };
    static LevelRun PlanLevels(int l0, int e0, int l1, int e1, const std::vector<std::shared_ptr<const Player>>& rows);
    /// Full, the base's hit points left, and the share of the fleet afloat, each in percent. A record without
    /// ships counts the fleet as afloat.
    static std::array<int, 3> ConditionValues(const proto::BattleDetail& detail);

    /// Fills the head from the held battle result and record and writes the new level and experience into the
    /// player's counters.
    void SetData();
    void SetConditionBar();
    void OnLvUp();
    /// `value` and "%" into `label`.
    static void TweenProgress(Label& label, int value);

    static void Reflect(TypeBuilder<UpperGroupHandler>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
