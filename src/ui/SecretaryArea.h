#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Marks the rectangle at the screen's edge where the secretary stands with her speech bubble while she is on
/// screen. Her layer carries it; the base UI layer measures it (`BaseUI::SecretaryClearance`), and screens keep what
/// they show out of it with `SecretaryInset`.
class SecretaryArea : public Component {
public:
    static void Reflect(TypeBuilder<SecretaryArea>& type) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace zorvan
