#pragma once

#include <glm/glm.hpp>

#include <limits>

namespace zorvan {

/// Follows `target` with a critically damped spring that takes about `smoothTime` seconds to get there and never
/// passes it. `velocity` carries the spring's state from call to call; `maxSpeed` limits it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime,
                     float maxSpeed = std::numeric_limits<float>::infinity());
/// As `SmoothDamp`, for angles in degrees, going the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = std::numeric_limits<float>::infinity());

/// `current` moved towards `target` by at most `maxDelta`; within reach it returns `target` exactly.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

/// The shortest signed turn from `current` to `target`, in degrees within (-180, 180].
float DeltaAngle(float current, float target);
/// Equal within a few steps of float precision at their size.
bool Approximately(float a, float b);

} // namespace zorvan
