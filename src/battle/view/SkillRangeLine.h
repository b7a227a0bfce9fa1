#pragma once

#include "battle/units/SkillLogic.h"
#include "core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class LineRenderer;
class UnitVisual;

/// One line of a skill's range preview, on the water at its owner: drawn once, or again every rendered frame when
/// the line follows its owner (`LineParam::OnUpdate`).
class SkillRangeLine : public Component {
public:
    Ref<LineRenderer> Line;
    LineParam Param;
    Ref<UnitVisual> Visual;

    void Init(const LineParam& param, UnitVisual& visual);
    /// Draws `Param` into the line.
    void Apply();

    static void Reflect(TypeBuilder<SkillRangeLine>& type);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Disposable redraw;
    bool initialised = false;
};

/// Shows the range of `skill` from its owner until the handle is disposed or the owner dies; an empty handle when
/// there is nothing to show (no skill, an owner that is gone or has no view, no lines).
Disposable ShowSkillRange(ActiveSkill* skill, float extraWidth);

} // namespace zorvan
