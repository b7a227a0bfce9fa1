/*
 * Turns battle events into runs of a rule's actions. ToFunc picks the subscribe function for a
 * trigger type; that function takes a stream from the rule's owner, from GameManager or from a
 * timer, and BindTo chains the filters, turns events into GPParam records and ends in
 * ApplyActions. The chained stages hold the rule by plain pointer, so the rule must stay in place
 * and outlive its subscription. Supply has to agree with the record fields that the subscribe
 * functions fill, since it is a separate table. UpdateParamTypeClass works apart from the streams
 * and measures battle values on request.
 */
#include "battle/passive/TriggerTypeClass.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/passive/GPCondition.h"
#include "battle/passive/GPTrigger.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/GameManager.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"
#include "core/Log.h"
#include "data/model/ShipTypeClass.h"

namespace zorvan {

namespace {

GPParamPtr Empty() {
    return GPParam::Default();
}

// Picks the stream by pointer to member, so one helper serves events of different kinds. A rule
// without an owner gets an absent stream, which BindTo passes through Safely before it chains
// anything on it.
template <typename E>
Observable<E> OwnerStream(GPTrigger& rule, Subject<E> UnitLogic::*stream) {
    UnitLogic* owner = rule.Owner();
    return owner ? (owner->*stream).AsObservable() : Observable<E>();
}

} // namespace

// The rule's filters in their fixed order: the cooldown on the raw event, the event record, the conditions, the
// chance last.
template <typename E>
Observable<E> TriggerTypeClass::UseInternalCooldown(const Observable<E>& source, GPTrigger& rule) {
    GPTrigger* self = &rule;
    // The setting and the type are read once, at subscription; turning the cooldown on later has
    // no effect on a stream already bound. Instant rules skip this stage even with the setting on.
    if (!rule.HasInternalCooldown || rule.TriggerType == TriggerType::Instant) {
        return source;
    }
    // The check sees raw events, including those that the conditions or the chance go on to
    // reject.
    return source.Where([self](const E&) { return self->CheckInternalCooldown(); });
}

Observable<GPParamPtr> TriggerTypeClass::PassCondition(const Observable<GPParamPtr>& source, GPTrigger& rule) {
    GPTrigger* self = &rule;
    // An empty list is settled here for the whole subscription: conditions added afterwards to a
    // rule bound without any are not consulted.
    if (rule.ConditionList.empty()) {
        return source;
    }
    return source.Where([self](const GPParamPtr& param) { return self->PassCondition(*param); });
}

Observable<GPParamPtr> TriggerTypeClass::UseProbability(const Observable<GPParamPtr>& source, GPTrigger& rule) {
    GPTrigger* self = &rule;
    // The roll stays behind the conditions, so a rejected event never reaches RollProbability.
    // Moving this stage forward would change how many rolls a battle makes.
    if (!rule.ProbabilityTrigger || rule.TriggerType == TriggerType::Instant) {
        return source;
    }
    return source.Where([self](const GPParamPtr&) { return self->RollProbability(); });
}

// The selector runs after the cooldown stage, so no record is built for an event that the cooldown
// drops. The later stages all work on GPParamPtr, whatever kind of event came in.
template <typename E, typename F>
Disposable TriggerTypeClass::BindTo(const Observable<E>& source, GPTrigger& rule, F paramSelector) {
    GPTrigger* self = &rule;
    Observable<GPParamPtr> params = UseInternalCooldown(Safely(source), rule).Select(paramSelector);
    return UseProbability(PassCondition(params, rule), rule).Subscribe([self](const GPParamPtr& param) {
        self->ApplyActions(param);
    });
}

// The extra argument selects the template overload, so this call does not recurse; the identity
// selector leaves the record as it came.
Disposable TriggerTypeClass::BindTo(const Observable<GPParamPtr>& source, GPTrigger& rule) {
    return BindTo(source, rule, [](const GPParamPtr& param) { return param; });
}

Disposable TriggerTypeClass::Instant(GPTrigger& rule) {
    // Emits the shared default record and completes inside its own subscribe function, so the
    // actions run while the rule is being bound.
    Observable<GPParamPtr> once([](const SubscriberPtr<GPParamPtr>& down) {
        down->OnNext(GPParam::Default());
        down->OnCompleted();
    });
    // By now the source has completed, so there is nothing left to cancel, and the caller gets an
    // empty handle.
    BindTo(once, rule);
    return {};
}

Disposable TriggerTypeClass::TimeInterval(GPTrigger& rule) {
    // The tick number is dropped: the conditions and actions see the default record, with no
    // target taken from the event.
    return BindTo(LsObservable::Interval(rule.TimeInterval), rule, [](int32_t) { return Empty(); });
}

Disposable TriggerTypeClass::CauseAttack(GPTrigger& rule) {
    return BindTo(OwnerStream(rule, &UnitLogic::CauseAttackSubject), rule, [](const AttackInfoPtr& attack) {
        auto param = std::make_shared<GPParam>();
        param->Target = attack->Target;
        param->AttackInfo = attack;
        return GPParamPtr(param);
    });
}

Disposable TriggerTypeClass::TakeAttack(GPTrigger& rule) {
    return BindTo(OwnerStream(rule, &UnitLogic::TakeAttackSubject), rule, [](const AttackInfoPtr& attack) {
        auto param = std::make_shared<GPParam>();
        // Target is the other party of the event, seen from the owner. Here that is the attacker,
        // while CauseAttack stores the unit being attacked.
        param->Target = attack->Source;
        param->AttackInfo = attack;
        return GPParamPtr(param);
    });
}

Disposable TriggerTypeClass::CauseDamage(GPTrigger& rule) {
    return BindTo(OwnerStream(rule, &UnitLogic::CauseDamageSubject), rule, [](const DamageInfoPtr& damage) {
        auto param = std::make_shared<GPParam>();
        param->Target = damage->Target();
        param->DamageInfo = damage;
        return GPParamPtr(param);
    });
}

Disposable TriggerTypeClass::TakeDamage(GPTrigger& rule) {
    return BindTo(OwnerStream(rule, &UnitLogic::TakeDamageSubject), rule, [](const DamageInfoPtr& damage) {
        auto param = std::make_shared<GPParam>();
        // As with attacks, the owner is on the receiving end, so Target names the unit that dealt
        // the damage.
        param->Target = damage->Source();
        param->DamageInfo = damage;
        return GPParamPtr(param);
    });
}

Disposable TriggerTypeClass::CastSkill(GPTrigger& rule) {
    // The cast skill is not passed on, which is why Supply lists nothing for this type.
    return BindTo(OwnerStream(rule, &UnitLogic::CastSubject), rule, [](ActiveSkill*) { return Empty(); });
}

Disposable TriggerTypeClass::UnitDie(GPTrigger& rule) {
    // The stream comes from GameManager and not from the owner, so this function does not limit
    // the rule to the owner's own hits. Target is the unit that was hit.
    return BindTo(GameManager::ObserveLastHit(), rule, [](const DamageInfoPtr& damage) {
        auto param = std::make_shared<GPParam>();
        param->Target = damage->Target();
        param->DamageInfo = damage;
        return GPParamPtr(param);
    });
}

Disposable TriggerTypeClass::AircraftDie(GPTrigger& rule) {
    Observable<AircraftLogic*> source = GameManager::ObserveAircraftDie();
    // The range filter sits in front of BindTo, so aircraft lost out of range never reach the
    // cooldown check.
    if (rule.InAntiAirRange) {
        GPTrigger* self = &rule;
        source = source.Where([self](AircraftLogic* group) {
            // The owner is looked up anew for each event; with no owner or no group the event is
            // dropped.
            UnitLogic* owner = self->Owner();
            return owner && group && owner->IsInAARange(*group);
        });
    }
    return BindTo(source, rule, [](AircraftLogic* group) {
        auto param = std::make_shared<GPParam>();
        // Without the range filter a null group can get this far, and the record then carries
        // neither a target nor aircraft.
        param->Target = group ? group->Ship : nullptr;
        param->Aircraft = group;
        return GPParamPtr(param);
    });
}

Disposable TriggerTypeClass::LaunchTorpedo(GPTrigger& rule) {
    return BindTo(OwnerStream(rule, &UnitLogic::TorpedoSubject), rule,
                  [](const std::shared_ptr<TorpedoLogic>& torpedo) {
                      auto param = std::make_shared<GPParam>();
                      param->Torpedo = torpedo;
                      return GPParamPtr(param);
                  });
}

Disposable TriggerTypeClass::LaunchAircraft(GPTrigger& rule) {
    return BindTo(OwnerStream(rule, &UnitLogic::AircraftSubject), rule,
                  [](const std::shared_ptr<AircraftLogic>& group) {
                      auto param = std::make_shared<GPParam>();
                      // The record takes a plain pointer and does not keep the group alive, so it
                      // must not be kept for use after the group is gone.
                      param->Aircraft = group.get();
                      return GPParamPtr(param);
                  });
}

Disposable TriggerTypeClass::EnemySpawn(GPTrigger& rule) {
    Observable<UnitLogic*> enemies =
        GameManager::ObserveRegisterUnit().Where([](UnitLogic* unit) { return unit->Side() == UnitSide::Enemy; });
    return BindTo(enemies, rule, [](UnitLogic* unit) {
        auto param = std::make_shared<GPParam>();
        param->Target = unit;
        return GPParamPtr(param);
    });
}

// A new trigger type needs a case here, or binding its rule throws. If its record carries fields
// it also needs a case in Supply, where a missing one quietly falls through to None.
TriggerTypeClass::Func TriggerTypeClass::ToFunc(TriggerType type) {
    switch (type) {
    case TriggerType::Instant:
        return &Instant;
    case TriggerType::TimeInterval:
        return &TimeInterval;
    case TriggerType::CauseAttack:
        return &CauseAttack;
    case TriggerType::TakeAttack:
        return &TakeAttack;
    case TriggerType::CauseDamage:
        return &CauseDamage;
    case TriggerType::TakeDamage:
        return &TakeDamage;
    case TriggerType::CastSkill:
        return &CastSkill;
    case TriggerType::UnitDie:
        return &UnitDie;
    case TriggerType::AircraftDie:
        return &AircraftDie;
    case TriggerType::LaunchTorpedo:
        return &LaunchTorpedo;
    case TriggerType::LaunchAircraft:
        return &LaunchAircraft;
    case TriggerType::EnemySpawn:
        return &EnemySpawn;
    }
    throw NotSupportedError(Util::Dump("TriggerType", type));
}

// The flags mirror the fields set above: TakeDamage fills Target and DamageInfo, so it supplies
// just those two. Types that pass the default record end in the default case.
Requirement TriggerTypeClass::Supply(TriggerType type) {
    using R = Requirement;
    switch (type) {
    case TriggerType::CauseAttack:
    case TriggerType::TakeAttack:
        return R::Target | R::AttackInfo;
    case TriggerType::CauseDamage:
    case TriggerType::TakeDamage:
    case TriggerType::UnitDie:
        return R::Target | R::DamageInfo;
    case TriggerType::AircraftDie:
        return R::Target | R::Aircraft;
    case TriggerType::LaunchTorpedo:
        return R::Torpedo;
    case TriggerType::LaunchAircraft:
        return R::Aircraft;
    case TriggerType::EnemySpawn:
        return R::Target;
    default:
        return R::None;
    }
}

std::optional<FixedPoint> UpdateParamTypeClass::GetValue(UpdateParamType type, const GPCondition& condition,
                                                         const GPParam&, UnitLogic* target) {
    switch (type) {
    case UpdateParamType::PlayerBaseHpRatio:
        // Both numbers become FixedPoint before the division, so 450 of 900 gives one half and not
        // a truncated quotient.
        return FixedPoint(GameManager::PlayerBaseHp()) / FixedPoint(GameManager::PlayerBaseMaxHp());
    case UpdateParamType::PlayerShipAliveCount: {
        UnitLogic* owner = condition.Owner();
        int count = 0;
        for (const auto& [id, unit] : GameManager::PlayerUnits()) {
            const UnitStatus* status = unit->Status.get();
            // A filter set to None lets all units through, and the filters that are set must all
            // match. With a destroyer filter and ExcludeSelf, three destroyers including the owner
            // count as 2. A unit without a status fails the ship type, fleet and armor filters
            // once they are set, but still counts when they are None.
            if (condition.PositionFilter != PositionFilter::None &&
                !PositionParamClass::Contains(condition.PositionFilter, *unit)) {
                continue;
            }
            if (condition.ShipTypeFilter != ShipTypeFlag::None &&
                !(status && HoldsBits(condition.ShipTypeFilter, ShipTypeClass::ToFlag(status->ShipType)))) {
                continue;
            }
            if (condition.FleetFilter != FleetTypeFlag::None &&
                !(status && HoldsBits(condition.FleetFilter, FleetTypeClass::ToFlag(status->Fleet)))) {
                continue;
            }
            if (condition.ArmorTypeFilter != ArmorTypeFlag::None &&
                !(status && HoldsBits(condition.ArmorTypeFilter, ArmorTypeClass::ToFlag(status->ArmorType)))) {
                continue;
            }
            // Identity is compared by UnitId and not by address; without an owner nobody is
            // excluded.
            if (condition.ExcludeSelf && owner && unit->UnitId == owner->UnitId) {
                continue;
            }
            ++count;
        }
        return FixedPoint(count);
    }
    case UpdateParamType::TargetHpRatio:
        if (!target || !target->Status) {
            return std::nullopt;
        }
        return target->Status->HpRatio();
    default:
        Log::Error("{}", Util::Dump("UpdateParamType", type));
        return std::nullopt;
    }
}

// GetValue does not clamp its result to these ranges, so they describe the expected values and do
// not enforce them.
std::optional<std::pair<FixedPoint, FixedPoint>> UpdateParamTypeClass::GetBound(UpdateParamType type) {
    switch (type) {
    case UpdateParamType::PlayerBaseHpRatio:
    case UpdateParamType::TargetHpRatio:
        return std::make_pair(FixedPoint::Zero, FixedPoint::One);
    case UpdateParamType::PlayerShipAliveCount:
        return std::make_pair(FixedPoint::Zero, FixedPoint(5));
    default:
        return std::nullopt;
    }
}

} // namespace zorvan
