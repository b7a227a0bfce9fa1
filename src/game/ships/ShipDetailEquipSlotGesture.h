#pragma once

#include "core/Disposable.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// Tells a tap on an equipment slot from a long press: a press held 0.5 s within 50 units of where it went down is
/// a long press, raised then; a press released sooner within those 50 units is a tap. A press that moved further
/// raises neither, and the release after a long press raises nothing.
class ShipDetailEquipSlotGesture : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr float LongPressSeconds = 0.5f;
    static constexpr float MoveLimit = 50.0f;

    Delegate<> onClick;
    Delegate<> onLongPress;

    /// Where the last press went down.
    glm::vec2 pos{0};
    bool isLongPress = false;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ShipDetailEquipSlotGesture>& type);

protected:
    void OnDestroy() override { disposable.Dispose(); }

private:
    int pointerId = 0;
    Disposable disposable;
};

} // namespace zorvan
