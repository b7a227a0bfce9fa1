#pragma once

#include "shell/SceneBase.h"

namespace zorvan {

/// The root of the scene "Story", which holds only the story screen.
class StoryScene : public SceneBase {
public:
    static void Reflect(TypeBuilder<StoryScene>& type) { type.Base<SceneBase>(); }

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override {}
};

} // namespace zorvan
