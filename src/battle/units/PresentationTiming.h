#pragma once

#include "battle/units/FixedPointField.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// The length of a presentation that holds the battle clock, kept as data so that the hold is the same with or
/// without its view.
class PresentationTiming : public CloneableData<PresentationTiming> {
public:
    FixedPoint Length;

    static void Reflect(TypeBuilder<PresentationTiming>& type) { type.Field("Length", &PresentationTiming::Length); }
};

} // namespace zorvan
