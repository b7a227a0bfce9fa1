#pragma once

#include "engine/scene/Reflection.h"
#include "shell/SceneBase.h"
#include "shell/ScreenBase.h"

namespace zorvan {

/// The scene of the two-player lobby: nothing of its own to load.
class LobbyScene : public SceneBase {
public:
    static void Reflect(TypeBuilder<LobbyScene>& type) { type.Base<SceneBase>(); }

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override {}
};

/// The lobby's screen: the panel does the work; the back key returns to the home port.
class LobbyScreen : public ScreenBase {
public:
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<LobbyScreen>& type) { type.Base<ScreenBase>(); }

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override {}
    void EndScreenProccess() override {}
};

} // namespace zorvan
