#pragma once

#include "core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>

namespace zorvan {

/// The empty scene between two content scenes: it lets go of the assets nothing uses any more, then loads the
/// scene of the screen being changed to, which replaces it.
class BlankScene : public Component {
public:
    /// The load of the next content scene.
    std::shared_ptr<SceneLoad> async;

    static void Reflect(TypeBuilder<BlankScene>& type) {}

protected:
    void Start() override;

private:
    static Routine LoadNext(Ref<BlankScene> self, std::string sceneName);
};

} // namespace zorvan
