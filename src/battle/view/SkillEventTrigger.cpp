/*
 * Turns a skill's battle events into one stream of SkillEventData for the views. Observe asks
 * Source for the stream that Type names, then delays it if asked to. Inside Source an absent
 * stream stays absent, so that Observe can tell it apart and hand out one that never emits.
 * Streams that yield shells or torpedoes are opened further, into the hits and ends of each one.
 * Every event gets a fresh record, so listeners do not share state through it.
 */
#include "battle/view/SkillEventTrigger.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/passive/GPParam.h"
#include "battle/passive/GeneralPassive.h"
#include "battle/skills/SkillEvents.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

namespace {

/// A stream that never emits, for a source that is absent inside a stream that is not.
template <typename T>
Observable<T> OrNever(Observable<T> source) {
    // The substitute ignores its subscriber: it sends no value, no error and no end. Inner streams
    // need this, since an absent one cannot be chained with Select.
    return source ? source : Observable<T>([](const SubscriberPtr<T>&) {});
}

/// Each value of a present stream mapped to a record; absent for an absent stream.
template <typename T, typename F>
Observable<SkillEventData> Map(const Observable<T>& source, F map) {
    // Testing the source here spares each case in Source the check and keeps absence visible to
    // Observe.
    return source ? source.Select(std::move(map)) : Observable<SkillEventData>();
}

// Like Map, but `map` returns a stream for each value and their events are merged into one.
// Absence of the outer stream is kept; `map` itself must return a present stream.
template <typename T, typename F>
Observable<SkillEventData> FlatMap(const Observable<T>& source, F map) {
    return source ? source.SelectMany(std::move(map)) : Observable<SkillEventData>();
}

/// Each value `delay` of battle time later, in the simulate phase. The views' own timers: they keep the battle's
/// schedule but stay out of the compared battle state, which views must never change.
Observable<SkillEventData> ViewDelay(Observable<SkillEventData> source, FixedPoint delay) {
    return Observable<SkillEventData>([source, delay](const SubscriberPtr<SkillEventData>& down) {
        // One flag for each subscriber. The timers' own handles are not kept, so this flag is what
        // silences those still running after the subscriber has gone.
        auto alive = std::make_shared<bool>(true);
        // Values and the end wait, while an error goes down at once and can overtake values still
        // on their timers. With a delay of 0.5, a value at 2.0 arrives at 2.5 and an end at 2.1
        // arrives at 2.6.
        Disposable watch = source.Subscribe(
            [down, delay, alive](const SkillEventData& value) {
                LsObservable::LocalTimer(delay, FixedPoint::Zero).Subscribe([down, value, alive](int32_t) {
                    if (*alive) {
                        down->OnNext(value);
                    }
                });
            },
            [down](std::exception_ptr error) { down->OnError(error); },
            // The end comes after what is still on its way: as late as the last value.
            [down, delay, alive] {
                LsObservable::LocalTimer(delay, FixedPoint::Zero).Subscribe([down, alive](int32_t) {
                    if (*alive) {
                        down->OnCompleted();
                    }
                });
            });
        // Both halves are needed: the flag mutes timers already started, and disposing the watch
        // keeps new ones from starting.
        down->Add(Disposable([alive, watch]() mutable {
            *alive = false;
            watch.Dispose();
        }));
    });
}

SkillEventData Record(SkillLogic* skill) {
    SkillEventData data;
    data.Skill = skill;
    return data;
}

/// The collider shells among a shot stream.
Observable<BulletInfoPtr> Colliders(SkillLogic* skill) {
    // Null shells are filtered out too, which is why the collider cases can dereference `shell`
    // without a test.
    Observable<BulletInfoPtr> shells = TryObserveBulletInfo(skill);
    if (!shells) {
        return {};
    }
    return shells.Where([](const BulletInfoPtr& shell) { return shell && shell->IsCollider(); });
}

/// The record of one hit of a collider shell.
SkillEventData ColliderHit(SkillLogic* skill, const BulletInfoPtr& shell, const DamageInfoPtr& damage) {
    SkillEventData data = Record(skill);
    // The shell goes first, so its target, position and attack win; the damage record's attack is
    // used only if the shell brought none.
    data.SetBulletInfo(shell, true).SetDamageInfo(damage, true);
    return data;
}

} // namespace

// Subscribers can rely on getting a present stream, even for a null skill or a type the skill does
// not offer.
Observable<SkillEventData> SkillEventTrigger::Observe(SkillLogic* skill) const {
    Observable<SkillEventData> source = Source(skill);
    if (!source) {
        return OrNever(source);
    }
    // The two parts add up: a Delay of 0.2 and an owner's delay of 0.3 make 0.5. A sum of zero or
    // less starts no timer.
    FixedPoint delay = Delay + GetDelay(skill ? skill->Owner : nullptr, AdditionalDelay);
    // Without a delay the view reacts inside the emitting call.
    return delay > FixedPoint::Zero ? ViewDelay(source, delay) : source;
}

