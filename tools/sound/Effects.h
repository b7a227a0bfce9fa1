#pragma once

#include "Recipe.h"
#include "Synth.h"

namespace zorvan::soundbank {

/// Seconds of sound that the effect adds after its input has ended.
double EffectTail(const Effect& effect);

/// Runs the effect over the whole buffer, in place.
void ApplyEffect(const Effect& effect, Buffer& buffer);

} // namespace zorvan::soundbank
