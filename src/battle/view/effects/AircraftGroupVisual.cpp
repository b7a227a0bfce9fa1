/*
 * Shows one aircraft group: a slanted line of planes that leave their launcher one after another
 * and follow the simulated position. `Create` takes a view from the effect pool, and `Init` lays
 * out the formation, subscribes to the logic and starts the launch timer. `Visualize` then moves
 * the group until its logic is disposed, when `Despawn` stops the timer and gives the view back.
 * Callbacks hold a ref to the view and test it, since they may fire after it has gone.
 */
#include "battle/view/effects/AircraftGroupVisual.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/UnitAnimMotion.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/effects/AircraftBombVisual.h"
#include "battle/view/effects/AircraftSkins.h"
#include "battle/view/effects/AircraftVisual.h"
#include "battle/view/effects/AxisMask.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "battle/view/effects/ViewMath.h"
#include "battle/view/effects/ViewRandom.h"
#include "engine/animation/Smoothing.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

const FixedPoint AircraftGroupVisual::SpawnDelay = FixedPoint::Tenth;
const FixedPoint AircraftGroupVisual::SpawnInterval = FixedPoint::Tenth;

// Groups in flight by agent id: `Init` adds an entry and `Despawn` removes it. A ref here can be
// empty, so readers test it.
std::map<int, Ref<AircraftGroupVisual>>& AircraftGroupVisual::Visuals() {
    static std::map<int, Ref<AircraftGroupVisual>> visuals;
    return visuals;
}

void AircraftGroupVisual::SetAllAnimEnable(bool value) {
    for (auto& [id, view] : Visuals()) {
        if (view) {
            view->SetAnimEnable(value);
        }
    }
}

AircraftGroupVisual* AircraftGroupVisual::Create(const std::shared_ptr<AircraftLogic>& logic, UnitVisualLink* unit,
                                                 UnitLogic* unitLogic) {
    if (!logic) {
        return nullptr;
    }
    // The pool may give no object, or one without this component; the caller then gets null.
    Object* made = EffectPool::SpawnCore("AircraftGroup", BattleViewContext::Current().EffectRoot.Get());
    auto* view = made ? made->GetComponent<AircraftGroupVisual>() : nullptr;
    if (view) {
        view->Init(logic, unit, unitLogic);
    }
    return view;
}

void AircraftGroupVisual::Init(const std::shared_ptr<AircraftLogic>& group, UnitVisualLink* unit,
                               UnitLogic* unitLogic) {
    logic = group;
    // A pooled view still holds values from its last flight, so the motion state is reset before
    // use.
    targetAngle = 0;
    warpSeen = false;
    bool player = group->Side() == UnitSide::Player;
    Transform& transform = GetObject().transform;
    transform.SetPosition(ToVec3(group->Pos));
    // The other side's group is mirrored in x, which `Launch` and the angle in `Visualize` have to
    // allow for.
    transform.SetLocalScale(player ? glm::vec3(1, 1, 1) : glm::vec3(-1, 1, 1));
    velocity = glm::vec3(0);
    for (const Ref<AircraftVisual>& plane : Children) {
        if (plane) {
            plane->GetObject().SetActive(false);
        }
    }
    // Sized by the planes and not by the group's count, because `Launch` and `Visualize` index it
    // by plane.
    localPos.assign(Children.size(), glm::vec3(0));
    int n = std::min(group->GroupCount, static_cast<int>(Children.size()));
    float angle = ViewRandom::Range(60, 120);
    // Angles past 90 are turned by half a circle, so x never falls from one plane to the next: 120
    // becomes -60, a step of about (0.15, 0, -0.26).
    if (angle > 90) {
        angle -= 180;
    }
    float radians = angle * 3.14159265f / 180.0f;
    glm::vec3 s(0.3f * std::cos(radians), 0, 0.3f * std::sin(radians));
    // Puts the last plane at x = 0 and centres the line in z. Three planes with a step of (0.15,
    // 0, 0.26) stand at x = -0.3, -0.15, 0 and z = -0.26, 0, 0.26.
    glm::vec3 first(-(n - 1) * s.x, 0, -0.5f * (n - 1) * s.z);
    for (int i = 0; i < n; ++i) {
        AircraftVisual* plane = Children[i].Get();
        if (!plane) {
            continue;
        }
        plane->LocalMoving = true;
        if (ChangeAircraftSkin(plane->SkeletonAnim.Get(), group->SkinId)) {
            // Each plane rides the air a beat after the one before, so that the formation does not bob as one.
            if (auto track = plane->SkeletonAnim->Track(0)) {
                track->time = 0.37f * float(i);
            }
        }
        // A view taken from the pool may have gone back to it during a pause.
        plane->SetAnimEnable(!LsManager::Paused());
        localPos[i] = first + float(i) * s;
    }
    SetupReactions();
    // `launcher` is a plain pointer and may be used only while `launcherView`, the ref to its
    // component, still holds. `Launch` tests both.
    launcher = unit;
    launcherView = unit ? Ref<Component>(&unit->ViewComponent()) : Ref<Component>();
    launchPoint = unit ? unit->ViewComponent().GetObject().transform.Position()
                       : (unitLogic ? ToVec3(unitLogic->Pos()) : ToVec3(group->Pos));
    // Planes lost before the launch stay hidden. Losses are taken from the highest index down, so
    // launching the first `CurrentCount` planes matches.
    int launches = std::min(group->CurrentCount.Value(), static_cast<int>(Children.size()));
    Ref<AircraftGroupVisual> self(this);
    // Kept in `cancel` so that `Despawn` can stop launches that are still due.
    cancel.Set(ViewTimer(SpawnDelay, SpawnInterval).Take(launches).Subscribe([self](int32_t k) {
        if (self) {
            self->Launch(k);
        }
    }));
    Visuals()[group->AgentId()] = Ref<AircraftGroupVisual>(this);
}

