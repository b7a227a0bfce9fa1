/*
 * Equips the body of the enclosing unit view with a SkeletonGhost that carries this component's
 * reflected settings, copied once in Start, so a later change to these fields does not reach it.
 */
#include "battle/view/enemies/DashGhost.h"

#include "battle/view/UnitVisual.h"
#include "engine/animation/draw/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonGhost.h"
#include "engine/scene/Object.h"

namespace zorvan {

void DashGhost::Reflect(TypeBuilder<DashGhost>& type) {
    type.Field("interval", &DashGhost::interval)
        .Field("lifetime", &DashGhost::lifetime)
        .Field("tint", &DashGhost::tint);
}

void DashGhost::Start() {
    UnitVisual* view = GetObject().GetComponentInParent<UnitVisual>();
    Object* body = view ? view->Body.Get() : nullptr;
    // A view without a skeleton has nothing to copy.
    if (!body || !body->GetComponent<SkeletonRenderer>()) {
        return;
    }
    // Reuses a ghost already on the body and overwrites its settings.
    SkeletonGhost& ghost = body->GetOrAddComponent<SkeletonGhost>();
    ghost.interval = interval;
    ghost.lifetime = lifetime;
    ghost.tint = tint;
    ghost.SetEnabled(false);
}

} // namespace zorvan
