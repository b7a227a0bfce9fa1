#pragma once

#include "shell/SceneBase.h"

namespace zorvan {

/// The scene of the home port and the battle result: nothing to load of its own.
class MainScene : public SceneBase {
public:
    static void Reflect(TypeBuilder<MainScene>& type) { type.Base<SceneBase>(); }

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override {}
};

} // namespace zorvan
