/*
 * Answers questions about units and carries out small actions on them: state and relation checks,
 * casting, switching targetability and damage, watching an attack's damage, and applying effects
 * by chance. The functions keep no state of their own and work on the unit, the game manager or
 * the set handed in. Those that take a unit by pointer accept null and answer with false, zero or
 * null.
 */
#include "battle/units/UnitMethods.h"

#include "battle/lockstep/LsRand.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/GameManager.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/WeaponLogic.h"
#include "core/Disposable.h"
#include "data/model/ExtensionMethods.h"

namespace zorvan {

// A DummyUnit has no status and so does not count as alive.
bool IsAlive(const UnitLogic* unit) {
    return unit && !unit->IsDisposed() && unit->Status && unit->Status->Hp.Value() > FixedPoint::Zero;
}

bool IsFriend(const UnitLogic* unit) {
    return unit && unit->UnitId == GameManager::FriendUnitId();
}

bool IsLeader(const UnitLogic* unit) {
    return unit && unit->UnitId == GameManager::LeaderUnitId();
}

bool IsRetreatable(const UnitLogic* unit) {
    return unit && unit->Status && unit->Status->HpRatio() < FixedPoint::Half;
}

bool HasGlobalCorrection(const UnitLogic* unit) {
    return unit && unit->Status && unit->Status->GlobalCorrection != FixedPoint::Zero;
}

// The tests run from narrowest to widest. Host and guest ships have teams 1 and 2 but share a
// side, so they are Coop; two ordinary enemies share team -1 and are Teammates. A DummyUnit has a
// UnitId of its own, so to its owner it is not Self.
Relation RelationTo(const UnitLogic& self, const UnitLogic& target) {
    if (self.UnitId == target.UnitId) {
        return Relation::Self;
    }
    if (self.TeamId() == target.TeamId()) {
        return Relation::Teammate;
    }
    if (self.Side() == target.Side()) {
        return Relation::Coop;
    }
    return Relation::Enemy;
}

bool IsEven(int value) {
    return (value & 1) == 0;
}

bool TryCast(ActiveSkill* skill, bool strict) {
    if (!skill || GameManager::IsFinished() || !skill->CanCast()) {
        return false;
    }
    if (strict && !skill->CanCastStrict()) {
        return false;
    }
    skill->Cast();
    return true;
}

UnitLogic& SetIsTargetable(UnitLogic& unit, bool value) {
    if (GameManagerInstance* manager = GameManager::Instance()) {
        // Being targetable means being listed in the side's registry. A unit taken out is not
        // disposed, but code that walks this map no longer finds it.
        auto& registry = manager->UnitsBySide(unit.Side());
        if (value) {
            registry[unit.UnitId] = &unit;
        } else {
            registry.erase(unit.UnitId);
        }
    }
    return unit;
}

UnitLogic& SetIsDamageable(UnitLogic& unit, bool value) {
    // Turning damage back on writes 1 and does not restore an earlier origin. The unit needs a
    // Status.
    unit.Status->TakeDamageRate->SetOrigin(value ? FixedPoint::One : FixedPoint::Zero);
    return unit;
}

namespace {

Observable<DamageInfoPtr> ObserveDamage(const AttackInfoPtr& info, bool before) {
    // Held weakly, so the observable does not keep the attack alive. If the attack is gone on
    // subscribing, the subscriber receives nothing, not even a completion.
    std::weak_ptr<AttackInfo> weak = info;
    return Observable<DamageInfoPtr>([weak, before](const SubscriberPtr<DamageInfoPtr>& down) {
        auto attack = weak.lock();
        if (!attack) {
            return;
        }
        // Unsubscribing does not remove the hook from the attack; it disposes this flag, and the
        // hook then passes nothing on. That relies on copies of the flag sharing one state.
        BooleanDisposable cancelled;
        auto hook = [cancelled, down](const DamageInfoPtr& damage) {
            if (!cancelled.IsDisposed()) {
                down->OnNext(damage);
            }
        };
        if (before) {
            attack->BeforeDamage(hook);
        } else {
            attack->AfterDamage(hook);
        }
        down->Add(cancelled);
    });
}

} // namespace

Observable<DamageInfoPtr> ObserveBeforeDamage(const AttackInfoPtr& info) {
    return ObserveDamage(info, true);
}

Observable<DamageInfoPtr> ObserveAfterDamage(const AttackInfoPtr& info) {
    return ObserveDamage(info, false);
}

// Returns true when the group is new, or when there is no set or group id to check. Erasing and
// inserting again moves a group to the newest end. With capacity 2 and {1, 2}, group 1 returns
// false and leaves {2, 1}; group 3 then returns true and pushes out 2, leaving {1, 3}.
bool CheckLRUGroup(const AttackInfo& info, OrderedSet<int>* lru, size_t capacity) {
    if (!lru || !info.GroupId) {
        return true;
    }
    int group = *info.GroupId;
    bool seen = lru->erase(group) > 0;
    lru->insert(group);
    if (seen) {
        return false;
    }
    if (lru->size() > capacity) {
        lru->erase(lru->begin());
    }
    return true;
}

bool CheckLRUGroup(const DamageInfo& info, OrderedSet<int>* lru, size_t capacity) {
    return CheckLRUGroup(*info.AttackInfo, lru, capacity);
}

// The first matching rule wins, so their order matters. On a living target, a moderate critical
// hit from a dot ranks as Attack because the crit rule comes before the dot rule; the same hit
// without the crit, if below Severe, falls to None.
int MotionPriority(const DamageInfo& info) {
    const AttackInfo& attack = *info.AttackInfo;
    if (!IsAlive(attack.Target)) {
        return UnitAnimMotionClass::Priority(UnitAnimMotion::Wreck) + 1;
    }
    if (!attack.IsDot && attack.DamageType == DamageType::Special && info.DamageEffect >= DamageEffect::Moderate) {
        return UnitAnimMotionClass::Priority(UnitAnimMotion::Attack) + 1;
    }
    if ((info.IsCrit && info.DamageEffect >= DamageEffect::Moderate) || info.DamageEffect >= DamageEffect::Severe) {
        return UnitAnimMotionClass::Priority(UnitAnimMotion::Attack);
    }
    if (attack.IsDot) {
        return UnitAnimMotionClass::Priority(UnitAnimMotion::None);
    }
    if (info.DamageEffect >= DamageEffect::Moderate) {
        return UnitAnimMotionClass::Priority(UnitAnimMotion::Damage);
    }
    return UnitAnimMotionClass::Priority(UnitAnimMotion::None);
}

std::shared_ptr<Effect> ApplyEffect(UnitLogic* unit, FixedPoint baseProbability, EffectGroup effectGroup,
                                    const std::function<std::shared_ptr<Effect>()>& factory) {
    if (!unit) {
        return nullptr;
    }
    FixedPoint resistance;
    if (unit->Status) {
        if (effectGroup == EffectGroup::Flooding) {
            resistance = unit->Status->FloodingResistRate->Final();
        } else if (effectGroup == EffectGroup::Burning) {
            resistance = unit->Status->BurningResistRate->Final();
        }
    }
    // At least a hundredth of the base chance remains. Base 0.5 with resistance 0.4 gives 0.3;
    // with resistance 1 it gives 0.5 * 0.01 = 0.005.
    FixedPoint chance = baseProbability * FixedPoint::Max(FixedPoint::One - resistance, FixedPoint::Hundredth);
    if (!LsRand::Roll(chance)) {
        return nullptr;
    }
    // The factory runs only after a successful roll. The result may be an older effect that the
    // new one merged into.
    return unit->Effect->Apply(factory());
}

std::shared_ptr<Effect> ApplyEffect(UnitLogic* unit, FixedPoint baseProbability, const std::shared_ptr<Effect>& effect,
                                    bool clone) {
    // Without clone the given object itself goes onto the unit, so a template meant for several
    // units needs clone set. The effect must be non-null, as its group is read first.
    return ApplyEffect(unit, baseProbability, effect->EffectGroup, [&]() { return clone ? effect->Clone() : effect; });
}

FixedPoint GetDelay(const UnitLogic* unit, UnitDelayType type) {
    if (!unit || !unit->Status) {
        return FixedPoint::Zero;
    }
    switch (type) {
    case UnitDelayType::AttackDelay:
        return unit->Status->AttackDelay;
    case UnitDelayType::ThrowDelay:
        return unit->Status->ThrowDelay;
    default:
        return FixedPoint::Zero;
    }
}

// Tells the bomber's subscribers about the drop and hands the same info back to the caller. The
// bomber must be non-null.
AttackInfoPtr DropBomb(const AttackInfoPtr& info, DiveBomberLogic* bomber, int index) {
    auto drop = std::make_shared<DiveBomberDropInfo>();
    drop->Bomber = bomber;
    drop->AttackInfo = info;
    drop->Index = index;
    bomber->DropSubject.OnNext(drop);
    return info;
}

int GetDefaultAircraftSkinId(const UnitLogic* unit, std::optional<DamageType> type) {
    if (!unit) {
        return 0;
    }
    if (type && static_cast<int32_t>(*type) > 0) {
        for (const WeaponLogic* weapon : unit->Weapons) {
            if (weapon->DamageType != *type) {
                continue;
            }
            if (weapon->Master && weapon->Master->AircraftSkin > 0) {
                return weapon->Master->AircraftSkin;
            }
            // The first weapon of the type decides: if it has no skin, the search moves on to the
            // default equipment below, not to a second weapon of that type.
            break;
        }
    }
    if (!unit->Status) {
        return 0;
    }
    std::vector<int> ids;
    if (unit->Side() == UnitSide::Player) {
        if (unit->Status->ShipMaster) {
            ids = ExtensionMethods::GetDefaultWeaponIds(*unit->Status->ShipMaster);
        }
    } else if (unit->Status->EnemyMaster) {
        ids = ExtensionMethods::GetWeapons(*unit->Status->EnemyMaster);
    }
    // The first listed equipment with a skin wins; rows that are missing or have none are passed
    // over, and 0 means no skin was found.
    for (int id : ids) {
        auto row = BattleMaster::Current().GetEquipment(id);
        if (row && row->AircraftSkin > 0) {
            return row->AircraftSkin;
        }
    }
    return 0;
}

} // namespace zorvan
