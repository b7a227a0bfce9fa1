/*
 * Shows a simulated torpedo from launch to the fading of its wake. `Create` spawns a view and
 * `Init` binds it to the logic, whose hit and exhaust events end the run; until then `Visualize`
 * smooths the view toward the logic's position. Either event spawns its effect and calls
 * `Despawn`, which stops listening and starts the linger. As views are reused, `Init` must reset
 * whatever the last run left.
 */
#include "battle/view/effects/TorpedoVisual.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "battle/view/effects/ViewMath.h"
#include "core/Rx.h"
#include "engine/animation/Smoothing.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <chrono>

namespace zorvan {

TorpedoVisual* TorpedoVisual::Create(const std::shared_ptr<TorpedoLogic>& logic) {
    if (!logic) {
        return nullptr;
    }
    Object* made = EffectPool::Spawn("Torpedo", ToVec3(logic->Pos()));
    auto* view = made ? made->GetComponent<TorpedoVisual>() : nullptr;
    if (view) {
        view->Init(logic);
    }
    return view;
}

void TorpedoVisual::Init(const std::shared_ptr<TorpedoLogic>& torpedo) {
    logic = torpedo;
    // Drops a return timer from an earlier run, which could otherwise take the view back in the
    // middle of this one.
    linger.Set(Disposable());
    // Smoothing speed from the last run would throw the view off its new start.
    v = glm::vec3(0);
    Transform& transform = GetObject().transform;
    transform.SetPosition(ToVec3(torpedo->Pos()));
    glm::vec3 heading = ToVec3(torpedo->Direction);
    // The yaw is negated: a heading along +z has an angle of 90 degrees and turns the view by -90.
    transform.SetLocalEulerAngles({0, -AtanDegrees(heading.z, heading.x), 0});
    Ref<TorpedoVisual> self(this);
    Disposable hits = torpedo->ObserveHit().Subscribe([self](UnitLogic* unit) {
        if (self) {
            self->OnHit(unit);
        }
    });
    Disposable end = torpedo->ObserveExhaust().Subscribe([self](TorpedoLogic*) {
        if (self) {
            self->OnExhaust();
        }
    });
    // Puts both subscriptions behind one handle, so that setting `cancel` again ends them
    // together.
    cancel.Set(Disposable([hits, end] {
        hits.Dispose();
        end.Dispose();
    }));
}

void TorpedoVisual::Visualize() {
    if (!logic || logic->IsDisposed()) {
        return;
    }
    Transform& transform = GetObject().transform;
    transform.SetPosition(SmoothDamp(transform.Position(), ToVec3(logic->Pos()), v, LsManager::FloatDeltaTime,
                                     float(GetWorld().time.deltaTime)));
}

void TorpedoVisual::OnHit(UnitLogic* target) {
    UnitVisualLink* view = UnitVisualLinks::Get(target);
    DamageType type = logic && logic->Procedure ? logic->Procedure->DamageType() : DamageType::Torpedo;
    // A target without a view has no gate, so its splash is shown. With a view, a yes also closes
    // the gate for a while; a refusal skips the splash but the run still ends.
    if (!view || view->CanPlayVFX(UnitVFX::Hit, type, true)) {
        glm::vec3 at = target ? ToVec3(target->Pos()) : GetObject().transform.Position();
        // Halfway between the view, which trails the simulation, and the target.
        EffectPool::Spawn("TorpedoHit", (GetObject().transform.Position() + at) * 0.5f);
    }
    Despawn();
}

void TorpedoVisual::OnExhaust() {
    if (Object* swirl = EffectPool::Spawn("TorpedoExhaust", GetObject().transform.Position())) {
        glm::vec3 heading = logic ? ToVec3(logic->Direction) : glm::vec3(1, 0, 0);
        swirl->transform.SetLocalEulerAngles({0, 0, AtanDegrees(heading.z, heading.x)});
    }
    Despawn();
}

void TorpedoVisual::Despawn() {
    // Stops listening first, so that a later event of the same torpedo cannot end the run twice.
    cancel.Set(Disposable());
    // A view that no pool handed out is destroyed after the linger instead of returned.
    if (!pool) {
        GetWorld().Destroy(GetObject(), LingerSeconds);
        return;
    }
    Ref<TorpedoVisual> self(this);
    Ref<Object> object(&GetObject());
    Pool* from = pool;
    linger.Set(Rx::Timer(std::chrono::seconds(static_cast<int>(LingerSeconds)), Scheduler::Unscaled())
                   .Subscribe([self, object, from](int64_t) {
                       // Much can happen during the linger: the view may be destroyed or already
                       // returned, which clears `pool`. The object goes back only if it is still
                       // out from the same pool.
                       if (self && object && self->pool == from && from->IsSpawned(*object)) {
                           self->logic.reset();
                           from->Despawn(*object);
                       }
                   }));
}

void TorpedoVisual::OnDestroy() {
    cancel.Dispose();
    linger.Dispose();
    LsAgentBehaviour::OnDestroy();
}

} // namespace zorvan
