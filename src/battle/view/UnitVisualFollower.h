#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

class UnitLogic;
class UnitVisual;

/// Keeps its object under a bone of a unit's skeleton, at water level in the unit's row: the selection mark follows
/// the ship's body as it rolls and drifts.
class UnitVisualFollower : public Component {
public:
    /// Follows `boneName` of the unit's view; nothing when the unit has no view or the view no such bone.
    void SetTarget(UnitLogic* unit, const std::string& boneName);
    UnitVisual* Visual() const { return visual.Get(); }

    static void Reflect(TypeBuilder<UnitVisualFollower>& type) {}

protected:
    void LateUpdate() override;

private:
    Ref<UnitVisual> visual;
    int bone = -1;
};

/// Lets a water effect drift with the sea, half a unit a second toward the player's side.
class WaterEffectMover : public Component {
public:
    static void Reflect(TypeBuilder<WaterEffectMover>& type) {}

protected:
    void Update() override;
};

/// Pins the chosen axes of its object's local position to `LocalPos`, whatever moves it.
class TransformKeeper : public Component {
public:
    glm::vec3 LocalPos{0};
    bool SetLocalPosX = false;
    bool SetLocalPosY = false;
    bool SetLocalPosZ = false;

    static void Reflect(TypeBuilder<TransformKeeper>& type);

protected:
    void LateUpdate() override;
};

/// Turns its object to the battle camera each time it is enabled.
class FaceToCamera : public Component {
public:
    static void Reflect(TypeBuilder<FaceToCamera>& type) {}

protected:
    void OnEnable() override;
};

} // namespace zorvan
