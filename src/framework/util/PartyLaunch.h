#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Starts the install and payment tracking service when the game launches, with the app id and key of this store
/// build from the settings.
class PartyLaunch : public Component {
public:
    static void Reflect(TypeBuilder<PartyLaunch>&) {}

protected:
    void Start() override;
};

} // namespace zorvan
