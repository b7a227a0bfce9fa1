#pragma once

#include "battle/units/UnitMethods.h"
#include "battle/view/SkillVisual.h"
#include "core/OrderedSet.h"

#include <string>

namespace zorvan {

class EnemySkill;
class LaserSweep;
class MissileBombing;

/// Puts the cast effect on the enemy each time it casts the skill.
class ShowEnemyCastSkill : public SkillVisual {
public:
    static constexpr const char* EffectName = "EnemyCastSkill";

    static void Reflect(TypeBuilder<ShowEnemyCastSkill>& type);

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    EnemySkill* enemySkill = nullptr;
    std::string effect;
};

/// Shows the skill's range lines from its cast to its release, each end moved by its delays.
class ShowEnemySkillRange : public SkillVisual {
public:
    float ExtraWidth = 0;
    FixedPoint ShowDelay;
    UnitDelayType AdditionalShowDelay = UnitDelayType::None;
    FixedPoint HideDelay;
    UnitDelayType AdditionalHideDelay = UnitDelayType::None;

    /// Whether lines are up.
    bool IsShowing() const { return showing; }
    static void Reflect(TypeBuilder<ShowEnemySkillRange>& type);

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    void Show();
    void Hide();

    EnemySkill* enemySkill = nullptr;
    Disposable cancel;
    bool showing = false;
};

/// The laser's warning on the chosen row, then the beam itself, started so that its strike falls on the release.
class LaserSweepVisual : public ActiveSkillVisual {
public:
    /// How long before the damage the beam's animation starts.
    static constexpr FixedPoint AnimTime = FixedPoint(6) / FixedPoint(5);
    std::string WarningTemplate;
    std::string LaserTemplate;

    static void Reflect(TypeBuilder<LaserSweepVisual>& type);

protected:
    void OnInit() override;
    void OnCast(const SkillEventValue& result) override;

private:
    LaserSweep* skill = nullptr;
};

/// The missiles of a barrage: a warning on each cell, the missile's climb, hang and fall, and one impact per
/// strike.
class MissileBombingVisual : public ActiveSkillVisual {
public:
    std::string WarnTemplate;
    std::string MissileTemplate;
    std::string HitTemplate;
    std::string MissTemplate;

    static void Reflect(TypeBuilder<MissileBombingVisual>& type);

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    void OnLaunch(FixedVector cell);
    void OnAttack(const AttackInfoPtr& info);

    MissileBombing* skill = nullptr;
    OrderedSet<int> lru;
};

/// Registers the enemy skill views for templates. Once per registry.
void RegisterEnemySkillViewTypes(TypeRegistry& registry);

} // namespace zorvan
