#pragma once

#include "shell/SceneBase.h"

namespace zorvan {

/// The scene of the lane maps and the support list; it loads nothing of its own.
class MapScene : public SceneBase {
public:
    static void Reflect(TypeBuilder<MapScene>& type) { type.Base<SceneBase>(); }

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override {}
};

} // namespace zorvan
