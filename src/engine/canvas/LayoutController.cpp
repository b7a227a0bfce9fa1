#include "engine/canvas/LayoutController.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/scene/Object.h"

namespace zorvan {

void LayoutController::LateUpdate() {
    // Only the first controller of the tree's root lays it out, so each tree is laid out once.
    Object& root = LayoutRebuilder::LayoutRoot(GetObject());
    if (&root == &GetObject() && root.GetComponent<LayoutController>() == this) {
        LayoutRebuilder::Rebuild(root);
    }
}

} // namespace zorvan
