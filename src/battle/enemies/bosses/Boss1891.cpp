/*
 * Gives a boss a looping timeline and an HP-triggered body change, loading the second body's
 * assets beforehand and starting both on registration.
 */
#include "battle/enemies/bosses/Boss1891.h"

namespace zorvan {

void Boss1891::OnPreload(AssetRequests& queue) {
    UnitAddon::OnPreload(queue);
    BodyChange.OnPreload(queue);
}

void Boss1891::OnRegister() {
    UnitAddon::OnRegister();
    Timeline = AddonTimeline::Start(Unit, Actions);
    BodyChange.Init(Unit);
}

void Boss1891::Reflect(TypeBuilder<Boss1891>& type) {
    type.Field("Actions", &Boss1891::Actions).Field("BodyChange", &Boss1891::BodyChange);
}

} // namespace zorvan
