/*
 * Starts the timeline of Actions once the base registration is done and keeps it in Timeline.
 */
#include "battle/enemies/bosses/EnemyTimeline.h"

namespace zorvan {

void EnemyTimeline::OnRegister() {
    UnitAddon::OnRegister();
    Timeline = AddonTimeline::Start(Unit, Actions);
}

void EnemyTimeline::Reflect(TypeBuilder<EnemyTimeline>& type) {
    type.Field("Actions", &EnemyTimeline::Actions);
}

} // namespace zorvan
