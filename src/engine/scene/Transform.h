#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zorvan {

class Object;

/// Position, rotation and scale of an object relative to its parent. World values are derived on demand and
/// cached until this transform or one of its parents changes. y is up; in the battle, x is the column and z the row.
class Transform {
public:
    explicit Transform(Object& owner) : owner(owner) {}

    glm::vec3 LocalPosition() const { return localPosition; }
    glm::quat LocalRotation() const { return localRotation; }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(glm::vec3 value);
    void SetLocalRotation(glm::quat value);
    void SetLocalScale(glm::vec3 value);

    /// Euler angles in degrees, each in [0, 360), applied in the order z, x, y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 world);
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const { return glm::vec3(WorldToLocal() * glm::vec4(world, 1)); }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    /// Turns the object so that its forward axis points at `target`, keeping `up` above.
    void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

    /// Set whenever the transform or a parent changes; cleared by whoever reads it.
    bool hasChanged = true;

    /// Marks this transform and all below it as moved. Called by the object when it is reparented.
    void Invalidate();

private:
    Object& owner;
    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};
    mutable glm::mat4 world{1};
    mutable bool worldValid = false;
};

/// Euler angles in degrees (order z, x, y), each in [0, 360).
glm::vec3 EulerFromQuat(glm::quat rotation);
glm::quat QuatFromEuler(glm::vec3 degrees);

} // namespace zorvan
