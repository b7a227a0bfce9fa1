/*
 * Moves the game between screens. Within a scene the target is passed to the registered SceneBase;
 * across scenes the out animation, fade-out, EndScene and the load of "_blank" follow one another
 * through callbacks. The ids and the back stack are updated before any of this starts, so later
 * steps find the target in nextScreenId. When a screen cannot be shown, ScreenFailed takes back
 * the push and turns around.
 */
#include "shell/SceneManager.h"

#include "core/Log.h"
#include "engine/input/Keyboard.h"
#include "framework/TextLookup.h"
#include "framework/rpc/ErrorPresenter.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneBase.h"
#include "shell/SceneManagerFlags.h"
#include "ui/BaseUIBridge.h"
#include "ui/widgets/InputGate.h"

#include <optional>

namespace zorvan {

void SceneManager::Reflect(TypeBuilder<SceneManager>& type) {
    type.Method("Restart", &SceneManager::Restart);
}

void SceneManager::ChangeScreen(eScreenId screenId, bool isReloadScreen, bool isBackKey) {
    // This runs before any id, flag or stack entry is touched, so a story that takes over leaves
    // the navigation state as it was. Its own later change to Story passes, since only
    // EventOperation is checked.
    if (CheckEventStory(screenId)) {
        return;
    }
    // Returning before the flag is raised matters: no screen would load to lower it again, and
    // input would stay blocked.
    if (!isReloadScreen && screenId == currentScreenId) {
        return;
    }
    isChangeScreenProcessing = true;
    // A question asked on the screen being left never follows the player to the next one.
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->DismissQuestion();
    }
    Report(ScreenEvent::Kind::ChangeStarted, screenId);
    lastChangePushed = !isBackKey;
    if (!isBackKey) {
        // From Port to ShipList this pushes Port; from there to ShipDetail it pushes ShipList,
        // leaving Port, ShipList on the stack. A back-key change pushes nothing, so going back
        // does not grow the stack.
        screenStack.push_back(nextScreenId);
    }
    prevScreenId = nextScreenId;
    nextScreenId = screenId;
    // Port is the bottom of navigation: the entry pushed just above goes too, and nothing is left
    // to go back to.
    if (screenId == eScreenId::Port) {
        screenStack.clear();
    }

    const ScreenDefine::ScreenData* next = ScreenDefine::Find(nextScreenId);
    Report(ScreenEvent::Kind::Leaving, currentScreenId);
    const ScreenDefine::ScreenData* current = ScreenDefine::Find(currentScreenId);
    if (!next) {
        // Only the title and the black house have no row, and nothing navigates to them.
        Log::Error("[SceneManager] the screen {} has no row in the screen table", EnumToString(screenId));
        isChangeScreenProcessing = false;
        return;
    }
    SceneBase* scene = currentScene->Value().Get();
    // A current screen without a row counts as being in another scene, so the change then takes
    // the route through "_blank".
    if (current && next->_sceneId == current->_sceneId) {
        // Without a registered root the scene is still starting; it shows `nextScreenId` once it is ready.
        if (scene) {
            // Port is reloaded whatever the caller asked for, so a cached instance of it is not
            // reused.
            if (screenId == eScreenId::Port) {
                scene->ChangeScreen(eScreenId::Port, true);
            } else {
                scene->ChangeScreen(nextScreenId, isReloadScreen);
            }
        }
        return;
    }

    Ref<SceneManager> self(this);
    auto fadeOut = [self] {
        auto afterFade = [self] {
            if (self) {
                self->CallBackFinishFadeOut();
            }
        };
        if (BaseUIBridge* ui = BaseUIBridge::Current()) {
            ui->FadeOut(afterFade);
        } else {
            afterFade();
        }
    };
    // The scene plays its screen out before the fade begins. With no scene registered, the fade
    // starts right away.
    if (scene) {
        scene->PlayOutAnimation(fadeOut);
    } else {
        fadeOut();
    }
}