void AircraftGroupVisual::Launch(int k) {
    if (k < 0 || k >= static_cast<int>(Children.size()) || !Children[k]) {
        return;
    }
    // The launcher may have moved since the last plane left. Once its view is gone, the last known
    // point is used.
    if (launcherView && launcher) {
        launchPoint = launcher->ViewComponent().GetObject().transform.Position();
    }
    AircraftVisual& plane = *Children[k];
    // A warp clears this flag, and a plane launched afterwards appears in its formation slot
    // instead of at the launcher.
    if (plane.LocalMoving) {
        bool player = logic && logic->Side() == UnitSide::Player;
        glm::vec3 start = StartPos;
        if (!player) {
            start.x = -start.x;
        }
        plane.GetObject().transform.SetPosition(launchPoint + start);
    }
    plane.GetObject().SetActive(true);
    plane.Init(*this, localPos[k]);
}

// Clamps, so a group larger than its set of planes still gets one: with 5 planes, index 6 gives
// plane 4. Without planes it gives -1, for which `PlanePosition` answers with the group's own
// position.
int AircraftGroupVisual::PlaneIndex(int index) const {
    if (Children.empty()) {
        return -1;
    }
    return std::clamp(index, 0, static_cast<int>(Children.size()) - 1);
}

glm::vec3 AircraftGroupVisual::PlanePosition(int index) const {
    if (index >= 0 && index < static_cast<int>(Children.size()) && Children[index]) {
        return Children[index]->GetObject().transform.Position();
    }
    return GetObject().transform.Position();
}

void AircraftGroupVisual::SetupReactions() {
    // Ends the subscriptions to the logic this pooled view showed before.
    reactions.Clear();
    Ref<AircraftGroupVisual> self(this);
    // Remembers the last health seen, so that a hit shows on a fall and not on a rise or an
    // unchanged value.
    auto last = std::make_shared<FixedPoint>(logic->Hp.Value());
    logic->Hp.AsObservable()
        .Subscribe([self, last](FixedPoint hp) {
            if (self && hp < *last) {
                int bound = std::min(static_cast<int>(self->Children.size()), self->logic->CurrentCount.Value());
                int index = ViewRandom::Index(bound);
                glm::vec3 at = self->PlanePosition(index) + AxisMaskClass::Range(AxisMask::XZ, 0, 0.3f) +
                               AxisMaskClass::Range(AxisMask::Y, 0, 0.1f);
                EffectPool::Spawn("AntiAircraftHit", at);
            }
            *last = hp;
        })
        .AddTo(reactions);
    auto count = std::make_shared<int>(logic->GroupCount);
    logic->CurrentCount.AsObservable()
        .Subscribe([self, count](int current) {
            // One notice may report several losses: from 5 to 3 hides plane 4 and then plane 3.
            // The count drops before the index is checked, so `continue` can't loop forever.
            while (self && current < *count) {
                --*count;
                int index = self->PlaneIndex(*count);
                if (index < 0) {
                    continue;
                }
                if (AircraftVisual* plane = self->Children[index].Get()) {
                    glm::vec3 at = plane->GetObject().transform.Position();
                    plane->GetObject().SetActive(false);
                    EffectPool::Spawn("AircraftDestroy", at);
                }
            }
        })
        .AddTo(reactions);
    if (auto* bomber = dynamic_cast<DiveBomberLogic*>(logic.get())) {
        bomber->DropSubject
            .Subscribe([self](const std::shared_ptr<DiveBomberDropInfo>& drop) {
                if (!self) {
                    return;
                }
                // Spawned at the plane's own position, because the bomb's `Init` measures its fall
                // from there.
                Object* bomb = EffectPool::Spawn("AircraftBomb", self->PlanePosition(self->PlaneIndex(drop->Index)));
                if (auto* view = bomb ? bomb->GetComponent<AircraftBombVisual>() : nullptr) {
                    // The effects first: a bomb whose delay is over at once lands inside `Init`.
                    view->SetHitEffect("AircraftBombHit")
                        .SetMissEffect("AircraftBombMiss")
                        .Init(*self, drop->AttackInfo);
                }
            })
            .AddTo(reactions);
    }
}

