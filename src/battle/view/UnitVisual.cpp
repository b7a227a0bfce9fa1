/*
 * Keeps the picture of one unit in step with the simulation: body, trail, anchors, HP bar and
 * animation. Init comes first; it stores the unit, builds the body the anchors bind to and enters
 * the view in the stage's map, where Get finds it by unit id. Visualize then eases position and
 * tilt toward the unit's state. Motions take a detour: AnimVisualize asks the unit to play one,
 * and the unit's PlayMotionEvent brings it to OnPlayMotion, where priorities decide. OnDestroy
 * ends the subscriptions, and OnDispose removes the map entries.
 */
#include "battle/view/UnitVisual.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/GameManager.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/UnitSide.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/EffectSeams.h"
#include "battle/view/UnitCollider.h"
#include "battle/view/UnitTapSender.h"
#include "battle/view/effects/HpBar.h"
#include "core/Log.h"
#include "engine/animation/Smoothing.h"
#include "engine/animation/draw/SkeletonRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace zorvan {

namespace {

glm::vec3 ToView(FixedVector v) {
    return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()};
}

} // namespace

void UnitVisual::Reflect(TypeBuilder<UnitVisual>& type) {
    type.Field("Collider", &UnitVisual::Collider)
        .Field("HpAnchor", &UnitVisual::HpAnchorObject)
        .Field("AttackAnchor", &UnitVisual::AttackAnchor)
        .Field("BodyAnchor", &UnitVisual::BodyAnchor)
        .Field("DamageAnchor", &UnitVisual::DamageAnchorFollower)
        .Field("SkillRoot", &UnitVisual::SkillRoot);
}

// Null for a null unit, without a stage, before Init has entered the view and after OnDispose has
// taken it out, so callers must test the result.
UnitVisual* UnitVisual::Get(const UnitLogic* unit) {
    BattleStage* stage = BattleStage::Instance();
    if (!unit || !stage) {
        return nullptr;
    }
    auto found = stage->UnitVisuals.find(unit->UnitId);
    return found != stage->UnitVisuals.end() ? found->second.Get() : nullptr;
}

Object& UnitVisual::DamageAnchor() {
    // Falling back on the view's own object means that a caller always gets a place to use, even
    // from a template without this anchor.
    return DamageAnchorFollower ? DamageAnchorFollower->GetObject() : GetObject();
}

Object& UnitVisual::HpAnchor() {
    return HpAnchorObject ? *HpAnchorObject : GetObject();
}

void UnitVisual::Awake() {
    LsAgentBehaviour::Awake();
    disposeOnDie = CompositeDisposable();
}

std::vector<Object*> UnitVisual::SubAnchors() const {
    std::vector<Object*> anchors;
    if (BoneFollower* body = BodyAnchor.Get()) {
        // Walks the whole tree below the body, a parent before its children. The body itself isn't
        // tested. Since `rfind` from position 0 can match only at the start, "SubAnchor2" counts
        // and "MySubAnchor" does not. The lambda calls itself, hence the `std::function`.
        std::function<void(Object&)> visit = [&](Object& node) {
            for (Object* child : node.Children()) {
                if (child->name.rfind("SubAnchor", 0) == 0) {
                    anchors.push_back(child);
                }
                visit(*child);
            }
        };
        visit(body->GetObject());
    }
    return anchors;
}

