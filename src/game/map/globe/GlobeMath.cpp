/*
 * Plain angle arithmetic for the globe, in degrees and without state: reading a signed tilt,
 * wrapping, limiting a drag and planning the turn to a harbor.
 */
#include "game/map/globe/GlobeMath.h"

#include <algorithm>
#include <cmath>

namespace zorvan::GlobeMath {

namespace {

float RoundTwoPlaces(float value) {
    // Half to even, as the tilt reading rounds.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

} // namespace

float EulerAngle(glm::vec3 eulerAngle) {
    float x = RoundTwoPlaces(eulerAngle.x);
    float y = RoundTwoPlaces(eulerAngle.y);
    if (x >= 0 && x <= 90) {
        return y == 0 ? x : x - 360;
    }
    return y == 0 ? x - 360 : x - 540;
}

float Signed(float degrees) {
    // `fmod` keeps the sign, so one correction is enough: 190 becomes -170, and -180 becomes 180.
    float value = std::fmod(degrees, 360.0f);
    if (value > 180) {
        value -= 360;
    } else if (value <= -180) {
        value += 360;
    }
    return value;
}

float TiltAfterDrag(float tilt, float delta, float speed) {
    float turned = tilt + delta * RadToDeg * speed;
    return std::clamp(turned, UpMaxAngle, DownMaxAngle);
}

FocusTurn TurnToFront(float latitude, float longitude, float yaw, float tilt) {
    auto half = [](float angle) { return angle > 180 ? angle - 360 : angle; };
    float lat = half(latitude);
    float lon = half(longitude);
    float turned = half(yaw);
    FocusTurn turn;
    // Taking `d` off the tilt leaves 15 - latitude. The limits apply to that result: latitude 60
    // at tilt 0 gives 45, cut to 30 so that the tilt ends at -30.
    float d = lat + tilt - XAxisAdjust;
    if (tilt - d < UpMaxAngle) {
        d = tilt - UpMaxAngle;
    } else if (tilt - d > DownMaxAngle) {
        d = tilt - DownMaxAngle;
    }
    // Longitude 170 with yaw 100 gives 270, which becomes -90, the shorter way.
    float b = lon + turned;
    if (b > 180) {
        b -= 360;
    } else if (b < -180) {
        b += 360;
    }
    turn.tiltBy = d;
    turn.yawBy = b;
    turn.duration = std::sqrt(d * d + b * b) / 180.0f;
    return turn;
}

} // namespace zorvan::GlobeMath
