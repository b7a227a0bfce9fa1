#include "ui/animation/AutoRotator.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void AutoRotator::Reflect(TypeBuilder<AutoRotator>& type) {
    type.Field("speed", &AutoRotator::speed);
}

void AutoRotator::Update() {
    if (!isShowing) {
        return;
    }
    Transform& transform = GetObject().transform;
    float degrees = speed * static_cast<float>(GetWorld().time.deltaTime);
    transform.SetLocalRotation(transform.LocalRotation() * QuatFromEuler({0, 0, degrees}));
}

} // namespace zorvan
