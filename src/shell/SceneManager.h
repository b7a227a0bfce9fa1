#pragma once

#include "core/ReactiveProperty.h"
#include "core/Subject.h"
#include "core/Task.h"
#include "engine/scene/Reflection.h"
#include "framework/KerzoSingletonComponent.h"
#include "framework/ScreenDefine.h"
#include "shell/ScreenEvent.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class SceneBase;

/// The one navigator: every move between screens goes through `ChangeScreen`, which keeps the back stack, swaps
/// screens inside the scene root or crosses to another scene through "_blank". It enters the game after the title
/// (`Initialize`), handles the back key once per rendered frame, and carries the flags the input gate reads.
class SceneManager : public Kerzo::SingletonComponent<SceneManager> {
public:
    using eScreenId = ScreenDefine::eScreenId;

    /// The screen shown now.
    eScreenId currentScreenId = eScreenId::Blank;
    /// The screen last changed to: the target during a change, the shown screen afterwards.
    eScreenId nextScreenId = eScreenId::Blank;
    /// What `nextScreenId` was before the last change.
    eScreenId prevScreenId = eScreenId::Blank;
    /// The back stack, top last. Screens also pop, peek and clear it.
    std::vector<eScreenId> screenStack;
    /// `Initialize` does nothing while set.
    bool isInitialized = false;
    /// The scene root that registered itself; empty while a scene is being left. Replaced by `Initialize`.
    std::shared_ptr<ReactiveProperty<Ref<SceneBase>>> currentScene =
        std::make_shared<ReactiveProperty<Ref<SceneBase>>>();
    /// One entry per running animation that blocks input.
    std::vector<bool> animationStack;
    /// A screen change is under way; cleared when the new screen has finished loading.
    bool isChangeScreenProcessing = false;

    /// A popup or screen animation is running.
    bool isAnimating() const { return _isAnimating; }
    void isAnimating(bool value) { _isAnimating = value; }

    /// Enters the game screens after the title: the base UI layer, the phase `Final`, and the first screen (the
    /// first-play tutorial's screen while it runs).
    void Initialize(eScreenId screenId);
    /// Goes to `screenId`; see the class comment.
    void ChangeScreen(eScreenId screenId, bool isReloadScreen = false, bool isBackKey = false);
    /// The base UI fade-in, then `callback`.
    void PlayFadeIn(std::function<void()> callback);
    /// Back to the boot scene (the root's `Restart`).
    void Restart();
    /// A screen could not be shown: the error is shown, input flows again, and navigation goes back to where it
    /// came from (to the home port when that is the failed screen itself; a restart is offered when there is
    /// nowhere to go).
    void ScreenFailed(eScreenId failed);

    /// The input gate (`InputGate`) over this manager's flags: no call in flight, a scene manager alive, no popup or
    /// screen animation, no screen change.
    static bool IsInteractable();
    /// The gate without the call and screen-change tests.
    static bool IsInteractableWhenAnimation();

    /// What the home port's controllers hear of screen changes.
    Observable<ScreenEvent> ScreenEvents() const { return screenEvents; }
    void Report(ScreenEvent::Kind kind, eScreenId screenId) const { screenEvents.OnNext({kind, screenId}); }

    /// Takes the back key before the scene does while the secretary is in full-screen mode: answers whether it
    /// took it. The secretary sets it while it lives.
    std::function<bool()> secretaryBackKey;

    static void Reflect(TypeBuilder<SceneManager>& type);

protected:
    void Init() override {}
    void Update() override;

private:
    /// Plays an unread story of the chosen event before its operation screen; true when it took over the change.
    bool CheckEventStory(eScreenId screenId);
    /// Sends a player still in the first-play tutorial to the screen of the phase; false when the phase leads to
    /// the home port as usual.
    bool RouteTutorial();
    void PlayFirstStory();
    void CallBackFinishFadeOut();
    void UnLoadScene();
    void LoadBlankFor(eScreenId screenId);
    static Task<void> Enter(Ref<SceneManager> self, eScreenId screenId);
    /// An error popup whose closing runs `then`; without a popup layer `then` runs at once.
    static void ShowError(std::function<void()> then);

    bool _isAnimating = false;
    /// The last change pushed onto the back stack (it was no back-key change).
    bool lastChangePushed = false;
    Subject<ScreenEvent> screenEvents;
};

} // namespace zorvan
