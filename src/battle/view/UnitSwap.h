#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class UnitLogic;

/// The swap marker of the HUD: over the own ship that a dragged ship would trade places with, turning when the
/// two swap.
class UnitSwap : public Component {
public:
    void SetTarget(UnitLogic* target);
    void Clear();
    void Swap();
    UnitLogic* Current() const { return current; }

    /// Where over the candidate's body the marker stands, in world units: up from the body's bone at the water.
    glm::vec3 anchorOffset{0, 0.6f, 0};

    static void Reflect(TypeBuilder<UnitSwap>& type) { type.Field("anchorOffset", &UnitSwap::anchorOffset); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void KillTweens(bool complete);

    UnitLogic* current = nullptr;
    Tween tween;
};

} // namespace zorvan
