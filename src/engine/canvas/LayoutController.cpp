#include "engine/canvas/LayoutController.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/scene/Object.h"

namespace zorvan {

void LayoutController::LateUpdate() {
    // Only the first controller of the tree's root lays it out, so each tree is laid out once.
    Object& root = LayoutRebuilder::LayoutRoot(GetObject());
    if (&root != &GetObject()) {
        return;
    }
    for (const auto& component : root.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller && controller->IsActiveAndEnabled()) {
            if (controller == this) {
                LayoutRebuilder::Rebuild(root);
            }
            return;
        }
    }
}

} // namespace zorvan