void UnitVisual::Init(UnitLogic& logic, bool isFriend) {
    // Set before all else, because CreateBody, InitAnim and the other steps read the unit through
    // this member.
    unitLogic = &logic;
    IsFriend = isFriend;
    GetObject().name = logic.Name;
    GetObject().transform.SetLocalPosition(ToView(logic.Pos()));
    if (logic.Side() == UnitSide::Enemy) {
        GetObject().transform.SetLocalScale({-1, 1, 1});
        if (UnitCollider* collider = Collider.Get()) {
            // Where the collider lies under this object, the two mirrorings cancel out and its box
            // keeps its unmirrored sides.
            collider->GetObject().transform.SetLocalScale({-1, 1, 1});
        }
    }
    // The order matters: PlaceHpAnchor measures the body made here, and the bindings below need
    // its skeleton.
    CreateBody();
    PlaceHpAnchor();
    if (HasAnim) {
        auto bind = [&](Ref<BoneFollower>& anchor, const char* bone) {
            if (!anchor) {
                return;
            }
            // A missing bone is logged and the anchor stays where the template put it, so one
            // faulty name doesn't stop the unit from being shown.
            if (Anim->FindBone(bone) < 0) {
                Log::Error("Bone not found <{}> {}", bone, logic.Name);
                return;
            }
            anchor->Bind(*Anim, bone);
        };
        bind(AttackAnchor, "Attack_Point");
        bind(BodyAnchor, "Body");
        bind(DamageAnchorFollower, "Damage_Point");
        InitAnim();
    }

    InitStatusIcons();
    InitSounds();
    InitShots();
    InitAircraft();
    InitAiming();
    InitTorpedoes();
    InitSkillVisuals();
    InitNumbers();

    if (UnitTapSender* sender = GetObject().GetComponent<UnitTapSender>()) {
        TapSender = Ref<UnitTapSender>(sender);
        sender->Init(*this);
    }

    EffectSeams::CreateHpBar(*this, isFriend);

    if (UnitCollider* collider = Collider.Get()) {
        // Touches can't hit the unit until it registers with the battle; the subscription below
        // switches the box on then.
        collider->SetEnabled(false);
    }
    Ref<UnitVisual> self(this);
    logic.ObserveRegister()
        .Subscribe([self](UnitLogic*) {
            if (self && self->Collider) {
                self->Collider->SetEnabled(true);
            }
        })
        .AddTo(subscriptions);
    if (BattleStage* stage = BattleStage::Instance()) {
        stage->UnitVisuals[logic.UnitId] = self;
    }
    UnitVisualLinks::Add(logic.UnitId, *this);
}

// Builds the body with the ship's skeleton, or a dummy when there is none. `Anim` gets a player in
// both cases, so `HasAnim` and not `Anim` tells whether there is something to play.
void UnitVisual::CreateBody() {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    std::shared_ptr<const SkeletonData> skeleton;
    if (assets) {
        auto found = assets->SkeletonUnits.find(unitLogic->Status->ShipId);
        if (found != assets->SkeletonUnits.end()) {
            skeleton = found->second;
        }
    }
    Object& body = GetObject().CreateChild(skeleton ? "Body" : "DummyBody");
    Body = Ref<Object>(&body);
    if (skeleton) {
        auto& player = body.AddComponent<SkeletonPlayer>();
        player.skeleton = skeleton;
        player.Initialize();
        body.AddComponent<SkeletonRenderer>();
        CreateTrail();
    }
    if (BattleStage* stage = BattleStage::Instance(); stage && stage->MainCamera) {
        // The world rotation is copied from the camera, so the flat figure faces it squarely.
        body.transform.SetRotation(stage->MainCamera->GetObject().transform.Rotation());
    }
    if (SkeletonPlayer* player = body.GetComponent<SkeletonPlayer>()) {
        Anim = Ref<SkeletonPlayer>(player);
        HasAnim = true;
    } else {
        Anim = Ref<SkeletonPlayer>(&body.AddComponent<SkeletonPlayer>());
        HasAnim = false;
    }
}

void UnitVisual::PlaceHpAnchor() {
    Object* anchor = HpAnchorObject.Get();
    Object* body = Body.Get();
    if (!anchor || !body) {
        return;
    }
    // The HP bar stands just over the figure as the camera sees it: lifted along the body's up, which faces the
    // camera, so that it neither slides sideways toward the screen's edges nor floats high over a low hull. The
    // template's height is the most, so that a towering figure keeps its bar on the screen.
    float lift = (anchor->transform.Position() - GetObject().transform.Position()).y;
    if (SkeletonPlayer* player = body->GetComponent<SkeletonPlayer>(); player && player->Valid()) {
        std::optional<float> top;
        for (const SkeletonDrawItem& item : player->DrawItems()) {
            // The corners of a unit square, scaled by the item's size, give the outline of each
            // drawn piece. Measured in the body's space, the highest y is the figure's top along
            // the body's own up.
            for (glm::vec2 corner :
                 {glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f)}) {
                glm::vec3 world(item.world * glm::vec4(corner * item.size, 0, 1));
                float y = body->transform.InverseTransformPoint(world).y;
                top = top ? std::max(*top, y) : y;
            }
        }
        if (top) {
            // With a template height of 3 and a top at 1.2, the bar goes to 1.2 plus the margin;
            // with a top at 4 it stays at 3. If nothing is drawn, `top` is empty and the
            // template's height holds.
            lift = std::min(lift, *top + HpAnchorMargin);
        }
    }
    anchor->transform.SetPosition(body->transform.TransformPoint({0, lift, 0}));
}

