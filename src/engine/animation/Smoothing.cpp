/*
 * Moves values towards a target a frame at a time, by a damped spring or by capped steps, and
 * compares angles and floats. No state is kept between calls: the caller holds the current value
 * and the spring's velocity and passes both in again. The angle form picks the nearest equivalent
 * target and then runs the scalar spring.
 */
#include "engine/animation/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below finite when the caller passes zero.
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0) {
        return current;
    }
    // The spring's exact decay e^-x, approximated closely enough for x below 1 by a Pade-like polynomial.
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance the spring feels caps its speed: maxSpeed 10 with smoothTime 0.5 pulls
    // as if at most 5 units away.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((original - current > 0) == (result > original)) {
        // Landing on the target also brings the velocity to zero, so the next call starts at rest.
        result = original;
        velocity = (result - original) / deltaTime;
    }
    return result;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime,
                     float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0) {
        return current;
    }
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    glm::vec3 original = target;
    float maxChange = maxSpeed * smoothTime;
    float length = glm::length(change);
    // Shortens the whole vector, because a clamp per axis would change its direction.
    if (length > maxChange && length > 0) {
        change = change / length * maxChange;
    }
    target = current - change;
    glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    // A positive dot product means the result lies beyond the target as seen from `current`.
    if (glm::dot(original - current, result - original) > 0) {
        result = original;
        velocity = (result - original) / deltaTime;
    }
    return result;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // From 350 to 10 the target becomes 370, so the result may leave the range 0 to 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    glm::vec3 delta = target - current;
    float distance = glm::length(delta);
    if (distance <= maxDelta || distance == 0) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

float DeltaAngle(float current, float target) {
    // `fmod` stays within (-360, 360), so one correction is enough: from 350 to 10 gives -340,
    // then 20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta <= -180) {
        delta += 360;
    } else if (delta > 180) {
        delta -= 360;
    }
    return delta;
}

bool Approximately(float a, float b) {
    float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values, about 0.001 at 1000; the tiny floor makes two zeros
    // pass the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
}

} // namespace zorvan
