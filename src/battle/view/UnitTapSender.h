#pragma once

#include "core/Disposable.h"
#include "core/FixedVector.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <optional>

namespace zorvan {

class DragLine;
class GridRenderer;
class UnitLogic;
class UnitVisual;

/// Touch on one unit view. A press selects the unit (or, on an enemy, points the selected ship at it); a tap on an
/// own ship flashes its tile and reach; dragging an own ship shows the line to the finger, the target tile with the
/// reach the ship would have there and the swap marker, and releasing orders the move, the ship standing there
/// going the other way. Orders go through the HUD, never into the simulation.
class UnitTapSender : public Component {
public:
    UnitLogic* Logic = nullptr;

    void Init(UnitVisual& visual);
    /// Whether the unit takes taps and drags (the local player's ships).
    bool Draggable() const;

    void OnPressed();
    void OnTapped();
    void OnTransformStarted();
    /// `screen` is the finger's position in screen pixels.
    void OnTransformed(glm::vec2 screen);
    void OnTransformCompleted();

    std::optional<FixedVector> TargetPos() const { return targetPos; }
    UnitLogic* SwapUnit() const { return swapUnit; }

    /// The shared overlays and their fade; made on first use in each battle.
    static GridRenderer* GridMove();
    static GridRenderer* GridAttack();
    static void ShowGridRange(UnitLogic& unit, std::optional<FixedVector> myPos);
    static void HideGridRange(float delay, float duration);
    static void SetGridAlpha(float value);
    /// Forgets the overlays and their fade; the battle's end calls it.
    static void ResetShared();

    static void Reflect(TypeBuilder<UnitTapSender>& type) {}

protected:
    void OnDestroy() override { cancel.Dispose(); }

private:
    void UpdateSwapUnit();
    void ShowDragLine(glm::vec3 point);
    void HideDragLine(float delay, float duration);

    std::optional<FixedVector> targetPos;
    UnitLogic* swapUnit = nullptr;
    Disposable cancel;
    Ref<DragLine> dragLine;
};

/// Touch on the sea: a tap moves the selected ship to the tapped tile.
class WaterTapSender {
public:
    /// `world` is where the tap met the water.
    static void OnTapped(glm::vec3 world);
};

} // namespace zorvan
