/*
 * Turns the events of a unit's simulation into effects, sounds, voices and floating numbers. The
 * `Init...` methods subscribe to the unit's subjects and store those subscriptions in
 * `subscriptions`, while the skill views are tied to `disposeOnDie`. Handlers that use the view
 * hold it by `Ref` and do nothing once it is gone. Two throttles keep busy fights readable:
 * `CanPlayVFX` spaces out effects by damage type, and `PlaySE` with a time slot plays one sound
 * per slot and frame. Most output leaves through `EffectSeams` or a `Spawner`.
 */
#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/Effect.h"
#include "battle/units/GameManager.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/WeaponLogic.h"
#include "battle/view/AimingController.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/EffectSeams.h"
#include "battle/view/SkillEventData.h"
#include "battle/view/SkillVisual.h"
#include "battle/view/Spawner.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "core/Rx.h"
#include "data/ShipType.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <chrono>
#include <cmath>

namespace zorvan {

namespace {

using Serif = ZazudavSerif::eBattleSerifType;

} // namespace

// Each pair of damage type and effect has its own waiting time, and the first question about a
// pair creates its entry. With an interval of 0.5, a yes at 10.0 blocks until 10.5: 10.4 is
// refused and 10.5 passes. A refusal does not lengthen the wait, and with `setInterval` false the
// call just asks.
bool UnitVisual::CanPlayVFX(UnitVFX vfx, DamageType damageType, bool setInterval) {
    FixedPoint now = LsManager::FrameTime();
    FixedPoint& ready = vfxReadyTimeDict[damageType][vfx];
    if (ready > now) {
        return false;
    }
    if (setInterval) {
        ready = now + UnitVFXClass::Interval(vfx);
    }
    return true;
}

// `lastPlayed` is the caller's slot for one kind of sound. A volley of several shells in the same
// simulation frame has the same `FrameTime`, so it sounds once. Different sounds that share a slot
// also shut each other out within that frame.
void UnitVisual::PlaySE(eBattleSEType se, FixedPoint& lastPlayed) {
    FixedPoint now = LsManager::FrameTime();
    if (se == eBattleSEType::None || lastPlayed == now) {
        return;
    }
    lastPlayed = now;
    EffectSeams::PlaySE(se);
}

void UnitVisual::PlaySE(eBattleSEType se, std::optional<FixedPoint> delay) {
    if (se == eBattleSEType::None) {
        return;
    }
    if (delay && *delay > FixedPoint()) {
        // The timer is not tied to the view's subscriptions. It captures just the sound, so it can
        // still play after the view has gone.
        LsObservable::LocalTimer(*delay, FixedPoint()).Subscribe([se](int32_t) { EffectSeams::PlaySE(se); });
    } else {
        EffectSeams::PlaySE(se);
    }
}

// Without `unit` the view's own unit speaks. A speaker that is not alive stays silent, which is
// why the death and kill calls in `InitSounds` go to `EffectSeams` directly with their own
// conditions.
void UnitVisual::PlayVoice(int serifType, bool isEffect, UnitLogic* unit) {
    UnitLogic* speaker = unit ? unit : unitLogic;
    if (IsAlive(speaker)) {
        EffectSeams::PlayVoice(speaker->Status->ShipId, serifType, isEffect);
    }
}

void UnitVisual::InitStatusIcons() {
    if (!unitLogic->Effect) {
        return;
    }
    Ref<UnitVisual> self(this);
    // Builds the handler for switching an icon on or off, so start and finish share one test of
    // the effect group. Groups other than burning and flooding change nothing.
    auto icon = [self](bool on) {
        return [self, on](const std::shared_ptr<Effect>& effect) {
            if (!self || !effect) {
                return;
            }
            if (effect->EffectGroup == EffectGroup::Burning) {
                EffectSeams::SetBurn(*self, on);
            } else if (effect->EffectGroup == EffectGroup::Flooding) {
                EffectSeams::SetFlood(*self, on);
            }
        };
    };
    unitLogic->Effect->ObserveStartAndUpdate().Subscribe(icon(true)).AddTo(subscriptions);
    unitLogic->Effect->ObserveFinishAndCancel().Subscribe(icon(false)).AddTo(subscriptions);
}

// The two sides are voiced differently. A player's ship sounds its shots, the results of its
// blows, its launches and its death; an enemy subscribes to nothing here but the damage it takes,
// for the kill call. Hits on the player's ships by enemies thus make no sound from this method.
void UnitVisual::InitSounds() {
    Ref<UnitVisual> self(this);
    UnitLogic* logic = unitLogic;
    if (unitLogic->Side() == UnitSide::Player) {
        unitLogic->BulletSubject.AsObservable()
            .Subscribe([self](const BulletInfoPtr& info) {
                if (self && info) {
                    self->PlaySE(DamageTypeClass::FireSound(info->DamageType), self->fireTime);
                }
            })
            .AddTo(subscriptions);
        unitLogic->CauseDamageSubject.AsObservable()
            .Subscribe([self](const DamageInfoPtr& info) {
                if (!self || !info) {
                    return;
                }
                UnitVisual& v = *self;
                DamageType type = info->DamageType();
                // The order of these tests decides the sound. A miss comes first, so a missed
                // torpedo plays `Miss`; a minus crit comes before a graze, so a blow that is both
                // plays `HitMinusCrit`. Each result has its own slot, so a hit and a miss in one
                // frame are both heard.
                if (!info->IsHit()) {
                    v.PlaySE(eBattleSEType::Miss, v.missTime);
                } else if (type == DamageType::DiveBomber) {
                    v.PlaySE(eBattleSEType::HitBomb, v.bombHit);
                } else if (DamageTypeClass::IsTorpedo(type)) {
                    v.PlaySE(eBattleSEType::HitTorpedo, v.torpedoHit);
                } else if (!DamageTypeClass::IsBullet(type)) {
                    // Damage that is neither bomb, torpedo nor bullet lands silently.
                    return;
                } else if (info->IsMinusCrit) {
                    v.PlaySE(eBattleSEType::HitMinusCrit, v.minusCritTime);
                } else if (info->IsGraze()) {
                    v.PlaySE(eBattleSEType::HitSmall, v.grazeTime);
                } else {
                    v.PlaySE(DamageTypeClass::HitSound(type), v.hitTime);
                }
            })
            .AddTo(subscriptions);
        unitLogic->TorpedoSubject.AsObservable()
            .Subscribe([self](const std::shared_ptr<TorpedoLogic>& torpedo) {
                // Torpedoes of another damage type pass through the same subject but do not play
                // the launch sound.
                if (self && torpedo && torpedo->Procedure && torpedo->Procedure->DamageType() == DamageType::Torpedo) {
                    self->PlaySE(eBattleSEType::TorpedoLaunch, self->torpedoTime);
                }
            })
            .AddTo(subscriptions);
        if (unitLogic->Status->ShipType == ShipType::CV) {
            unitLogic->AircraftSubject.AsObservable()
                .Subscribe([self](const std::shared_ptr<AircraftLogic>& group) {
                    if (!self || !group) {
                        return;
                    }
                    self->PlaySE(eBattleSEType::AircraftTakeOff, self->aircraftTime);
                    // The argument is generic so that one handler serves the drop subjects of both
                    // bomber types. They share `dropTime`, so drops in the same frame sound once,
                    // even from different groups.
                    auto dive = [self](const auto&) {
                        if (self) {
                            self->PlaySE(eBattleSEType::AircraftDiving, self->dropTime);
                        }
                    };
                    // Each new group is subscribed to as it takes off, and a group of any other
                    // type gets just the take-off sound.
                    if (auto* bomber = dynamic_cast<DiveBomberLogic*>(group.get())) {
                        bomber->DropSubject.AsObservable().Subscribe(dive).AddTo(self->subscriptions);
                    } else if (auto* torpedoBomber = dynamic_cast<TorpedoBomberLogic*>(group.get())) {
                        torpedoBomber->DropSubject.AsObservable().Subscribe(dive).AddTo(self->subscriptions);
                    }
                })
                .AddTo(subscriptions);
        }
        unitLogic->ObserveDie()
            .Subscribe([logic](const DamageInfoPtr&) {
                // The last argument is true unless the dying ship is the unit now selected in the
                // UI.
                bool selected = UIManager::CurrentUnit() == logic;
                EffectSeams::PlayVoice(logic->Status->ShipId, static_cast<int>(Serif::Die), !selected);
            })
            .AddTo(subscriptions);
        return;
    }
    // An enemy's last blow names the ship that sank it, which calls the kill.
    auto last = std::make_shared<DamageInfoPtr>();
    // The first handler merely remembers the latest blow. The kill is called in the completion
    // handler, when the damage stream ends, so the remembered blow is then the final one. The
    // holder is shared because both handlers need the same record.
    unitLogic->TakeDamageSubject.AsObservable()
        .Subscribe([last](const DamageInfoPtr& info) { *last = info; }, {},
                   [last] {
                       const DamageInfoPtr& info = *last;
                       // No call is made when no blow was ever recorded or the battle is already
                       // finished. The killer must also be a living ship of the player's side.
                       if (!info || GameManager::IsFinished()) {
                           return;
                       }
                       UnitLogic* killer = info->Source();
                       if (killer && killer->Side() == UnitSide::Player && IsAlive(killer)) {
                           bool selected = UIManager::CurrentUnit() == killer;
                           EffectSeams::PlayVoice(killer->Status->ShipId, static_cast<int>(Serif::Kill), !selected);
                       }
                   })
        .AddTo(subscriptions);
}

glm::vec3 UnitVisual::AttackAnchorPosition() const {
    return AttackAnchor ? AttackAnchor->GetObject().transform.Position() : GetObject().transform.Position();
}

// Enemies face the other way, so their muzzle effects are turned half round about the y axis.
glm::vec3 UnitVisual::MuzzleRotation() const {
    return unitLogic->Side() == UnitSide::Player ? glm::vec3(0) : glm::vec3(0, 180, 0);
}

void UnitVisual::InitShots() {
    Ref<UnitVisual> self(this);
    unitLogic->BulletSubject.AsObservable()
        .Subscribe([self](const BulletInfoPtr& info) {
            if (self && info) {
                self->OnShot(info);
            }
        })
        .AddTo(subscriptions);
}

// Handles one shot in three steps: choose the muzzle, show the flash if it is due, then create the
// shell's view. The muzzle must come first, because the new start is written into `info`, which
// the shell's view is then made from.
void UnitVisual::OnShot(const BulletInfoPtr& info) {
    // The record already starts at the attack anchor; a secondary gun's shells leave from its muzzles in turn.
    glm::vec3 source = AttackAnchorPosition();
    WeaponLogic* weapon = info->IsCollider() ? nullptr : info->Weapon();
    std::vector<Object*> subs = SubAnchors();
    if (weapon && !weapon->IsMain && !subs.empty()) {
        // The muzzles are gathered anew for each shot, so the index is brought into range before
        // use in case there are fewer than last time. With three muzzles the shots leave from 0,
        // 1, 2 and then 0 again.
        subAnchorIndex %= static_cast<int>(subs.size());
        source = subs[subAnchorIndex]->transform.Position();
        subAnchorIndex = (subAnchorIndex + 1) % static_cast<int>(subs.size());
        info->SourcePos = FixedVector(FixedPoint::FromFloat(source.x), FixedPoint::FromFloat(source.y),
                                      FixedPoint::FromFloat(source.z));
    }
    // Asked before the flag is looked at, so a shot that ignores the interval still starts it when
    // none is running. Such a shot flashes even during the wait, without extending it.
    bool allowed = CanPlayVFX(UnitVFX::OpenFire, info->DamageType, true);
    if (allowed || info->IgnoreOpenFireInterval) {
        BattleViewAssets* assets = BattleViewAssets::Instance();
        std::string effect = assets ? assets->Effect(GetOpenFireEffect(info.get())) : std::string();
        if (!effect.empty()) {
            Spawner(effect).SetPosition(source).SetLocalEulerAngles(MuzzleRotation());
        }
    }
    // The shell's view is made for every shot that gets here, also when its flash was held back.
    EffectSeams::CreateShotVisual(info);
}

void UnitVisual::InitAircraft() {
    Ref<UnitVisual> self(this);
    unitLogic->AircraftSubject.AsObservable()
        .Subscribe([self](const std::shared_ptr<AircraftLogic>& group) {
            if (self && group) {
                EffectSeams::CreateAircraftVisual(group, *self);
            }
        })
        .AddTo(subscriptions);
}

// Hangs the aiming mark under the view, hidden at first. Any missing piece ends the set-up early
// and leaves `Aiming` empty, so users of `Aiming` must test it.
void UnitVisual::InitAiming() {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    std::string path = assets ? assets->Effect("Aiming") : std::string();
    if (path.empty()) {
        return;
    }
    // `assets` can be used without a test here, since the path is non-empty only when it was set.
    Object* mark = assets->Templates().Instantiate(GetWorld(), path, &GetObject());
    if (!mark) {
        return;
    }
    mark->SetActive(false);
    AimingController* controller = mark->GetComponent<AimingController>();
    if (!controller) {
        return;
    }
    Aiming = Ref<AimingController>(controller);
    controller->SetSide(unitLogic->Side());
    // Other ship types keep the mark and its side but get no target from this method. Carriers are
    // fed below: the player's from the priority target, the enemy's from the groups they launch.
    if (unitLogic->Status->ShipType != ShipType::CV) {
        return;
    }
    Ref<AimingController> aiming = Aiming;
    if (unitLogic->Side() == UnitSide::Player) {
        unitLogic->PriorityTarget.AsObservable()
            .Subscribe([aiming](UnitLogic* target) {
                // A null or dead target is passed over, so the mark keeps the one it had.
                if (aiming && IsAlive(target)) {
                    aiming->SetTarget(target);
                }
            })
            .AddTo(subscriptions);
    } else {
        unitLogic->AircraftSubject.AsObservable()
            .Subscribe([aiming](const std::shared_ptr<AircraftLogic>& group) {
                // The group must carry a snapshot with a weapon as well as a living target before
                // it moves the mark.
                if (aiming && group && group->AttackSnapshot && group->AttackSnapshot->Weapon &&
                    IsAlive(group->Target)) {
                    aiming->SetTarget(group->Target);
                }
            })
            .AddTo(subscriptions);
    }
}

void UnitVisual::InitTorpedoes() {
    unitLogic->TorpedoSubject.AsObservable()
        .Subscribe([](const std::shared_ptr<TorpedoLogic>& torpedo) {
            if (torpedo) {
                EffectSeams::CreateTorpedoVisual(torpedo);
            }
        })
        .AddTo(subscriptions);
}

void UnitVisual::InitSkillVisuals() {
    for (const auto& skill : unitLogic->ActiveSkills) {
        CreateSkillVisual(skill.get());
    }
    for (const auto& skill : unitLogic->PassiveSkills) {
        CreateSkillVisual(skill.get());
    }
}

// Does nothing for a skill without a visual or when the template has no path. The new object hangs
// under `SkillRoot` if the view has one, otherwise under the view itself.
void UnitVisual::CreateSkillVisual(SkillLogic* skill) {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    if (!skill || !skill->HasVisual() || !assets) {
        return;
    }
    std::string path = assets->SkillVisual(skill->Visual);
    if (path.empty()) {
        return;
    }
    Object* root = SkillRoot ? SkillRoot.Get() : &GetObject();
    Object* made = assets->Templates().Instantiate(GetWorld(), path, root);
    if (!made) {
        return;
    }
    // One template can hold several skill views, and inactive ones are included. Each is
    // registered for disposal at the unit's death before it is initialised, by `Ref`, as it may be
    // gone by then.
    for (SkillVisual* visual : made->GetComponentsInChildren<SkillVisual>(true)) {
        Ref<SkillVisual> ref(visual);
        disposeOnDie.Add(Disposable([ref] {
            if (ref) {
                ref->Dispose();
            }
        }));
        visual->Init(skill, *this);
    }
}

// Damage and healing are thinned in different ways. Blows are queued and each keeps its own
// number, so five at once need about half a second to appear; heals are added up into one number.
void UnitVisual::InitNumbers() {
    Ref<UnitVisual> self(this);
    unitLogic->TakeDamageSubject.AsObservable()
        .Subscribe([self](const DamageInfoPtr& info) {
            // Damage over time, misses and blows without damage never enter the queue.
            if (self && info && !info->IsDot() && info->IsHit() && info->Damage > 0) {
                self->damageQueue.push_back(info);
            }
        })
        .AddTo(subscriptions);
    // One number a tenth of a second at most, in the order the blows came, and none while the battle is held: the
    // rendered frames are sampled on a steady beat of a tenth of a second from the set-up, so that the beat does
    // not slip by a frame whenever a tenth is not a whole number of frames.
    constexpr double beat = 0.1;
    auto nextSample = std::make_shared<double>(GetWorld().time.unscaledTime + beat);
    LsObservable::EveryVisualize()
        .Subscribe([self, nextSample](int32_t) {
            if (!self) {
                return;
            }
            // When a sample is due, the next one moves to the first beat after now, also when the
            // queue is empty. Due at 5.1 and reached at 5.12 gives 5.2; reached at 5.37 after a
            // slow frame, it gives 5.4. Beats that were missed are skipped, not made up with a
            // burst of numbers.
            double now = self->GetWorld().time.unscaledTime;
            // A hair of slack for the sum of frame times that falls a rounding error short of the beat.
            if (now + 1e-6 < *nextSample) {
                return;
            }
            *nextSample += beat * std::floor((now + 1e-6 - *nextSample) / beat + 1);
            if (self->damageQueue.empty()) {
                return;
            }
            DamageInfoPtr info = self->damageQueue.front();
            self->damageQueue.pop_front();
            // The anchor is read when the number is shown, so a blow that waited in the queue
            // appears where the unit is now.
            EffectSeams::ShowDamage(info, self->DamageAnchor().transform.Position());
        })
        .AddTo(subscriptions);
    // Heals within a tenth of a second make one number.
    auto window = std::make_shared<std::pair<double, FixedPoint>>(-1, FixedPoint());
    unitLogic->HealSubject.AsObservable()
        .Subscribe([self, window](const HealInfoPtr& heal) {
            if (!self || !heal) {
                return;
            }
            double now = self->GetWorld().time.unscaledTime;
            bool open = window->first >= 0;
            // Added before the test for an open window, so that later heals count too while the
            // first alone starts the timer.
            window->second = window->second + heal->HealedValue();
            if (open) {
                return;
            }
            window->first = now;
            Ref<UnitVisual> view = self;
            Rx::Timer(std::chrono::milliseconds(100)).Subscribe([view, window](int64_t) {
                // The sum is taken and the window closed before any early return; otherwise a
                // later heal would find it still open and start no timer.
                FixedPoint sum = window->second;
                *window = {-1, FixedPoint()};
                if (!view || sum <= FixedPoint()) {
                    return;
                }
                // Rounded up once, after adding: heals of 10.25 and 5.25 make 15.5 and show as 16,
                // where rounding each would give 17. It also means a small fraction shows as 1 and
                // not 0.
                int amount = sum.Ceiling().ToInt();
                glm::vec3 at = view->HpAnchor().transform.Position();
                EffectSeams::ShowHeal(amount, at, view->unitLogic->Side() == UnitSide::Player);
                BattleViewAssets* assets = BattleViewAssets::Instance();
                if (assets && assets->HasEffect("HpUp")) {
                    SkillEventData data;
                    data.SetTarget(view->unitLogic, true);
                    Spawner(assets->Effect("HpUp"))
                        .SetPosition(view->GetObject().transform.Position())
                        .SendSkillEventData(data);
                }
            });
        })
        .AddTo(subscriptions);
}

} // namespace zorvan
