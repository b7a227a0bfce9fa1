#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "framework/ScreenDefine.h"
#include "framework/loader/TaskQueue.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zorvan {

class ScreenBase;

/// The root of a content scene. It waits for the start-up phase `Final`, registers with the scene manager, runs
/// its own load tasks, and then shows the screens the manager asks for. Screens it has built stay cached, only
/// deactivated, so coming back to one inside the scene just reactivates it.
class SceneBase : public Component {
public:
    using eScreenId = ScreenDefine::eScreenId;

    /// Screens built in this scene; made by `Init`.
    std::optional<std::map<eScreenId, Ref<ScreenBase>>> _loadedScreen;
    Ref<ScreenBase> _currentScreen;
    eScreenId _nextScreenId = eScreenId::Blank;
    J::TaskQueue loadList;

    /// True until the first screen of this scene has been built.
    bool IsFirstScreen() const { return !_loadedScreen || _loadedScreen->empty(); }

    /// Runs the scene's load tasks, then `OnFinishLoad`.
    void Init();
    void OnFinishLoad();
    /// Changes the shown screen inside this scene: the current one plays out and ends first.
    void ChangeScreen(eScreenId screenId, bool isReloadScreen);
    /// Shows `_nextScreenId`: reactivated when cached (unless reloading), else built from its template.
    void LoadNextScreen(bool isReloadScreen);
    /// Ends the current screen, then `OnFinish`.
    void EndScene(std::function<void()> OnFinish);
    /// Hides the resources bar and plays the current screen's out animation, then `callback`.
    void PlayOutAnimation(std::function<void()> callback);

    /// The back key: to the current screen.
    virtual void OnPressBackKey();

    /// A screen of this scene could not be shown (its template or one of its load tasks failed): it leaves the
    /// cache, and the scene manager shows the error and goes back.
    void ScreenFailed(eScreenId screenId, const std::string& reason);

    static void Reflect(TypeBuilder<SceneBase>& type) {}

protected:
    virtual void AddLoadTask() = 0;
    /// Runs once the scene's tasks are done, before the first screen is loaded.
    virtual void OnFinishLoadProcess() = 0;

    void Start() override;

private:
    void Built(eScreenId screenId, Object* built);
};

} // namespace zorvan
