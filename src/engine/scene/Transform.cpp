/*
 * Holds an object's local position, rotation and scale and derives world values through its
 * parents. The local setters end in Invalidate, which marks this transform and its descendants
 * stale; LocalToWorld rebuilds and caches the matrix on the next read. World setters convert into
 * the parent's space and then use the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace zorvan {
namespace {

// Maps an angle into [0, 360): -90 becomes 270, and 720 becomes 0.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) {
        wrapped += 360.0f;
    }
    // fmod of a value just under 0 may round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

// The product turns about z first, then x, then y; EulerFromQuat depends on this order.
glm::quat QuatFromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 EulerFromQuat(glm::quat q) {
    // Inverse of QuatFromEuler: rotation = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would give NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
        // takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetLocalPosition(glm::vec3 value) {
    localPosition = value;
    Invalidate();
}

void Transform::SetLocalRotation(glm::quat value) {
    localRotation = value;
    Invalidate();
}

void Transform::SetLocalScale(glm::vec3 value) {
    localScale = value;
    Invalidate();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuat(localRotation);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(QuatFromEuler(degrees));
}

const glm::mat4& Transform::LocalToWorld() const {
    if (!worldValid) {
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                          glm::scale(glm::mat4(1), localScale);
        Object* parent = owner.Parent();
        world = parent ? parent->transform.LocalToWorld() * local : local;
        worldValid = true;
    }
    return world;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat Transform::Rotation() const {
    Object* parent = owner.Parent();
    return parent ? parent->transform.Rotation() * localRotation : localRotation;
}

// Multiplies scales per axis and ignores rotation, so shear from an unevenly scaled parent is not
// represented.
glm::vec3 Transform::LossyScale() const {
    Object* parent = owner.Parent();
    return parent ? parent->transform.LossyScale() * localScale : localScale;
}

glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuat(Rotation());
}

void Transform::SetPosition(glm::vec3 value) {
    Object* parent = owner.Parent();
    SetLocalPosition(parent ? parent->transform.InverseTransformPoint(value) : value);
}

void Transform::SetRotation(glm::quat value) {
    Object* parent = owner.Parent();
    SetLocalRotation(parent ? glm::inverse(parent->transform.Rotation()) * value : value);
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    glm::vec3 forward = target - Position();
    // A target closer than about 1e-6 gives no usable direction to normalize, so the rotation
    // stays.
    if (glm::dot(forward, forward) < 1e-12f) {
        return;
    }
    SetRotation(glm::quatLookAtLH(glm::normalize(forward), up));
}

// Cached descendant matrices contain this one, so the mark must reach the whole subtree.
void Transform::Invalidate() {
    worldValid = false;
    hasChanged = true;
    for (Object* child : owner.Children()) {
        child->transform.Invalidate();
    }
}

} // namespace zorvan
