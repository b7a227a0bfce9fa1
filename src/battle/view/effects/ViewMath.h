#pragma once

#include "core/FixedPoint.h"
#include "core/FixedVector.h"

#include <glm/glm.hpp>

namespace zorvan {

// The views follow the simulation in floating point; these are the only conversions they use.

inline glm::vec3 ToVec3(const FixedVector& v) {
    return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()};
}

inline float ToSeconds(FixedPoint t) {
    return t.ToFloat();
}

/// Degrees of atan2(y, x).
float AtanDegrees(float y, float x);

/// The roll of a sprite flying along `d` (x the flight, y or z the rise), as the shot views tilt it: half the angle
/// in degrees, mirrored for a flight toward -x.
float HalfRoll(float rise, float run, bool leftToRight);

} // namespace zorvan