// The screen is ended only after the fade-out, and the scene is unloaded only once EndScene has
// called back.
void SceneManager::CallBackFinishFadeOut() {
    Ref<SceneManager> self(this);
    auto unload = [self] {
        if (self) {
            self->UnLoadScene();
        }
    };
    if (SceneBase* scene = currentScene->Value().Get()) {
        scene->EndScene(unload);
    } else {
        unload();
    }
}

// Unregistering comes before the load, so until the next root registers itself, ChangeScreen and
// Update find no scene to call.
void SceneManager::UnLoadScene() {
    // A scene left before any of its screens appeared is left all the same, so that the change can finish.
    currentScene->Set(nullptr);
    GetWorld().LoadScene("_blank");
}

// Unlike ChangeScreen, this pushes nothing, keeps prevScreenId and reports no event. It serves
// entry into the game, where there is no screen to leave.
void SceneManager::LoadBlankFor(eScreenId screenId) {
    currentScreenId = screenId;
    nextScreenId = screenId;
    GetWorld().LoadScene("_blank");
}

void SceneManager::PlayFadeIn(std::function<void()> callback) {
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->FadeIn(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void SceneManager::Restart() {
    if (KerzoRoot* root = KerzoRoot::instance()) {
        root->Restart();
    } else {
        GetWorld().LoadScene("_boot");
    }
}

void SceneManager::ScreenFailed(eScreenId failed) {
    isChangeScreenProcessing = false;
    // If Port to ShipList fails, the Port pushed for it is popped again. The top is compared first
    // because screens also change the stack themselves.
    if (lastChangePushed && !screenStack.empty() && screenStack.back() == prevScreenId) {
        screenStack.pop_back();
    }
    lastChangePushed = false;
    std::optional<eScreenId> back = prevScreenId;
    // The previous screen is no way back if it is the failed one, Blank or without a row. Port
    // then takes its place, so Map failing after Blank leads to Port, while Port failing after
    // Blank leaves no target.
    if (*back == failed || *back == eScreenId::Blank || !ScreenDefine::Find(*back)) {
        back = failed != eScreenId::Port ? std::optional(eScreenId::Port) : std::nullopt;
    }
    // The way back starts from the failed screen, so that it is not taken for a change to the screen shown.
    currentScreenId = failed;
    Ref<SceneManager> self(this);
    if (back) {
        ShowError([self, to = *back] {
            if (self) {
                // Going back counts as a back-key change, so the failed screen does not land on
                // the stack.
                self->ChangeScreen(to, false, true);
            }
        });
    } else if (ErrorPresenter::Current()) {
        // Restarting is tied to a popup layer, since without one ShowError would run the restart
        // at once and the player would not be asked.
        ShowError([self] {
            if (self) {
                self->Restart();
            }
        });
    }
}

void SceneManager::ShowError(std::function<void()> then) {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowErrorPopupWithAction(TextLookup::Get("error0001"), TextLookup::Get("error0002"),
                                            std::move(then));
    } else if (then) {
        then();
    }
}

bool SceneManager::IsInteractable() {
    return InputGate::IsInteractable(SceneManagerFlags::Live());
}

bool SceneManager::IsInteractableWhenAnimation() {
    return InputGate::IsInteractableWhenAnimation(SceneManagerFlags::Live());
}

void SceneManager::Update() {
    if (!Keyboard::Instance().WasPressed(Key::Escape) || !IsInteractable()) {
        return;
    }
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        // Open help pages are closed before the screen is left.
        if (ui->CloseItemDetailPopup() || ui->CloseRootPopup() || ui->CloseScreenTutorialPopup()) {
            return;
        }
    }
    // The function is empty while no secretary has set it, and calling an empty std::function
    // throws.
    if (secretaryBackKey && secretaryBackKey()) {
        return;
    }
    if (SceneBase* scene = currentScene->Value().Get()) {
        scene->OnPressBackKey();
    }
}

} // namespace zorvan
