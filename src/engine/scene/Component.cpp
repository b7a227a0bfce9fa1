/*
 * Answers a component's questions through its owner, and passes changes of its enabled flag on to
 * the world.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

World& Component::GetWorld() const {
    return owner->GetWorld();
}

const std::string& Component::Name() const {
    return owner->name;
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroying && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    // On an inactive object just the flag changes; ActivationChanged hands the component to the
    // world once the object turns active.
    if (!owner->ActiveInHierarchy() || destroying) {
        return;
    }
    if (value) {
        owner->GetWorld().ActivateComponent(*this);
    } else {
        owner->GetWorld().DeactivateComponent(*this);
    }
}

} // namespace zorvan
