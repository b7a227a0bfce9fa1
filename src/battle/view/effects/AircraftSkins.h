#pragma once

namespace zorvan {

class SkeletonPlayer;

/// Dresses a plane's skeleton as the `AircraftSkin` row `id` says: the row's preloaded skeleton with the row's skin,
/// started afresh. False, leaving the plane as it was, without a renderer, without the row or when the battle did
/// not preload its skeleton; false with an error logged when the skeleton lacks the skin (the renderer then holds
/// the new skeleton, unposed).
bool ChangeAircraftSkin(SkeletonPlayer* renderer, int id);

} // namespace zorvan
