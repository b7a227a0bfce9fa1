#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Fades, locks or hides from the pointer a whole subtree at once. Groups multiply their alpha down the tree and
/// any group that is not interactable or does not block raycasts switches that off below it, until a group that
/// ignores its parents.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float value);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The product of the groups' alphas above and at `object`.
    static float EffectiveAlpha(const Object& object);
    static bool IsInteractable(const Object& object);
    static bool BlocksRaycasts(const Object& object);

    static void Reflect(TypeBuilder<CanvasGroup>& type);

private:
    float alpha = 1;
};

} // namespace zorvan