void UnitVisual::CreateTrail() {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    std::string path = assets ? assets->Effect("ShipTrail") : std::string();
    if (path.empty()) {
        return;
    }
    // The trail hangs on the view and not on the body, so it doesn't tilt when the body leans.
    Object* trail = assets->Templates().Instantiate(GetWorld(), path, &GetObject());
    if (!trail) {
        return;
    }
    Trail = Ref<Object>(trail);
    if (unitLogic->Side() == UnitSide::Enemy) {
        // The parent is already mirrored for this side, and a second mirroring brings the trail
        // back to its original handedness.
        trail->transform.SetLocalScale({-1, 1, 1});
    }
}

void UnitVisual::InitAnim() {
    // The motion timings come to the unit as data when it is made (the art's own timings, shared by every view
    // of one ship), so the battle is the same with or without views: the view hands on what the battle holds.
    if (BattleAssets* battle = BattleAssets::Instance()) {
        auto found = battle->AnimTimings.find(unitLogic->Status->ShipId);
        if (found != battle->AnimTimings.end() && found->second) {
            unitLogic->Status->SetAnimData(found->second);
        }
    }
    Ref<UnitVisual> self(this);
    motionHandler = unitLogic->PlayMotionEvent.AddListener(
        [self](UnitAnimMotion motion, const std::string& name, int priority, bool loop) {
            if (self) {
                self->OnPlayMotion(motion, name, priority, loop);
            }
        });
    // Asked for only after the listener is in place, or the view would miss its first motion.
    unitLogic->PlayMotion(UnitAnimMotion::Normal);
}

void UnitVisual::OnDestroy() {
    if (unitLogic && motionHandler) {
        // The event belongs to the unit, which can outlive this view. Zeroing the handle keeps a
        // second call from removing it again.
        unitLogic->PlayMotionEvent.RemoveListener(motionHandler);
        motionHandler = 0;
    }
    subscriptions.Dispose();
    disposeOnDie.Dispose();
    LsAgentBehaviour::OnDestroy();
}

void UnitVisual::OnDispose() {
    if (BattleStage* stage = BattleStage::Instance(); stage && unitLogic) {
        auto found = stage->UnitVisuals.find(unitLogic->UnitId);
        // Another view may have taken over the same unit id, and its entry must survive. The HP
        // bar below is checked for the same reason.
        if (found != stage->UnitVisuals.end() && found->second.Get() == this) {
            stage->UnitVisuals.erase(found);
        }
    }
    if (unitLogic) {
        UnitVisualLinks::Remove(unitLogic->UnitId, *this);
        if (zorvan::HpBar* bar = HpBar.Get(); bar && bar->Unit() == this) {
            EffectSeams::DisposeHpBar(*this);
        }
    }
    LsAgentBehaviour::OnDispose();
}

void UnitVisual::Visualize() {
    MoveVisualize();
    if (HasAnim) {
        AnimVisualize();
    }
}

void UnitVisual::MoveVisualize() {
    float delta = static_cast<float>(GetWorld().time.deltaTime);
    // Once the unit is dead or disposed, the view stays where it is and keeps its last target
    // angle; only the body's tilt goes on easing.
    if (unitLogic && unitLogic->IsRegistered() && !unitLogic->IsDisposed() && IsAlive(unitLogic)) {
        Transform& transform = GetObject().transform;
        // `velocity` carries over between frames, which keeps the motion even while the simulated
        // position changes in steps.
        transform.SetLocalPosition(SmoothDamp(transform.LocalPosition(), ToView(unitLogic->Pos()), velocity,
                                              LsManager::FloatDeltaTime, delta));
        // The body leans 5 degrees while the target lies to one side in x. A ship at rest, or
        // moving along z alone, returns to upright.
        if (unitLogic->IsMoving && unitLogic->TargetPos && unitLogic->TargetPos->x != unitLogic->Pos().x) {
            FixedPoint d = Norm(unitLogic->Side(), unitLogic->TargetPos->x - unitLogic->Pos().x);
            TargetAngle = d > FixedPoint() ? -5.0f : 5.0f;
        } else {
            TargetAngle = 0;
        }
    }
    if (Body) {
        // Nearer rows draw over farther ones.
        if (auto* renderer = Body->GetComponent<SkeletonRenderer>()) {
            // Tenths of a unit in depth, cut to whole numbers: z = 2.35 gives -23 and z = -1.25
            // gives 12, so the second is drawn on top.
            renderer->sortingOrder = static_cast<int>(-GetObject().transform.Position().z * 10);
        }
        SetBodyAngle([&](float current) {
            return SmoothDampAngle(current, TargetAngle, angleVelocity, LsManager::FloatDeltaTime, delta);
        });
    }
}

