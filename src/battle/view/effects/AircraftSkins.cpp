/*
 * Puts the look named by a master data row on a plane; the lookups all come first, so a missing
 * row or skeleton changes nothing, and only then is the renderer rewritten and restarted.
 */
#include "battle/view/effects/AircraftSkins.h"

#include "battle/units/BattleMaster.h"
#include "battle/view/effects/BattleViewContext.h"
#include "core/Log.h"
#include "data/master/AircraftSkin.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include <stdexcept>

namespace zorvan {

bool ChangeAircraftSkin(SkeletonPlayer* renderer, int id) {
    if (!renderer) {
        return false;
    }
    auto row = BattleMaster::Current().GetAircraftSkin(id);
    if (!row) {
        return false;
    }
    // The lookup may be an empty function, and calling an empty std::function throws, so it is
    // tested before use.
    const auto& lookup = BattleViewContext::Current().AircraftSkeleton;
    auto skeleton = lookup ? lookup(row->Skeleton) : nullptr;
    if (!skeleton) {
        return false;
    }
    renderer->skeleton = skeleton;
    renderer->initialSkin = row->Skin;
    try {
        renderer->Initialize();
    } catch (const std::invalid_argument&) {
        Log::Error("AircraftSkin not found. {0},{1},{2}", id, row->Skeleton, row->Skin);
        return false;
    }
    return true;
}

} // namespace zorvan
