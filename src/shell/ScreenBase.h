#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "framework/ScreenDefine.h"
#include "framework/loader/TaskQueue.h"
#include "shell/ScreenTutorialImageScript.h"

#include <functional>
#include <memory>

namespace zorvan {

/// The root component of a screen's template. It runs the screen's load tasks, dresses the base UI layer for the
/// screen (back panel and titles, resources bar, tutorial pages), fades it in, and ends it when the player leaves.
/// A screen is built once per scene visit and may be shown many times: `OnFinishLoad` and `OnFinishLoadProcess`
/// run at every showing.
class ScreenBase : public Component {
public:
    using eScreenId = ScreenDefine::eScreenId;

    eScreenId _screenId = eScreenId::Blank;
    J::TaskQueue loadList;
    /// The screen's tutorial pages; absent when it has none or they could not be loaded.
    std::shared_ptr<ScreenTutorialImageScript> screenTutorialImages;

    eScreenId screenId() const { return _screenId; }
    void screenId(eScreenId value) { _screenId = value; }

    /// Starts the screen's loading; overrides set themselves up, then call this.
    virtual void InitScreen();
    /// Plays the in animation (`forward`) or the out animation and then calls `onFinish`. The base has no in
    /// animation of its own and plays the back panel out.
    virtual void SetAndPlayAnimation(bool forward, std::function<void()> onFinish);
    /// The back key and the back panel's button: back along the stack, else to the home port.
    virtual void OnPressBackKey();
    virtual void OnFinishInAnimation() {}

    /// The screen is loaded (or shown again): the base UI is dressed for it, input flows again and it fades in.
    void OnFinishLoad();
    /// Ends the screen, then `OnFinish(isReloadScreen)`.
    void EndScreen(std::function<void(bool)> OnFinish, bool isReloadScreen);

    static void Reflect(TypeBuilder<ScreenBase>& type);

protected:
    virtual void AddLoadTask() = 0;
    /// Builds the view once the tasks are done; runs again each time the screen is shown.
    virtual void OnFinishLoadProcess() = 0;
    /// Releases what the screen holds (subscriptions, packages, popups) when it ends.
    virtual void EndScreenProccess() = 0;
    /// Goes back to `screenId` in place of the screen the stack names, whose entry it drops.
    void BackTo(eScreenId screenId, bool isReloadScreen = false);
};

} // namespace zorvan
