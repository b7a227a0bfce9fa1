/*
 * Combines the groups at and above an object into one alpha, one interactable flag and one raycast
 * flag. The three queries share a single upward walk and keep no cached result, so a changed group
 * counts from the next call.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace zorvan {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

namespace {

// Disabled groups are passed over. A group that ignores its parents is itself visited before the
// walk stops.
template <typename Visit>
void ForEachGroup(const Object& object, Visit visit) {
    for (const Object* node = &object; node; node = node->Parent()) {
        if (CanvasGroup* group = node->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            if (!visit(*group) || group->ignoreParentGroups) {
                return;
            }
        }
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const Object& object) {
    float product = 1;
    ForEachGroup(object, [&](CanvasGroup& group) {
        // Clamped again because a reflected field need not have gone through SetAlpha.
        product *= std::clamp(group.alpha, 0.0f, 1.0f);
        return true;
    });
    return product;
}

bool CanvasGroup::IsInteractable(const Object& object) {
    bool result = true;
    // The assignment is also the visitor's return value, so the first group that says false ends
    // the walk.
    ForEachGroup(object, [&](CanvasGroup& group) { return result = group.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const Object& object) {
    bool result = true;
    ForEachGroup(object, [&](CanvasGroup& group) { return result = group.blocksRaycasts; });
    return result;
}

} // namespace zorvan
