#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "engine/animation/skeleton/SkeletonData.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zorvan {

class Object;

/// A costume's animated figure for screens: the skeleton "Ship/{id}/SkeletonUI_{id}", idling on a canvas.
namespace ShipFigure {

/// Loads the figure of `skinId`, its pictures first so that it finds them; a missing figure hands over null.
/// Ends once `put` has run, never with an error.
Observable<Signal> Load(int32_t skinId, std::function<void(std::shared_ptr<const SkeletonData>)> put);

/// A new figure under `parent`, its origin on the parent's centre, playing its idle motion; null without a
/// skeleton.
Object* Build(Object& parent, const std::shared_ptr<const SkeletonData>& skeleton);

} // namespace ShipFigure

} // namespace zorvan
