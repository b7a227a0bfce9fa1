#pragma once

#include "battle/enemies/bosses/AddonTimeline.h"
#include "battle/units/UnitAddon.h"

namespace zorvan {

/// An add-on that is a timeline and nothing else: its steps start when the unit registers.
class EnemyTimeline : public CloneableData<EnemyTimeline, UnitAddon> {
public:
    std::vector<AddonTimelineAction> Actions;
    std::shared_ptr<AddonTimeline> Timeline;

    static void Reflect(TypeBuilder<EnemyTimeline>& type);

protected:
    void OnRegister() override;
};

} // namespace zorvan