// The interval is shared by the group's bombs and runs on the battle's frame time. A refused call
// leaves it as it is, so frequent hits can't put the next effect off.
bool AircraftGroupVisual::CanPlayBombVFX(bool setInterval) {
    FixedPoint now = LsManager::FrameTime();
    bool result = bombReady <= now;
    if (result && setInterval) {
        bombReady = now + UnitVFXClass::Interval(UnitVFX::Hit);
    }
    return result;
}

void AircraftGroupVisual::SetAnimEnable(bool value) {
    for (const Ref<AircraftVisual>& plane : Children) {
        if (plane) {
            plane->SetAnimEnable(value);
        }
    }
}

void AircraftGroupVisual::Visualize() {
    if (!logic || logic->IsDisposed()) {
        Despawn();
        return;
    }
    Transform& transform = GetObject().transform;
    glm::vec3 goal = ToVec3(logic->Pos);
    // The group reads the jump notice without clearing it, so that the battle stays untouched by its views.
    if (logic->Warping && !warpSeen) {
        // Remembered because the notice stays set: the jump is made once, and later frames of the
        // same warp move smoothly.
        warpSeen = true;
        transform.SetPosition(goal);
        for (size_t i = 0; i < Children.size(); ++i) {
            if (AircraftVisual* plane = Children[i].Get()) {
                plane->GetObject().transform.SetLocalPosition(localPos[i]);
                plane->LocalMoving = false;
            }
        }
        // Otherwise the speed from before the jump would carry the group past its new place.
        velocity = glm::vec3(0);
        return;
    }
    if (!logic->Warping) {
        warpSeen = false;
    }
    glm::vec3 old = transform.Position();
    // `velocity` is carried from call to call, so it must be changed by nothing but this smoothing
    // and the resets.
    glm::vec3 next = SmoothDamp(old, goal, velocity, LsManager::FloatDeltaTime, float(GetWorld().time.deltaTime));
    // A group that stands still keeps its last angle, since a zero step has no direction.
    if (logic->Rotatable && next != old) {
        glm::vec3 d = next - old;
        targetAngle = AtanDegrees(d.y, std::fabs(d.x));
        float side = logic->Side() == UnitSide::Player ? 1.0f : -1.0f;
        float sign = d.x < 0 ? -1.0f : 1.0f;
        // Flying against the way its side faces turns the angle over: a player group moving by
        // (-1, 1) gets 180 - 45 = 135, while a mirrored enemy group keeps 45.
        if (sign * side < 0) {
            targetAngle = 180 - targetAngle;
        }
    }
    transform.SetPosition(next);
}

void AircraftGroupVisual::Despawn() {
    // Stops pending launches first, so that none shows a plane on a view already given back.
    cancel.Set(Disposable());
    if (logic) {
        // The id comes from the logic, so the entry must go before `logic` is reset.
        Visuals().erase(logic->AgentId());
        logic.reset();
    }
    if (pool && pool->IsSpawned(GetObject())) {
        pool->Despawn(GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

void AircraftGroupVisual::Reflect(TypeBuilder<AircraftGroupVisual>& type) {
    type.Field("Children", &AircraftGroupVisual::Children);
}

} // namespace zorvan
