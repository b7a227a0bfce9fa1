#pragma once

#include <glm/vec3.hpp>

namespace zorvan {

/// The angles of the globe: the tilt of its controller about the world x axis and the turn of the globe about its
/// own y axis, both in degrees. The globe keeps them as plain numbers and builds its rotations from them.
namespace GlobeMath {

/// Lowest and highest tilt.
inline constexpr float UpMaxAngle = -30;
inline constexpr float DownMaxAngle = 75;
/// The tilt at which a focused harbor stands.
inline constexpr float XAxisAdjust = 15;
/// Degrees per radian, as the drag scale uses it.
inline constexpr float RadToDeg = 57.29578f;

/// The signed tilt of a rotation given by Euler angles in [0, 360): each component rounded to two places (half to
/// even); x inside [0, 90] gives x when y is 0, else x − 360; x outside gives x − 360 when y is 0, else x − 540.
float EulerAngle(glm::vec3 eulerAngle);

/// An angle in degrees brought into (−180, 180].
float Signed(float degrees);

/// The tilt after a drag of `delta` at `speed`: the new value, snapped to the limits when it would pass them.
float TiltAfterDrag(float tilt, float delta, float speed);

/// The turn that brings a harbor to the front: `tiltBy` is taken off the tilt and `yawBy` off the yaw, over
/// `duration` seconds (the angular distance at 180 degrees per second).
struct FocusTurn {
    float tiltBy = 0;
    float yawBy = 0;
    float duration = 0;
};
/// For a harbor at `latitude` and `longitude` (its pivot's Euler x and y) on a globe turned by `yaw` and tilted by
/// `tilt`: the tilt ends at 15 − latitude kept within the limits, and the yaw goes the shorter way round.
FocusTurn TurnToFront(float latitude, float longitude, float yaw, float tilt);

} // namespace GlobeMath
} // namespace zorvan
