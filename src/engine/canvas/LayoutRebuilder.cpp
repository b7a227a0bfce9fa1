/*
 * Settles sizes and places in a tree of objects by two walks from the top down, widths before
 * heights, so that a height can depend on a finished width. The root of the walk is found by
 * climbing from an object for as long as an active layout group places it. Callers either rebuild
 * a root they already have or let the climb find it first.
 */
#include "engine/canvas/LayoutRebuilder.h"

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/LayoutController.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/scene/Object.h"

namespace zorvan {
namespace {

void Pass(Object& node, int axis) {
    if (!node.ActiveSelf() || node.IsDestroying()) {
        return;
    }
    // Fitters size their own object before the groups on it place the children in that size.
    std::vector<Ref<LayoutController>> controllers;
    for (const auto& component : node.Components()) {
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(component.get()); fitter && fitter->IsActiveAndEnabled()) {
            controllers.emplace_back(fitter);
        }
    }
    for (const auto& component : node.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller && !dynamic_cast<ContentSizeFitter*>(controller) && controller->IsActiveAndEnabled()) {
            controllers.emplace_back(controller);
        }
    }
    // The controllers were gathered beforehand, so one that changes the object's components does
    // not disturb this loop; a reference that has since become empty is skipped.
    for (const Ref<LayoutController>& entry : controllers) {
        if (LayoutController* controller = entry.Get()) {
            if (axis == 0) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    // Children come after their parent's controllers, so their own groups work within the size
    // just given to them.
    for (Object* child : node.Children()) {
        Pass(*child, axis);
    }
}

bool PlacedByParent(const Object& object) {
    Object* parent = object.Parent();
    if (!parent || LayoutUtility::IgnoresLayout(object)) {
        return false;
    }
    auto* group = parent->GetComponent<LayoutGroup>();
    return group && group->IsActiveAndEnabled();
}

} // namespace

namespace LayoutRebuilder {

Object& LayoutRoot(Object& object) {
    Object* node = &object;
    while (PlacedByParent(*node)) {
        node = node->Parent();
    }
    return *node;
}

void Rebuild(Object& root) {
    Pass(root, 0);
    Pass(root, 1);
}

void RebuildIfNeeded(Object& object) {
    Object& root = LayoutRoot(object);
    // A root without an active controller has nothing to lay out, so the call does nothing.
    for (const auto& component : root.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller && controller->IsActiveAndEnabled()) {
            Rebuild(root);
            return;
        }
    }
}

} // namespace LayoutRebuilder
} // namespace zorvan
