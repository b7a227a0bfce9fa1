/*
 * Carries out one configured action of a passive rule: it picks the targets, runs the function
 * that belongs to the action type and keeps handles to undo what lasts. OnAwake links the action
 * to its rule and OnInit looks the function up, and both must come before Apply. Action functions
 * return an effect when there is something to cancel and null for one-time changes. ApplyEffectTo
 * keeps the last effect in m_Effect to pass its identity on, and the handles gather in the cancel
 * list until Cancel empties it. CheckError tests the configuration against what the trigger
 * supplies.
 */
#include "battle/passive/GPAction.h"

#include "battle/passive/AttackModifierEffect.h"
#include "battle/passive/AttributeEffect.h"
#include "battle/passive/GPTrigger.h"
#include "battle/passive/GeneralPassive.h"
#include "battle/passive/TriggerTypeClass.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/Burning.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Define.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"
#include "battle/units/WeaponLogic.h"
#include "core/Log.h"
#include "data/model/ShipTypeClass.h"

namespace zorvan {

// Owner, Skill and the indexes in logs and records are reached through this pointer; while it is
// null, the first two return null.
void GPAction::OnAwake(GPTrigger* trigger, int index) {
    Trigger = trigger;
    Index = index;
}

// The function is looked up once here, so a later change of ActionType has no effect until this
// runs again.
void GPAction::OnInit() {
    *actionFunc = ActionTypeClass::ToFunc(ActionType);
}

// The list receives addresses of members, so the action must not be moved or destroyed while the
// list is in use.
void GPAction::LoadSelector(std::vector<Selector*>& list) {
    for (Selector* selector :
         {&AttrValue, &PercentageValue, &DamageFactor, &Duration, &MaxHpModifier, &PowerModifier, &SpeedModifier,
          &HitRateModifier, &CritRateModifier, &CritMultiplierModifier, &FloodingRateModifier, &Value}) {
        list.push_back(selector);
    }
}

UnitLogic* GPAction::Owner() const {
    return Trigger ? Trigger->Owner() : nullptr;
}

GeneralPassive* GPAction::Skill() const {
    return Trigger ? Trigger->Skill : nullptr;
}

// These types work on the object in the parameter, on the battle or on another rule. They run once
// with a null target, and their target settings are ignored.
bool GPAction::IgnoreTargetType() const {
    switch (ActionType) {
    case ActionType::ModifyAttackInfo:
    case ActionType::ModifyTorpedo:
    case ActionType::ModifyAircraft:
    case ActionType::ModifySurpriseAttackDuration:
    case ActionType::SubscribeTrigger:
    case ActionType::DisposeTrigger:
    case ActionType::ApplyActions:
    case ActionType::CancelActions:
        return true;
    default:
        return false;
    }
}

void GPAction::Apply(const GPParam& param) {
    if (!*actionFunc) {
        return;
    }
    // Catches rules that lead back to each other, such as rule 0 applying rule 1, whose action
    // applies rule 0 again. The inner call is logged and dropped, and the outer one carries on.
    if (applying) {
        GeneralPassive* skill = Skill();
        Log::Error("Applying loop detected. Skill[{}].Trigger[{}].Action[{}]", skill ? skill->Name : std::string(),
                   Trigger ? Trigger->Index : 0, Index);
        return;
    }
    // What was applied before is set aside while this application runs, so that a cancellation reached from inside
    // it (an effect whose start raises an event that cancels this rule) finds nothing to undo. Both lists are put
    // back together, and the flag comes down, also when an application fails.
    struct Done {
        GPAction& action;
        // Handles of earlier applications are kept beside those of this run, so one later Cancel
        // undoes all of them, oldest first.
        std::vector<Disposable> previous;
        std::vector<Disposable> added;
        ~Done() {
            previous.insert(previous.end(), added.begin(), added.end());
            *action.cancel = std::move(previous);
            action.applying = false;
        }
    } done{*this, std::move(*cancel), {}};
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    cancel->clear();
    applying = true;
    if (IgnoreTargetType()) {
        Disposable handle = Apply(param, nullptr);
        // One-time actions give an empty handle, which is left out to keep the list from growing
        // with entries that undo nothing.
        if (!handle.IsEmpty()) {
            done.added.push_back(handle);
        }
        return;
    }
    // Every target is chosen before anything is applied: applying may change the registries.
    std::vector<UnitLogic*> targets = ActionTargetTypeClass::ToFunc(TargetType)(*this, param);
    for (UnitLogic* target : targets) {
        Disposable handle = Apply(param, target);
        if (!handle.IsEmpty()) {
            done.added.push_back(handle);
        }
    }
}

// Runs the action for one target and, if the passive has observers, publishes a record of it. The
// returned handle undoes the effect and, when a record was published, disposes that too.
Disposable GPAction::Apply(const GPParam& param, UnitLogic* target) {
    std::shared_ptr<Effect> effect = (*actionFunc)(*this, param, target);
    Disposable handle;
    if (effect) {
        handle = Disposable([effect] { effect->Dispose(); });
    }
    GeneralPassive* skill = Skill();
    // Without observers the handle of the effect is enough, and the cost of copying the parameter
    // is saved.
    if (!skill || !skill->HasApplyObservers()) {
        return handle;
    }
    GPApply record;
    record.Trigger = Trigger ? Trigger->Index : 0;
    record.Action = Index;
    // A parameter that carries something is copied, so the record can outlive this call. An empty
    // one is replaced by the shared default, which saves an allocation.
    record.Param = param.AttackInfo || param.DamageInfo || param.Torpedo || param.Aircraft || param.Target
                       ? std::make_shared<const GPParam>(param)
                       : GPParam::Default();
    record.Target = target;
    // Only a lasting effect gets a cancel signal; a record without one describes a change that
    // cannot be taken back.
    if (effect) {
        record.Cancel = std::make_shared<Subject<Signal>>();
    }
    skill->PublishApply(record);
    if (!effect) {
        return handle;
    }
    // Captures the effect and the record by value, which keeps both alive as long as the handle
    // exists. It may run after the effect has ended on its own, so disposing an ended effect must
    // stay harmless.
    Disposable both([effect, record] {
        effect->Dispose();
        record.Dispose();
    });
    if (target && target->Effect) {
        // The record's cancel signal also fires when the effect ends on its own.
        auto watch = std::make_shared<Disposable>();
        // The holder reports the end of any effect on the unit. The filter therefore waits for the
        // first report after which this very effect is no longer held.
        UnitEffect* holder = target->Effect.get();
        *watch = holder->ObserveFinishAndCancel()
                     .First([holder, effect](const std::shared_ptr<Effect>&) { return !holder->Has(effect); })
                     .Subscribe([both](const std::shared_ptr<Effect>&) { both.Dispose(); }, [](std::exception_ptr) {});
    }
    return both;
}

void GPAction::Cancel() {
    // The list is taken out before anything is disposed, because disposing can raise events that
    // lead back to Cancel or Apply. Those then work on an empty list and do not disturb this loop.
    std::vector<Disposable> applied = std::move(*cancel);
    cancel->clear();
    for (const Disposable& handle : applied) {
        handle.Dispose();
    }
}

// With the switch off, effects applied so far outlive the rule's subscription and end by their own
// duration or by a later Cancel.
void GPAction::OnDisposeTrigger() {
    if (CancelOnDisposeTrigger) {
        Cancel();
    }
}

// Builds a fresh effect on each call, so that selectors read inside the factory give their current
// values. The previous effect may belong to another target: when an action hits units A and B, B's
// effect takes over the identity of A's.
std::shared_ptr<Effect> GPAction::ApplyEffectTo(UnitLogic* target,
                                                const std::function<std::shared_ptr<Effect>()>& factory) {
    // Held in a local because the slot is overwritten next, and the old effect is still needed for
    // its identity.
    std::shared_ptr<Effect> previous = *m_Effect;
    *m_Effect = factory();
    // Every ungrouped effect of one action shares one identity, so re-applications merge into the active one.
    if (previous && previous->EffectGroup == EffectGroup::None) {
        (*m_Effect)->EffectId = previous->EffectId;
    }
    return zorvan::ApplyEffect(target, FixedPoint::One, *m_Effect, false);
}

// Only the Target type reads the unit from the parameter; the other target types start from the
// owner.
Requirement GPAction::TargetRequire() const {
    return !IgnoreTargetType() && TargetType == ActionTargetType::Target ? Requirement::Target : Requirement::None;
}

// Must match what the action functions read from the parameter. A type that starts using another
// part of it needs a case here, or the authoring check will let through triggers that do not
// supply it.
Requirement GPAction::ActionRequire() const {
    switch (ActionType) {
    case ActionType::ModifyAttackInfo:
        return Requirement::AttackInfo;
    case ActionType::ModifyTorpedo:
        return Requirement::Torpedo;
    case ActionType::ModifyAircraft:
        return Requirement::Aircraft;
    case ActionType::BurningEffect:
        return Requirement::DamageInfo;
    default:
        return Requirement::None;
    }
}

Requirement GPAction::Require() const {
    Requirement need = TargetRequire() | ActionRequire();
    // These two are the action types that read BaseValue, so its needs do not count for the
    // others, whatever the field holds.
    if (ActionType == ActionType::HealHp || ActionType == ActionType::SetHp) {
        need = need | BaseValue.Require();
    }
    return need;
}

// Returns the first problem found, or nothing if the settings hold up. Settings that the chosen
// action type does not read are mostly passed over, so leftovers from an earlier choice of type do
// not fail the check.
std::optional<std::string> GPAction::CheckError(Requirement supplied, size_t ruleCount, int ruleIndex) const {
    using T = zorvan::ActionType;
    auto is = [this](std::initializer_list<T> types) {
        for (T type : types) {
            if (ActionType == type) {
                return true;
            }
        }
        return false;
    };
    if (Requirement missing = Missing(Require(), supplied); missing != Requirement::None) {
        return RequirementText(missing) + " not supplied by trigger";
    }
    // Self returns the owner without running the filters, so empty filters do no harm there.
    bool targetFilters = !IgnoreTargetType() && TargetType != ActionTargetType::Self;
    if (targetFilters) {
        // A filter that is switched on with no flag set would match no unit, and the action would
        // do nothing.
        if (FilterTargetShipType && TargetShipTypeFilter == ShipTypeFlag::None) {
            return "TargetShipTypeFilter == None";
        }
        if (FilterTargetFleet && TargetFleetFilter == FleetTypeFlag::None) {
            return "TargetFleetFilter == None";
        }
        if (FilterTargetEnemy && TargetEnemyFilter == EnemyTypeFlag::None) {
            return "TargetEnemyFilter == None";
        }
        if (FilterTargetArmorType && TargetArmorTypeFilter == ArmorTypeFlag::None) {
            return "TargetArmorTypeFilter == None";
        }
    }
    // The function casts to ActiveSkill and does nothing for other skills, so such a setting is
    // reported here.
    if (ActionType == T::BoostSkillCooldown && !SkillEnumClass::IsActive(SkillEnum)) {
        return "Cannot boost PassiveSkill";
    }
    if (is({T::UnitAttrEffect, T::SkillAttrEffect}) && AttrValue.GetValue() == FixedPoint::Zero) {
        return "AttrValue == 0";
    }
    if (ActionType == T::BurningEffect && DamageFactor.GetValue() <= FixedPoint::Zero) {
        return "DamageFactor <= 0";
    }
    // Burning reads the duration whatever HasDuration says, while the other effects use it only
    // with the switch on. An attribute effect with HasDuration off and Duration 0 therefore
    // passes.
    bool durationShown = ActionType == T::BurningEffect ||
                         (HasDuration && is({T::UnitAttrEffect, T::SkillAttrEffect, T::CauseAttackModifierEffect,
                                             T::TakeAttackModifierEffect}));
    // The limit itself is allowed: 0.1 passes and 0.05 is reported.
    if (durationShown && Duration.GetValue() < FixedPoint::Tenth) {
        return "Duration < 0.1";
    }
    // Without Stackable both counts are replaced by 1 when the effect is built, so they are
    // compared only with it on. An InitStack of 3 with a MaxStack of 2 is reported.
    if (is({T::UnitAttrEffect, T::SkillAttrEffect}) && Stackable && InitStack > MaxStack) {
        return "InitStack > MaxStack";
    }
    if (is({T::CauseAttackModifierEffect, T::TakeAttackModifierEffect})) {
        if (FilterShipType && ShipTypeFilter == ShipTypeFlag::None) {
            return "ShipTypeFilter == None";
        }
        if (FilterFleet && FleetFilter == FleetTypeFlag::None) {
            return "FleetFilter == None";
        }
        if (FilterEnemy && EnemyFilter == EnemyTypeFlag::None) {
            return "EnemyFilter == None";
        }
        if (FilterArmorType && ArmorTypeFilter == ArmorTypeFlag::None) {
            return "ArmorTypeFilter == None";
        }
        if (FilterDamageType && DamageTypeFilter == DamageTypeFlag::None) {
            return "DamageTypeFilter == None";
        }
    }
    // One row for each optional modifier: its switch, its value, the action types that read it and
    // the message for a value of zero.
    struct Switch {
        bool on;
        const Selector* value;
        std::initializer_list<T> types;
        const char* message;
    };
    // The type lists have to follow the action functions. If a function starts to read another
    // modifier, its type belongs in that row, or a zero there goes unnoticed.
    const Switch switches[] = {
        {ModifyMaxHp, &MaxHpModifier, {T::ModifyAircraft}, "MaxHpModifier == 0"},
        {ModifyPower,
         &PowerModifier,
         {T::ModifyAttackInfo, T::ModifyTorpedo, T::CauseAttackModifierEffect, T::TakeAttackModifierEffect},
         "PowerModifier == 0"},
        {ModifySpeed, &SpeedModifier, {T::ModifyTorpedo, T::ModifyAircraft}, "SpeedModifier == 0"},
        {ModifyHitRate,
         &HitRateModifier,
         {T::ModifyAttackInfo, T::CauseAttackModifierEffect, T::TakeAttackModifierEffect},
         "HitRateModifier == 0"},
        {ModifyCritRate,
         &CritRateModifier,
         {T::ModifyAttackInfo, T::CauseAttackModifierEffect, T::TakeAttackModifierEffect},
         "CritRateModifier == 0"},
        {ModifyCritMultiplier,
         &CritMultiplierModifier,
         {T::ModifyAttackInfo, T::CauseAttackModifierEffect, T::TakeAttackModifierEffect},
         "CritMultiplierModifier == 0"},
        {ModifyFloodingRate, &FloodingRateModifier, {T::ModifyTorpedo}, "FloodingRateModifier == 0"},
    };
    for (const Switch& entry : switches) {
        // All three conditions must hold. ModifyPower with a PowerModifier of 0 is reported for
        // ModifyTorpedo but not for HealHp, which does not read it.
        if (entry.on && is(entry.types) && entry.value->GetValue() == FixedPoint::Zero) {
            return entry.message;
        }
    }
    if (is({T::SubscribeTrigger, T::DisposeTrigger, T::ApplyActions, T::CancelActions})) {
        // With 3 rules the indexes 0 to 2 pass. The negative case is tested first because the cast
        // to size_t would turn it into a huge number.
        if (TriggerIndex < 0 || static_cast<size_t>(TriggerIndex) >= ruleCount) {
            return "TriggerIndex >= TriggerList.Length";
        }
        // Disposing or cancelling the own rule is allowed, in line with the functions below, which
        // refuse the own rule just for subscribing and applying.
        if (is({T::SubscribeTrigger, T::ApplyActions}) && TriggerIndex == ruleIndex) {
            return "Cannot subscribe or apply to self";
        }
    }
    return std::nullopt;
}

// Binds each setting to the name it is known by. Runtime state such as Trigger, Index, the cancel
// list and the applying flag is left out, since it is built up anew while running.
void GPAction::Reflect(TypeBuilder<GPAction>& type) {
    type.Field("ActionType", &GPAction::ActionType)
        .Field("CancelOnDisposeTrigger", &GPAction::CancelOnDisposeTrigger)
        .Field("TargetType", &GPAction::TargetType)
        .Field("ExcludeSelf", &GPAction::ExcludeSelf)
        .Field("FilterTargetShipType", &GPAction::FilterTargetShipType)
        .Field("TargetShipTypeFilter", &GPAction::TargetShipTypeFilter)
        .Field("FilterTargetFleet", &GPAction::FilterTargetFleet)
        .Field("TargetFleetFilter", &GPAction::TargetFleetFilter)
        .Field("FilterTargetEnemy", &GPAction::FilterTargetEnemy)
        .Field("TargetEnemyFilter", &GPAction::TargetEnemyFilter)
        .Field("FilterTargetArmorType", &GPAction::FilterTargetArmorType)
        .Field("TargetArmorTypeFilter", &GPAction::TargetArmorTypeFilter)
        .Field("UnitAttr", &GPAction::UnitAttr)
        .Field("SkillEnum", &GPAction::SkillEnum)
        .Field("SkillAttr", &GPAction::SkillAttr)
        .Field("AttrValue", &GPAction::AttrValue)
        .Field("BaseValue", &GPAction::BaseValue)
        .Field("PercentageValue", &GPAction::PercentageValue)
        .Field("BaseOnInitialCooldown", &GPAction::BaseOnInitialCooldown)
        .Field("DamageBaseType", &GPAction::DamageBaseType)
        .Field("DamageFactor", &GPAction::DamageFactor)
        .Field("HasDuration", &GPAction::HasDuration)
        .Field("Duration", &GPAction::Duration)
        .Field("Refreshable", &GPAction::Refreshable)
        .Field("Stackable", &GPAction::Stackable)
        .Field("InitStack", &GPAction::InitStack)
        .Field("MaxStack", &GPAction::MaxStack)
        .Field("FilterShipType", &GPAction::FilterShipType)
        .Field("ShipTypeFilter", &GPAction::ShipTypeFilter)
        .Field("FilterFleet", &GPAction::FilterFleet)
        .Field("FleetFilter", &GPAction::FleetFilter)
        .Field("FilterEnemy", &GPAction::FilterEnemy)
        .Field("EnemyFilter", &GPAction::EnemyFilter)
        .Field("FilterArmorType", &GPAction::FilterArmorType)
        .Field("ArmorTypeFilter", &GPAction::ArmorTypeFilter)
        .Field("FilterDamageType", &GPAction::FilterDamageType)
        .Field("DamageTypeFilter", &GPAction::DamageTypeFilter)
        .Field("ModifyMaxHp", &GPAction::ModifyMaxHp)
        .Field("MaxHpModifier", &GPAction::MaxHpModifier)
        .Field("ModifyPower", &GPAction::ModifyPower)
        .Field("PowerModifier", &GPAction::PowerModifier)
        .Field("ModifySpeed", &GPAction::ModifySpeed)
        .Field("SpeedModifier", &GPAction::SpeedModifier)
        .Field("ModifyHitRate", &GPAction::ModifyHitRate)
        .Field("HitRateModifier", &GPAction::HitRateModifier)
        .Field("ModifyCritRate", &GPAction::ModifyCritRate)
        .Field("CritRateModifier", &GPAction::CritRateModifier)
        .Field("ModifyCritMultiplier", &GPAction::ModifyCritMultiplier)
        .Field("CritMultiplierModifier", &GPAction::CritMultiplierModifier)
        .Field("ModifyFloodingRate", &GPAction::ModifyFloodingRate)
        .Field("FloodingRateModifier", &GPAction::FloodingRateModifier)
        .Field("Value", &GPAction::Value)
        .Field("TriggerIndex", &GPAction::TriggerIndex);
}

namespace {

// With HasDuration off the result is empty, and whatever Duration holds is not read.
std::optional<FixedPoint> DurationOf(const GPAction& a) {
    return a.HasDuration ? std::optional<FixedPoint>(a.Duration.GetValue()) : std::nullopt;
}

// Serves both attack modifier effects, so each of them must offer the same constructor and the
// same setters. A setter is called only when its switch is on, which leaves the effect's own
// default in place otherwise.
template <typename E>
std::shared_ptr<Effect> ModifierEffect(GPAction& a, UnitLogic* t) {
    UnitLogic* owner = a.Owner();
    // Capturing by reference is fine here because ApplyEffectTo calls the factory before it
    // returns and does not store it.
    return a.ApplyEffectTo(t, [&] {
        // Refreshable counts only together with HasDuration, since without a duration there is
        // nothing to renew.
        auto effect = std::make_shared<E>(DurationOf(a), a.HasDuration && a.Refreshable, EffectGroup::None, owner);
        if (a.FilterShipType) {
            effect->SetShipTypeFlag(a.ShipTypeFilter);
        }
        if (a.FilterFleet) {
            effect->SetFleetTypeFlag(a.FleetFilter);
        }
        if (a.FilterEnemy) {
            effect->SetEnemyTypeFlag(a.EnemyFilter);
        }
        if (a.FilterArmorType) {
            effect->SetArmorTypeFlag(a.ArmorTypeFilter);
        }
        if (a.FilterDamageType) {
            effect->SetDamageTypeFlag(a.DamageTypeFilter);
        }
        if (a.ModifyPower) {
            effect->SetPowerModifier(a.PowerModifier.GetValue());
        }
        if (a.ModifyHitRate) {
            effect->SetHitRateModifier(a.HitRateModifier.GetValue());
        }
        if (a.ModifyCritRate) {
            effect->SetCritRateModifier(a.CritRateModifier.GetValue());
        }
        if (a.ModifyCritMultiplier) {
            effect->SetCritMultiplierModifier(a.CritMultiplierModifier.GetValue());
        }
        return effect;
    });
}

// Null means that there is no passive or that the index is out of range, and callers must test for
// it. The pointer leads into TriggerList itself, so it holds only while that vector is not
// resized.
GPTrigger* RuleAt(GPAction& a) {
    GeneralPassive* skill = a.Skill();
    if (!skill || a.TriggerIndex < 0 || static_cast<size_t>(a.TriggerIndex) >= skill->TriggerList.size()) {
        return nullptr;
    }
    return &skill->TriggerList[static_cast<size_t>(a.TriggerIndex)];
}

// Compares indexes, not addresses, so it depends on the rule's Index matching its place in
// TriggerList.
bool IsOwnRule(const GPAction& a) {
    return a.Trigger && a.TriggerIndex == a.Trigger->Index;
}

// All filters that are on must pass. A unit without a status fails any of them, yet passes when
// every filter is off.
bool PassesTargetFilters(const GPAction& a, const UnitLogic& unit) {
    const UnitStatus* status = unit.Status.get();
    if (a.FilterTargetShipType &&
        !(status && HoldsBits(a.TargetShipTypeFilter, ShipTypeClass::ToFlag(status->ShipType)))) {
        return false;
    }
    if (a.FilterTargetFleet && !(status && HoldsBits(a.TargetFleetFilter, FleetTypeClass::ToFlag(status->Fleet)))) {
        return false;
    }
    if (a.FilterTargetEnemy && !(status && HoldsBits(a.TargetEnemyFilter, EnemyTypeClass::ToFlag(status->EnemyType)))) {
        return false;
    }
    if (a.FilterTargetArmorType &&
        !(status && HoldsBits(a.TargetArmorTypeFilter, ArmorTypeClass::ToFlag(status->ArmorType)))) {
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<Effect> ActionTypeClass::UnitAttrEffect(GPAction& a, const GPParam&, UnitLogic* t) {
    UnitLogic* owner = a.Owner();
    return a.ApplyEffectTo(t, [&] {
        // Without Stackable the effect gets a limit of 1, a stack of 1 and no stacking on update,
        // so applying it again cannot raise the amount.
        return std::make_shared<AttributeEffect>(a.UnitAttr, a.AttrValue.GetValue(), a.Stackable ? a.MaxStack : 1,
                                                 a.Stackable ? a.InitStack : 1, a.Stackable, DurationOf(a),
                                                 a.HasDuration && a.Refreshable, EffectGroup::None, owner);
    });
}

std::shared_ptr<Effect> ActionTypeClass::SkillAttrEffect(GPAction& a, const GPParam&, UnitLogic* t) {
    UnitLogic* owner = a.Owner();
    return a.ApplyEffectTo(t, [&] {
        // The value is read when the effect is built, so each application uses what the selector
        // gives at that moment.
        return std::make_shared<SkillAttributeEffect>(a.SkillEnum, a.SkillAttr, a.AttrValue.GetValue(),
                                                      a.Stackable ? a.MaxStack : 1, a.Stackable ? a.InitStack : 1,
                                                      a.Stackable, DurationOf(a), a.HasDuration && a.Refreshable,
                                                      EffectGroup::None, owner);
    });
}

std::shared_ptr<Effect> ActionTypeClass::CauseAttackModifierEffect(GPAction& a, const GPParam&, UnitLogic* t) {
    // The namespace has to be written out, because inside this class the bare name means the
    // member function and not the effect type.
    return ModifierEffect<zorvan::CauseAttackModifierEffect>(a, t);
}

std::shared_ptr<Effect> ActionTypeClass::TakeAttackModifierEffect(GPAction& a, const GPParam&, UnitLogic* t) {
    return ModifierEffect<zorvan::TakeAttackModifierEffect>(a, t);
}

// Spreads one total, base damage times factor, evenly over the duration. With a base of 1000, a
// factor of 0.3, a duration of 10 and a tick interval of 0.5, each tick deals 15, and 20 ticks add
// up to 300.
std::shared_ptr<Effect> ActionTypeClass::BurningEffect(GPAction& a, const GPParam& p, UnitLogic* t) {
    FixedPoint base = DamageBaseTypeClass::GetDamage(a.DamageBaseType, p.DamageInfo.get());
    FixedPoint duration = a.Duration.GetValue();
    // A duration of 0 (kept out of the assets by the authoring check) burns for nothing rather than dividing by 0.
    FixedPoint tick = duration > FixedPoint::Zero
                          ? base * a.DamageFactor.GetValue() * Define::BurningTickInterval / duration
                          : FixedPoint::Zero;
    // The owner of the passive is passed as the source of the burn, even if the base damage came
    // from another unit.
    UnitLogic* owner = a.Owner();
    return a.ApplyEffectTo(t, [&] { return std::make_shared<Burning>(tick, duration, owner); });
}

std::shared_ptr<Effect> ActionTypeClass::BoostAttackCooldown(GPAction& a, const GPParam&, UnitLogic* t) {
    WeaponLogic* weapon = t ? t->DefaultWeapon : nullptr;
    if (weapon) {
        // The reduction is a share of the full cooldown, not of the time left. With 4 left, a
        // final cooldown of 10 and 0.25, the result is 1.5.
        FixedPoint left = weapon->CurrentCooldown() - a.PercentageValue.GetValue() * weapon->FinalCooldown.Value();
        // A boost larger than the time left ends at zero: 4 left minus half of 10 would be -1.
        weapon->SetCooldown(FixedPoint::Max(left, FixedPoint::Zero), true);
    }
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::BoostSkillCooldown(GPAction& a, const GPParam&, UnitLogic* t) {
    // A missing skill and one that is not an ActiveSkill both give null here, and the action then
    // does nothing.
    auto* skill = t ? dynamic_cast<ActiveSkill*>(SkillEnumClass::GetSkill(*t, a.SkillEnum)) : nullptr;
    if (skill) {
        // The switch picks what the share is taken from. With an initial cooldown of 20 and a
        // final one of 15, a share of 0.1 takes off 2 or 1.5.
        FixedPoint base = a.BaseOnInitialCooldown ? skill->InitialCooldown : skill->FinalCooldown();
        skill->SetCooldown(skill->CurrentCooldown(true) - a.PercentageValue.GetValue() * base, true);
    }
    return nullptr;
}

// Changes the attack in the parameter directly, so whoever shares that object sees the new
// numbers. No effect is returned, so Cancel cannot take the change back.
std::shared_ptr<Effect> ActionTypeClass::ModifyAttackInfo(GPAction& a, const GPParam& p, UnitLogic*) {
    AttackInfo* attack = p.AttackInfo.get();
    if (!attack) {
        return nullptr;
    }
    if (a.ModifyPower) {
        // Power is scaled from its current value, so two actions of 0.2 turn 100 into 120 and then
        // 144.
        attack->Power = attack->Power * (FixedPoint::One + a.PowerModifier.GetValue());
    }
    if (a.ModifyHitRate) {
        // The rates and the crit multiplier are added to, not scaled: 0.1 on a hit rate of 0.8
        // asks for 0.9. The hit rate goes through RollHit instead of being assigned like the crit
        // fields.
        attack->RollHit(attack->HitRate + a.HitRateModifier.GetValue());
    }
    if (a.ModifyCritRate) {
        attack->CritRate += a.CritRateModifier.GetValue();
    }
    if (a.ModifyCritMultiplier) {
        attack->CritMultiplier += a.CritMultiplierModifier.GetValue();
    }
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::ModifyTorpedo(GPAction& a, const GPParam& p, UnitLogic*) {
    TorpedoLogic* torpedo = p.Torpedo.get();
    if (!torpedo) {
        return nullptr;
    }
    if (a.ModifyPower) {
        // Starts from the power the torpedo has now, so several rules acting on the same torpedo
        // multiply with each other.
        torpedo->SetPower(torpedo->Procedure->Power() * (FixedPoint::One + a.PowerModifier.GetValue()));
    }
    if (a.ModifySpeed) {
        torpedo->SetSpeed(torpedo->Speed * (FixedPoint::One + a.SpeedModifier.GetValue()));
    }
    if (a.ModifyFloodingRate) {
        // The modifier is handed over as it is, without reading or scaling a current flooding
        // rate.
        torpedo->SetFloodRateDelta(a.FloodingRateModifier.GetValue());
    }
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::ModifyAircraft(GPAction& a, const GPParam& p, UnitLogic*) {
    AircraftLogic* group = p.Aircraft;
    if (!group) {
        return nullptr;
    }
    if (a.ModifyMaxHp) {
        // A modifier of 0.5 turns 200 into 300. As with torpedoes, the current value is the base,
        // so repeated actions compound.
        group->SetMaxHp(group->MaxHp * (FixedPoint::One + a.MaxHpModifier.GetValue()));
    }
    if (a.ModifySpeed) {
        group->SetSpeed(group->Speed * (FixedPoint::One + a.SpeedModifier.GetValue()));
    }
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::HealHp(GPAction& a, const GPParam& p, UnitLogic* t) {
    auto heal = std::make_shared<HealInfo>();
    heal->Source = a.Owner();
    heal->Target = t;
    // A share of the chosen base value: 0.1 of a base of 2000 heals 200. Owner, target and
    // parameter are all passed on, since the base may come from any of them.
    heal->Value = a.BaseValue.GetValue(a.Owner(), t, p) * a.PercentageValue.GetValue();
    heal->Apply();
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::SetHp(GPAction& a, const GPParam& p, UnitLogic* t) {
    // Unlike HealHp, this reads the target's current HP itself, so the target and its status must
    // exist first.
    if (!t || !t->Status) {
        return nullptr;
    }
    auto heal = std::make_shared<HealInfo>();
    heal->Source = a.Owner();
    heal->Target = t;
    // Setting HP is expressed as healing by the difference. If 300 is wanted and the unit has 500,
    // the heal value is -200.
    heal->Value = a.BaseValue.GetValue(a.Owner(), t, p) * a.PercentageValue.GetValue() - t->Status->Hp.Value();
    heal->Apply();
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::ModifySurpriseAttackDuration(GPAction& a, const GPParam&, UnitLogic*) {
    if (GameManagerInstance* manager = GameManager::Instance()) {
        // Adds to a value shared by the whole battle, so the actions of several units sum up. No
        // effect is returned, and cancelling the action leaves the sum as it is.
        manager->SurpriseAttackDuration += a.Value.GetValue();
    }
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::SubscribeTrigger(GPAction& a, const GPParam&, UnitLogic*) {
    // The own rule is refused here as well as in CheckError, so a setting that went unchecked
    // still cannot subscribe itself.
    if (GPTrigger* rule = RuleAt(a); rule && !IsOwnRule(a)) {
        rule->SubscribeTrigger();
    }
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::DisposeTrigger(GPAction& a, const GPParam&, UnitLogic*) {
    // The own rule is allowed, which lets a rule switch itself off after it has fired. If
    // CancelOnDisposeTrigger is set on an action, its effects go too when the rule calls
    // OnDisposeTrigger.
    if (GPTrigger* rule = RuleAt(a)) {
        rule->DisposeTrigger();
    }
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::ApplyActions(GPAction& a, const GPParam&, UnitLogic*) {
    if (GPTrigger* rule = RuleAt(a); rule && !IsOwnRule(a)) {
        // The parameter of the current trigger is not handed on, so the other rule's actions
        // cannot count on its attack, damage or target.
        rule->ApplyActions(nullptr);
    }
    return nullptr;
}

std::shared_ptr<Effect> ActionTypeClass::CancelActions(GPAction& a, const GPParam&, UnitLogic*) {
    // A rule may cancel itself. An action that is being applied at that moment keeps its effects,
    // because Apply has set its handles aside.
    if (GPTrigger* rule = RuleAt(a)) {
        rule->CancelActions();
    }
    return nullptr;
}

// Neither the filters nor ExcludeSelf apply here; a missing owner gives an empty list.
std::vector<UnitLogic*> ActionTargetTypeClass::Self(const GPAction& a, const GPParam&) {
    UnitLogic* owner = a.Owner();
    return owner ? std::vector<UnitLogic*>{owner} : std::vector<UnitLogic*>{};
}

std::vector<UnitLogic*> ActionTargetTypeClass::Target(const GPAction& a, const GPParam& p) {
    UnitLogic* unit = p.Target;
    // The order matters: the filters dereference the unit, so a null or dead one has to be turned
    // down first.
    if (!IsAlive(unit) || !PassesTargetFilters(a, *unit)) {
        return {};
    }
    return {unit};
}

std::vector<UnitLogic*> ActionTargetTypeClass::AllThisSide(const GPAction& a, const GPParam&) {
    UnitLogic* owner = a.Owner();
    std::vector<UnitLogic*> units;
    if (!owner || !GameManager::Instance()) {
        return units;
    }
    for (const auto& [id, unit] : GameManager::UnitsBySide(owner->Side())) {
        // ExcludeSelf compares unit ids, and the owner is left out even when it passes the
        // filters.
        if (!PassesTargetFilters(a, *unit) || (a.ExcludeSelf && unit->UnitId == owner->UnitId)) {
            continue;
        }
        units.push_back(unit);
    }
    return units;
}

std::vector<UnitLogic*> ActionTargetTypeClass::LowestHpRatioThisSide(const GPAction& a, const GPParam& p) {
    UnitLogic* best = nullptr;
    for (UnitLogic* unit : AllThisSide(a, p)) {
        // The comparison is strict, so the first of equals wins: ratios of 0.5, 0.3 and 0.3 select
        // the second unit. Filters and ExcludeSelf have already been applied by AllThisSide.
        if (!best || (best->Status && unit->Status && best->Status->HpRatio() > unit->Status->HpRatio())) {
            best = unit;
        }
    }
    return best ? std::vector<UnitLogic*>{best} : std::vector<UnitLogic*>{};
}

std::vector<UnitLogic*> ActionTargetTypeClass::AroundSelf(const GPAction& a, const GPParam& p) {
    UnitLogic* owner = a.Owner();
    std::vector<UnitLogic*> units;
    for (UnitLogic* unit : AllThisSide(a, p)) {
        // The owner is not tested for null because AllThisSide returns nothing without one, and
        // the loop body is then not reached. The owner itself is at distance 0 and is included
        // unless ExcludeSelf is set.
        if (XZNotGreaterThan(FixedVector::Abs(unit->Pos() - owner->Pos()), ActionTargetTypeClass::AroundRadius)) {
            units.push_back(unit);
        }
    }
    return units;
}

// A new action type needs a case here as well as its function. There is no default, so a value
// without a case falls through to the throw, which surfaces in OnInit before the action can be
// applied.
GPAction::Func ActionTypeClass::ToFunc(ActionType type) {
    switch (type) {
    case ActionType::UnitAttrEffect:
        return &UnitAttrEffect;
    case ActionType::SkillAttrEffect:
        return &SkillAttrEffect;
    case ActionType::BoostAttackCooldown:
        return &BoostAttackCooldown;
    case ActionType::BoostSkillCooldown:
        return &BoostSkillCooldown;
    case ActionType::ModifyAttackInfo:
        return &ModifyAttackInfo;
    case ActionType::ModifyTorpedo:
        return &ModifyTorpedo;
    case ActionType::ModifyAircraft:
        return &ModifyAircraft;
    case ActionType::CauseAttackModifierEffect:
        return &CauseAttackModifierEffect;
    case ActionType::TakeAttackModifierEffect:
        return &TakeAttackModifierEffect;
    case ActionType::BurningEffect:
        return &BurningEffect;
    case ActionType::HealHp:
        return &HealHp;
    case ActionType::SetHp:
        return &SetHp;
    case ActionType::ModifySurpriseAttackDuration:
        return &ModifySurpriseAttackDuration;
    case ActionType::SubscribeTrigger:
        return &SubscribeTrigger;
    case ActionType::DisposeTrigger:
        return &DisposeTrigger;
    case ActionType::ApplyActions:
        return &ApplyActions;
    case ActionType::CancelActions:
        return &CancelActions;
    }
    throw NotSupportedError(Util::Dump("ActionType", type));
}

// True for the types whose functions return an effect. The list must stay in step with them,
// because Apply can keep a handle for nothing else.
bool ActionTypeClass::IsCancelable(ActionType type) {
    switch (type) {
    case ActionType::UnitAttrEffect:
    case ActionType::SkillAttrEffect:
    case ActionType::CauseAttackModifierEffect:
    case ActionType::TakeAttackModifierEffect:
    case ActionType::BurningEffect:
        return true;
    default:
        return false;
    }
}

// Looked up on each application, unlike the action function, so a changed TargetType counts from
// the next Apply on.
ActionTargetTypeClass::Func ActionTargetTypeClass::ToFunc(ActionTargetType type) {
    switch (type) {
    case ActionTargetType::Self:
        return &Self;
    case ActionTargetType::Target:
        return &Target;
    case ActionTargetType::AllThisSide:
        return &AllThisSide;
    case ActionTargetType::LowestHpRatioThisSide:
        return &LowestHpRatioThisSide;
    case ActionTargetType::AroundSelf:
        return &AroundSelf;
    }
    throw NotSupportedError(Util::Dump("ActionTargetType", type));
}

// True for the types that choose from the units of the owner's side. LowestHpRatioThisSide belongs
// here although it returns one unit at most, because it too searches that list.
bool ActionTargetTypeClass::IsEnumerable(ActionTargetType type) {
    return type == ActionTargetType::AllThisSide || type == ActionTargetType::LowestHpRatioThisSide ||
           type == ActionTargetType::AroundSelf;
}

// Without damage info both kinds give zero, so a burn built on it deals nothing.
FixedPoint DamageBaseTypeClass::GetDamage(DamageBaseType type, const DamageInfo* damage) {
    switch (type) {
    case DamageBaseType::OriginalDamage:
        return damage ? FixedPoint(damage->Damage) : FixedPoint::Zero;
    case DamageBaseType::SourceGunPower: {
        UnitLogic* source = damage ? damage->Source() : nullptr;
        // Reads the attacker's final gun power at the time of the call, not the damage dealt. An
        // attacker that is missing or has no status counts as zero.
        return source && source->Status ? source->Status->GunPower->Final() : FixedPoint::Zero;
    }
    }
    throw NotSupportedError(Util::Dump("DamageBaseType", type));
}

} // namespace zorvan
