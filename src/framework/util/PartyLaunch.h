#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Starts the install and payment tracking service when the game launches, with the app id and key of this store
/// build from the settings. A missing or malformed pair is logged and leaves tracking off.
class PartyLaunch : public Component {
public:
    /// The service was started with a valid pair.
    bool Started() const;

    static void Reflect(TypeBuilder<PartyLaunch>&) {}

protected:
    void Start() override;

private:
    bool started = false;
};

} // namespace zorvan