// Picks the stream by Type and maps its values to records. An empty result means the skill has no
// such stream. The lambdas capture the skill as a raw pointer, so it must outlive the
// subscriptions.
Observable<SkillEventData> SkillEventTrigger::Source(SkillLogic* skill) const {
    using T = SkillEventTriggerType;
    if (!skill) {
        return {};
    }
    switch (Type) {
    case T::ActiveSkillAfterCutIn:
        return Map(TryObserveActiveSkillAfterCutIn(skill), [skill](ActiveSkill*) { return Record(skill); });
    case T::ActiveSkillCast:
        // The result can be of several kinds; SetParam sorts it into the matching field.
        return Map(TryObserveActiveSkillCast(skill), [skill](const SkillEventValue& result) {
            SkillEventData data = Record(skill);
            data.SetParam(result);
            return data;
        });
    case T::ActiveSkillRelease:
        return Map(TryObserveActiveSkillRelease(skill), [skill](const SkillEventValue& param) {
            SkillEventData data = Record(skill);
            data.SetParam(param);
            return data;
        });
    case T::GeneralPassiveTrigger: {
        // Only a GeneralPassive has rule streams; for any other skill the cast gives null and the
        // stream is absent.
        auto* passive = dynamic_cast<GeneralPassive*>(skill);
        if (!passive) {
            return {};
        }
        // Copied to a local so that the lambda does not hold `this`: the stream may outlive the
        // trigger, and a later change of Index does not reach it.
        int index = Index;
        return passive->ObserveTrigger().Where([index](int trigger) { return trigger == index; }).Select([skill](int) {
            return Record(skill);
        });
    }
    case T::GeneralPassiveApply: {
        auto* passive = dynamic_cast<GeneralPassive*>(skill);
        if (!passive) {
            return {};
        }
        int index = Index;
        // Both numbers must match: with Index 1 and ActionIndex 0, only the first action of the
        // second rule passes.
        int action = ActionIndex;
        return passive->ObserveApply()
            .Where([index, action](const GPApply& apply) { return apply.Trigger == index && apply.Action == action; })
            .Select([skill](const GPApply& apply) {
                SkillEventData data = Record(skill);
                // The unit the action was applied to goes in before the attack, so the attack's
                // own target does not replace it. If the application names no unit, the attack's
                // target fills the gap.
                data.SetTarget(apply.Target, true);
                const GPParam* param = apply.Param.get();
                data.SetAttackInfo(param ? param->AttackInfo : AttackInfoPtr(), true);
                if (param) {
                    // Nothing is forced here, so the damage record's attack is used only when the
                    // parameter carried none.
                    data.SetDamageInfo(param->DamageInfo).SetTorpedo(param->Torpedo);
                }
                if (apply.Cancel) {
                    data.SetCancel(apply.Cancel->AsObservable());
                }
                return data;
            });
    }
    case T::AttackInfo:
        return Map(TryObserveAttackInfo(skill, Index), [skill](const AttackInfoPtr& attack) {
            SkillEventData data = Record(skill);
            data.SetAttackInfo(attack, true);
            return data;
        });
    case T::AttackInfoAfterDamage: {
        // Within the class the plain name means the member, which hides the type, hence the
        // qualified one. The copy keeps `this` out of the lambda.
        zorvan::DamageInfoFilter filter = DamageInfoFilter;
        Observable<DamageInfoPtr> damages = TryObserveAttackInfoAfterDamage(skill, Index);
        // Tested by hand because Where is chained before Select, and Map tests only the stream it
        // is given.
        if (!damages) {
            return {};
        }
        return damages
            .Where([filter](const DamageInfoPtr& damage) {
                // The null test must come first, as the filter takes the record by reference.
                return damage && DamageInfoFilterClass::Filter(filter, *damage);
            })
            .Select([skill](const DamageInfoPtr& damage) {
                SkillEventData data = Record(skill);
                // The record's target is the one the attack names, reached through SetDamageInfo.
                data.SetDamageInfo(damage);
                return data;
            });
    }
    case T::Target:
        return Map(TryObserveTarget(skill, Index), [skill](UnitLogic* unit) {
            SkillEventData data = Record(skill);
            // This also stores the unit's position at the moment of the event, for effects placed
            // at a point.
            data.SetTarget(unit, true);
            return data;
        });
    case T::BulletInfo:
        return Map(TryObserveBulletInfo(skill), [skill](const BulletInfoPtr& shell) {
            SkillEventData data = Record(skill);
            data.SetBulletInfo(shell, true);
            return data;
        });
    case T::BulletInfoColliderBeforeHit:
        return FlatMap(Colliders(skill), [skill](const BulletInfoPtr& shell) {
            // A shell without this stream adds no events of its own but leaves the other shells'
            // streams running.
            return OrNever(shell->ObserveBeforeDamage()).Select([skill, shell](const DamageInfoPtr& damage) {
                return ColliderHit(skill, shell, damage);
            });
        });
    case T::BulletInfoColliderAfterHit:
        return FlatMap(Colliders(skill), [skill](const BulletInfoPtr& shell) {
            return OrNever(shell->ObserveAfterDamage()).Select([skill, shell](const DamageInfoPtr& damage) {
                return ColliderHit(skill, shell, damage);
            });
        });
    case T::BulletInfoColliderExhaust:
        return FlatMap(Colliders(skill), [skill](const BulletInfoPtr& shell) {
            // The collider is tested apart from IsCollider, so a shell without one yields a stream
            // that never emits.
            Observable<BulletColliderLogic*> exhaust =
                shell->Collider ? shell->Collider->ObserveExhaust() : Observable<BulletColliderLogic*>();
            return OrNever(exhaust).Select([skill, shell](BulletColliderLogic*) {
                SkillEventData data = Record(skill);
                data.SetBulletInfo(shell, true);
                return data;
            });
        });
    case T::Torpedo:
        return Map(TryObserveTorpedo(skill), [skill](const std::shared_ptr<TorpedoLogic>& torpedo) {
            SkillEventData data = Record(skill);
            data.SetTorpedo(torpedo);
            return data;
        });
    case T::TorpedoHit:
        return FlatMap(TryObserveTorpedo(skill), [skill](const std::shared_ptr<TorpedoLogic>& torpedo) {
            Observable<UnitLogic*> hits = torpedo ? torpedo->ObserveHit() : Observable<UnitLogic*>();
            // The shared pointer is captured so that each hit record can name its torpedo, which
            // also keeps the torpedo alive as long as this subscription.
            return OrNever(hits).Select([skill, torpedo](UnitLogic* unit) {
                SkillEventData data = Record(skill);
                data.SetTarget(unit, true).SetTorpedo(torpedo);
                return data;
            });
        });
    case T::TorpedoExhaust:
        return FlatMap(TryObserveTorpedo(skill), [skill](const std::shared_ptr<TorpedoLogic>& torpedo) {
            Observable<TorpedoLogic*> ends = torpedo ? torpedo->ObserveExhaust() : Observable<TorpedoLogic*>();
            // The raw pointer in the event is ignored; the record needs the captured shared one.
            return OrNever(ends).Select([skill, torpedo](TorpedoLogic*) {
                SkillEventData data = Record(skill);
                data.SetTorpedo(torpedo);
                return data;
            });
        });
    case T::Position:
        return Map(TryObservePosition(skill, Index), [skill](const FixedVector& position) {
            SkillEventData data = Record(skill);
            data.SetTargetPos(position, true);
            return data;
        });
    // None and values outside the enum end here and become a stream that never emits.
    default:
        return {};
    }
}

