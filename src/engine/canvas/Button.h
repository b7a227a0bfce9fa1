#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/Delegate.h"

namespace zorvan {

/// A control that raises `onClick` when it is tapped while it may be used. A derived button may put its own
/// checks in front of `OnPointerClick` and then hand the event on to this one.
class Button : public Selectable, public PointerClickHandler {
public:
    Delegate<> onClick;

    void OnPointerClick(PointerEvent& event) override;
    /// Raises `onClick` as a tap would, when the button may be used; for clicks made by code.
    void Click();

    static void Reflect(TypeBuilder<Button>& type);
};

} // namespace zorvan
