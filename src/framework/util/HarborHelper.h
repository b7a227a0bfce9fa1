#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// A placement aid for objects on the globe: `Reset` turns the object to face its parent.
class HarborHelper : public Component {
public:
    void Reset();

    static void Reflect(TypeBuilder<HarborHelper>& type) { type.Method("Reset", &HarborHelper::Reset); }
};

} // namespace zorvan
