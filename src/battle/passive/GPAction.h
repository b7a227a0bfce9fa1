#pragma once

#include "battle/passive/GPEnums.h"
#include "battle/passive/GPParam.h"
#include "battle/passive/GPValuePicker.h"
#include "battle/units/BattleTypeFlags.h"
#include "battle/units/DamageType.h"
#include "battle/units/SkillLogic.h"
#include "core/Disposable.h"
#include "data/ShipType.h"
#include "data/UnitAttr.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class Effect;
class GPTrigger;
class GeneralPassive;

/// One action of a rule: puts an effect on the units it selects, changes the event's attack, torpedo or aircraft,
/// heals, moves cooldowns or drives another rule of the skill. It remembers what it applied since its last
/// cancellation, so that its rule can undo it.
class GPAction {
public:
    zorvan::ActionType ActionType = zorvan::ActionType::UnitAttrEffect;
    bool CancelOnDisposeTrigger = false;
    ActionTargetType TargetType = ActionTargetType::Self;
    bool ExcludeSelf = false;
    bool FilterTargetShipType = false;
    ShipTypeFlag TargetShipTypeFilter = ShipTypeFlag::None;
    bool FilterTargetFleet = false;
    FleetTypeFlag TargetFleetFilter = FleetTypeFlag::None;
    bool FilterTargetEnemy = false;
    EnemyTypeFlag TargetEnemyFilter = EnemyTypeFlag::None;
    bool FilterTargetArmorType = false;
    ArmorTypeFlag TargetArmorTypeFilter = ArmorTypeFlag::None;
    zorvan::UnitAttr UnitAttr = zorvan::UnitAttr::None;
    zorvan::SkillEnum SkillEnum = zorvan::SkillEnum::ActiveSkill1;
    zorvan::SkillAttr SkillAttr = zorvan::SkillAttr::ReloadSpeed;
    Selector AttrValue;
    GPValuePicker BaseValue;
    Selector PercentageValue;
    bool BaseOnInitialCooldown = false;
    zorvan::DamageBaseType DamageBaseType = zorvan::DamageBaseType::OriginalDamage;
    Selector DamageFactor;
    bool HasDuration = false;
    Selector Duration;
    bool Refreshable = true;
    bool Stackable = false;
    int InitStack = 1;
    int MaxStack = 1;
    bool FilterShipType = false;
    ShipTypeFlag ShipTypeFilter = ShipTypeFlag::None;
    bool FilterFleet = false;
    FleetTypeFlag FleetFilter = FleetTypeFlag::None;
    bool FilterEnemy = false;
    EnemyTypeFlag EnemyFilter = EnemyTypeFlag::None;
    bool FilterArmorType = false;
    ArmorTypeFlag ArmorTypeFilter = ArmorTypeFlag::None;
    bool FilterDamageType = false;
    DamageTypeFlag DamageTypeFilter = DamageTypeFlag::None;
    bool ModifyMaxHp = false;
    Selector MaxHpModifier;
    bool ModifyPower = false;
    Selector PowerModifier;
    bool ModifySpeed = false;
    Selector SpeedModifier;
    bool ModifyHitRate = false;
    Selector HitRateModifier;
    bool ModifyCritRate = false;
    Selector CritRateModifier;
    bool ModifyCritMultiplier = false;
    Selector CritMultiplierModifier;
    bool ModifyFloodingRate = false;
    Selector FloodingRateModifier;
    Selector Value;
    int TriggerIndex = 0;

    /// The implementation of an action type: it acts for one event on one target (none for the types without
    /// targets) and returns the effect it applied, which is what a cancellation disposes.
    using Func = std::function<std::shared_ptr<Effect>(GPAction& action, const GPParam& param, UnitLogic* target)>;

    GPTrigger* Trigger = nullptr;
    int Index = 0;

