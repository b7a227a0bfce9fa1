#pragma once

#include "battle/enemies/bosses/AddonBodyChange.h"
#include "battle/enemies/bosses/AddonTimeline.h"
#include "battle/units/UnitAddon.h"

namespace zorvan {

/// The add-on of boss 1891: a fixed timeline of casts and moves from its registration, and a new body once its
/// HP runs low.
class Boss1891 : public CloneableData<Boss1891, UnitAddon> {
public:
    std::vector<AddonTimelineAction> Actions;
    AddonBodyChange BodyChange;
    std::shared_ptr<AddonTimeline> Timeline;

    void OnPreload(AssetRequests& queue) override;

    static void Reflect(TypeBuilder<Boss1891>& type);

protected:
    void OnRegister() override;
};

} // namespace zorvan
