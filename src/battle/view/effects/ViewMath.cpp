/*
 * Computes the angles, in degrees, by which views turn their sprites.
 */
#include "battle/view/effects/ViewMath.h"

#include <cmath>
#include <numbers>

namespace zorvan {

float AtanDegrees(float y, float x) {
    return std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>;
}

float HalfRoll(float rise, float run, bool leftToRight) {
    // 90 / pi: radians to half degrees.
    constexpr float angleRatio = 28.64789f;
    float roll = std::atan2(rise, std::fabs(run)) * angleRatio;
    // Rise 1 and run 1 give 22.5 to the right; run -1 to the left gives 157.5.
    return leftToRight ? roll : 180.0f - roll;
}

} // namespace zorvan