    void OnAwake(GPTrigger* trigger, int index);
    /// Resolves the type; throws `NotSupportedError` for a type outside the table.
    void OnInit();
    void LoadSelector(std::vector<Selector*>& list);
    /// Applies the action for one event. A re-entry from inside its own application is logged and skipped.
    void Apply(const GPParam& param);
    /// Applies the action to one target and returns the handle that undoes it, or an empty handle.
    Disposable Apply(const GPParam& param, UnitLogic* target);
    /// Undoes everything applied since the last cancellation.
    void Cancel();
    void OnDisposeTrigger();
    /// Puts a new effect from `factory` on the target; the effect active there afterwards, or none.
    std::shared_ptr<Effect> ApplyEffectTo(UnitLogic* target, const std::function<std::shared_ptr<Effect>()>& factory);

    bool IgnoreTargetType() const;
    Requirement Require() const;
    Requirement TargetRequire() const;
    Requirement ActionRequire() const;
    UnitLogic* Owner() const;
    GeneralPassive* Skill() const;
    /// Whether the action holds something to cancel; for the state walk.
    size_t PendingCancels() const { return cancel->size(); }
    /// The first authoring problem, or none.
    std::optional<std::string> CheckError(Requirement supplied, size_t ruleCount, int ruleIndex) const;
    /// How the authoring checks name the action: "Action #" and its index.
    std::string Title() const { return "Action #" + std::to_string(Index); }

    static void Reflect(TypeBuilder<GPAction>& type);

private:
    Fresh<Func> actionFunc;
    /// What was applied since the last cancellation, in order: one flat list, however the applications nested.
    Fresh<std::vector<Disposable>> cancel;
    bool applying = false;
    Fresh<std::shared_ptr<Effect>> m_Effect;
};

class ActionTypeClass {
public:
    /// Throws `NotSupportedError` for a type outside the table.
    static GPAction::Func ToFunc(ActionType type);
    static bool IsCancelable(ActionType type);

    // The implementation of each type, named after it; the types without targets are given none.
    static std::shared_ptr<Effect> UnitAttrEffect(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> SkillAttrEffect(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> BoostAttackCooldown(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> BoostSkillCooldown(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> ModifyAttackInfo(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> ModifyTorpedo(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> ModifyAircraft(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> CauseAttackModifierEffect(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> TakeAttackModifierEffect(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> BurningEffect(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> HealHp(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> SetHp(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> ModifySurpriseAttackDuration(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> SubscribeTrigger(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> DisposeTrigger(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> ApplyActions(GPAction& a, const GPParam& p, UnitLogic* t);
    static std::shared_ptr<Effect> CancelActions(GPAction& a, const GPParam& p, UnitLogic* t);
};

class ActionTargetTypeClass {
public:
    static constexpr FixedVector AroundRadius{FixedPoint(125) / FixedPoint(100), 0, FixedPoint(125) / FixedPoint(100)};
    using Func = std::vector<UnitLogic*> (*)(const GPAction& action, const GPParam& param);
    /// Throws `NotSupportedError` for a type outside the table.
    static Func ToFunc(ActionTargetType type);
    static bool IsEnumerable(ActionTargetType type);

    // The units of each target type, named after it, in the order the action applies to them.
    static std::vector<UnitLogic*> Self(const GPAction& a, const GPParam& p);
    static std::vector<UnitLogic*> Target(const GPAction& a, const GPParam& p);
    static std::vector<UnitLogic*> AllThisSide(const GPAction& a, const GPParam& p);
    static std::vector<UnitLogic*> LowestHpRatioThisSide(const GPAction& a, const GPParam& p);
    static std::vector<UnitLogic*> AroundSelf(const GPAction& a, const GPParam& p);
};

class DamageBaseTypeClass {
public:
    /// Throws `NotSupportedError` for a type outside the table; 0 without a damage record.
    static FixedPoint GetDamage(DamageBaseType type, const DamageInfo* damage);
};

} // namespace zorvan
