#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Lets taps through the nearly clear pixels of its own image: those whose alpha is below 0.1.
class SetImageAlphaHitTestMinimumThreshold : public Component {
public:
    static constexpr float Threshold = 0.1f;

    static void Reflect(TypeBuilder<SetImageAlphaHitTestMinimumThreshold>& type) {}

protected:
    void Start() override;
};

} // namespace zorvan
