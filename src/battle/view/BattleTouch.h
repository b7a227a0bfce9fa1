#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <map>
#include <optional>

namespace zorvan {

class UnitTapSender;

/// The touch layer over the battle scene, under the HUD's own controls: it finds what a finger touches in the
/// world (a unit's box, else the sea) and hands the press, tap and drag to that unit's sender or to the water.
/// A touch that moves no further than `tapDistance` pixels and lasts at most `tapDuration` seconds is a tap.
class BattleTouch : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
public:
    float tapDistance = 24;
    float tapDuration = 0.5f;

    /// Whether touches give orders now; false while the HUD blocks input or the interface is busy.
    static bool InputAccepted();
    /// Where the ray of a screen point meets the sea, or none above the horizon.
    static std::optional<glm::vec3> WaterPoint(glm::vec2 screen);
    /// The sender of the nearest unit view whose box the screen point's ray meets, or null.
    static UnitTapSender* UnitAt(glm::vec2 screen);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<BattleTouch>& type);

protected:
    void OnDisable() override;

private:
    struct Touch {
        Ref<UnitTapSender> unit;
        glm::vec2 start{0};
        double time = 0;
        bool dragging = false;
    };
    std::map<int, Touch> touches;
};

} // namespace zorvan