// Must name the same types whose case in Source reads Index; a new type that reads it belongs here
// as well.
bool SkillEventTrigger::ShowIndex() const {
    using T = SkillEventTriggerType;
    switch (Type) {
    case T::GeneralPassiveTrigger:
    case T::GeneralPassiveApply:
    case T::AttackInfo:
    case T::AttackInfoAfterDamage:
    case T::Target:
    case T::Position:
        return true;
    default:
        return false;
    }
}

void SkillEventTrigger::Reflect(TypeBuilder<SkillEventTrigger>& type) {
    type.Field("Type", &SkillEventTrigger::Type)
        .Field("Index", &SkillEventTrigger::Index)
        .Field("ActionIndex", &SkillEventTrigger::ActionIndex)
        .Field("DamageInfoFilter", &SkillEventTrigger::DamageInfoFilter)
        .Field("Delay", &SkillEventTrigger::Delay)
        .Field("AdditionalDelay", &SkillEventTrigger::AdditionalDelay);
}

UnitLogic* SkillEventTargetTypeClass::GetTarget(const SkillEventData* data, SkillEventTargetType type) {
    if (!data) {
        return nullptr;
    }
    switch (type) {
    case SkillEventTargetType::Target:
        return data->Target;
    case SkillEventTargetType::SkillOwner:
        return data->Skill ? data->Skill->Owner : nullptr;
    // TargetPos falls here: it names a point, which callers read from the record's TargetPos.
    default:
        return nullptr;
    }
}

} // namespace zorvan
