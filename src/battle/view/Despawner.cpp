/*
 * Arms a timer whenever the object is enabled and cancels it when the object is disabled, so a
 * timer from one spawn can't end the next one early.
 */
#include "battle/view/Despawner.h"

#include "battle/lockstep/LsObservable.h"
#include "core/Rx.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <chrono>

namespace zorvan {

void Despawner::Reflect(TypeBuilder<Despawner>& type) {
    type.Field("delay", &Despawner::delay).Field("useLsTime", &Despawner::useLsTime);
}

void Despawner::OnEnable() {
    // Drops a timer still held, so that one at most is pending.
    cancel.Dispose();
    Ref<Despawner> self(this);
    auto fire = [self](auto) {
        if (self) {
            self->Fire();
        }
    };
    if (useLsTime) {
        cancel = LsObservable::LocalTimer(delay, FixedPoint()).Subscribe(fire);
    } else {
        auto span = std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<double>(delay.ToDouble()));
        cancel = Rx::Timer(span).Subscribe(fire);
    }
}

void Despawner::OnDisable() {
    cancel.Dispose();
}

void Despawner::Fire() {
    if (!pool) {
        GetWorld().Destroy(GetObject());
    } else if (pool->IsSpawned(GetObject())) {
        // Reached only while the pool counts the object as spawned, so it isn't handed back twice.
        pool->Despawn(GetObject());
    }
}

} // namespace zorvan
