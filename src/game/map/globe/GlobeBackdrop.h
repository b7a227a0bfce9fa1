#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

/// The room behind the globe: loads its picture into the world sprite on the same object when it wakes, so that the
/// globe's scene needs no package loaded before it is built.
class GlobeBackdrop : public Component {
public:
    std::string picturePath;

    static void Reflect(TypeBuilder<GlobeBackdrop>& type);

protected:
    void Start() override;
};

} // namespace zorvan