void UnitVisual::AnimVisualize() {
    // A finished one-shot is cleared before the choice below, which can then fall back to the
    // normal motion in the same frame. Priority 0 lets the next motion in.
    if (CurrentMotion != UnitAnimMotion::None && !CurrentMotionIsLoop) {
        auto track = AnimTrack();
        if (!track || track->IsComplete()) {
            CurrentMotion = UnitAnimMotion::None;
            CurrentMotionName.clear();
            CurrentMotionPriority = 0;
        }
    }
    if (IsAlive(unitLogic)) {
        if (!unitLogic->IsAAing) {
            if (CurrentMotion == UnitAnimMotion::None || CurrentMotion == UnitAnimMotion::AntiAir) {
                // Normal borrows the anti-air priority for this one call, since OnPlayMotion
                // refuses anything below the current priority. Afterwards its own priority is
                // restored, so that other motions can interrupt it.
                unitLogic->PlayMotion(UnitAnimMotion::Normal, UnitAnimMotionClass::Priority(UnitAnimMotion::AntiAir));
                CurrentMotionPriority = UnitAnimMotionClass::Priority(UnitAnimMotion::Normal);
            }
        } else if (CurrentMotion != UnitAnimMotion::AntiAir) {
            unitLogic->PlayMotion(UnitAnimMotion::AntiAir);
        }
    } else if (CurrentMotion != UnitAnimMotion::Wreck) {
        unitLogic->PlayMotion(UnitAnimMotion::Wreck);
    }
}

void UnitVisual::OnPlayMotion(UnitAnimMotion motion, const std::string& motionName, int priority, bool loop) {
    // With a current priority of 3, a request of 2 is dropped, while 3 or more replaces the
    // motion. An equal priority therefore restarts or switches it.
    if (priority < 1 || motion == UnitAnimMotion::None || priority < CurrentMotionPriority || motionName.empty()) {
        return;
    }
    CurrentMotion = motion;
    CurrentMotionName = motionName;
    CurrentMotionPriority = priority;
    CurrentMotionIsLoop = loop;
    if (SkeletonPlayer* player = Anim.Get(); player && player->Valid()) {
        // Qualified because the static member Get would otherwise hide the free function.
        std::string name = zorvan::Get(MotionOverride.get(), motionName);
        if (!player->HasAnimation(name)) {
            return;
        }
        player->SetAnimation(0, name, loop);
    }
}

std::shared_ptr<SkeletonTrack> UnitVisual::AnimTrack() const {
    SkeletonPlayer* player = Anim.Get();
    // Null stands for "no track", which AnimVisualize treats like a finished one.
    return player && player->Valid() ? player->Track(0) : nullptr;
}

void UnitVisual::SetBodyAngle(float z) {
    SetBodyAngle([z](float) { return z; });
}

void UnitVisual::SetBodyAngle(const std::function<float(float)>& turn) {
    Object* body = Body.Get();
    if (!body) {
        return;
    }
    glm::vec3 angles = body->transform.LocalEulerAngles();
    // Brings the angle into the signed range, so that a lean of -5 read back as 355 doesn't reach
    // `turn` as almost a full circle. Only z is changed, which keeps the body facing the camera.
    float current = angles.z > 180 ? angles.z - 360 : angles.z;
    angles.z = turn(current);
    body->transform.SetLocalEulerAngles(angles);
}

} // namespace zorvan
