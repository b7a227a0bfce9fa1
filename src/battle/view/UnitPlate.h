#pragma once

#include "core/Disposable.h"
#include "core/FixedPoint.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

namespace zorvan {

class ActiveSkill;
class UnitLogic;

/// The skill plate of the HUD: the selected ship's face, the charge of its skill as a bar that runs on into an
/// over-charge, a "ready" mark, and whether the ship may withdraw. A tap casts the skill; holding shows its range.
class UnitPlate : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    /// The highest charge: ready, plus half a cooldown more.
    static constexpr float MaxCD = 1.5f;

    Ref<Image> face;
    Ref<Image> bar;
    Ref<Image> extraBar;
    Ref<Object> barRoot;
    Ref<Object> readyMark;
    /// How to cast ("tap"), shown only while a tap on the plate can cast: the skill switched on and input free.
    Ref<Object> hint;
    /// What the plate shows while no ship is selected.
    Ref<Object> emptyMark;
    Ref<Label> retreatText;
    Color retreatDisabledColor{0.5f, 0.5f, 0.5f, 1};

    void Init();
    void CastSkill();
    UnitLogic* Logic() const { return logic; }
    ActiveSkill* Skill() const { return skill; }
    /// The charge the bars head for: 0 after a cast, 1 when ready, up to `MaxCD`.
    float ChargeValue() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<UnitPlate>& type);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { showRangeCancel.Dispose(); }

private:
    void SetUnit(UnitLogic* unit);
    void UpdateSkillCooldownBar(bool smooth);

    Color retreatColor;
    UnitLogic* logic = nullptr;
    ActiveSkill* skill = nullptr;
    float velocity = 0;
    FixedPoint readyTime;
    Disposable showRangeCancel;
};

} // namespace zorvan
