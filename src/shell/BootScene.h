#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// The first scene of the application and the target of a restart: it destroys the application root of the run
/// before, with every manager under it, and moves on to the splash.
class BootScene : public Component {
public:
    static void Reflect(TypeBuilder<BootScene>& type) {}

protected:
    void Start() override;
};

} // namespace zorvan
