/*
 * Runs a screen from loading to leaving. InitScreen gathers the subclass's tasks and the optional
 * tutorial pages, and their completion leads to OnFinishLoad, which dresses the base UI, builds
 * the view and asks the scene manager to fade in. Frames, tutorial button and in animation wait
 * for that fade's callback. Going back works on the scene manager's screen stack. Callbacks hold a
 * Ref to the screen and test it, because the screen may be gone when they run.
 */
#include "shell/ScreenBase.h"

#include "core/EnumNames.h"
#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "framework/GameDefine.h"
#include "shell/SceneBase.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUIBridge.h"

namespace zorvan {

void ScreenBase::Reflect(TypeBuilder<ScreenBase>& type) {
    type.Method("OnPressBackKey", &ScreenBase::OnPressBackKey);
}

void ScreenBase::InitScreen() {
    AddLoadTask();
    const ScreenDefine::ScreenData* row = ScreenDefine::Find(_screenId);
    Ref<ScreenBase> self(this);
    if (row && row->hasScreenTutorial) {
        std::string path = GameDefine::TUTORIAL_PATH(EnumToString(_screenId));
        // CatchToEmpty turns a failed page load into plain completion, so it cannot fail the whole
        // list. The tasks from AddLoadTask get no such cover here: their errors reach the handler
        // below and the screen is not shown.
        loadList.AddObservable(ScreenAssets::LoadTutorial(path)
                                   .Do([self](const std::shared_ptr<ScreenTutorialImageScript>& pages) {
                                       if (self) {
                                           self->screenTutorialImages = pages;
                                       }
                                   })
                                   .CatchToEmpty());
    }
    loadList.ToObservable(nullptr, {}, 8)
        .Subscribe(
            [self](const Signal&) {
                if (self) {
                    self->OnFinishLoad();
                }
            },
            [self](std::exception_ptr error) {
                if (!self) {
                    return;
                }
                std::string reason = "a load task failed: " + ExceptionMessage(error);
                // The enclosing scene is told of the failure when there is one; a screen outside
                // any scene can only log it.
                if (SceneBase* scene = self->GetObject().GetComponentInParent<SceneBase>()) {
                    scene->ScreenFailed(self->_screenId, reason);
                } else {
                    Log::Error("[ScreenBase] the screen {} cannot be shown: {}", EnumToString(self->_screenId), reason);
                }
            })
        .AddTo(Lifetime());
}

void ScreenBase::OnFinishLoad() {
    const ScreenDefine::ScreenData* row = ScreenDefine::Find(_screenId);
    SceneManager* manager = SceneManager::instance();
    if (manager) {
        // Set before the back panel and the view are built, so code called from here on already
        // sees this screen as the current one.
        manager->currentScreenId = _screenId;
    }
    Ref<ScreenBase> self(this);
    BaseUIBridge* ui = BaseUIBridge::Current();
    if (ui) {
        ui->SetBackPanel(
            [self] {
                if (self) {
                    self->OnPressBackKey();
                }
            },
            row ? row->_screenName : std::string(), row ? row->_screenNameEN : std::string());
    }
    // Drops the finished tasks before the subclass hook runs, so tasks that the hook adds are not
    // wiped.
    loadList.Clear();
    OnFinishLoadProcess();
    // Without a scene manager the view is built, but the steps below, from the event to the in
    // animation, do not happen.
    if (!manager) {
        return;
    }
    // Cleared before the report, so a listener to ScreenChanged finds the change already over.
    manager->isChangeScreenProcessing = false;
    manager->Report(ScreenEvent::Kind::ScreenChanged, _screenId);
    manager->PlayFadeIn([self, row] {
        if (!self) {
            return;
        }
        // The layer is looked up again because it may have changed since the fade began. Passing
        // an empty list matters too: it takes away the tutorial button of the screen before.
        if (BaseUIBridge* layer = BaseUIBridge::Current()) {
            layer->SetScreenTutorial(self->screenTutorialImages ? self->screenTutorialImages->images
                                                                : std::vector<std::shared_ptr<const SpriteAsset>>());
            // The home port gets the level, bottom and resources frames but no back panel. Other
            // screens get resources and back panel only if their row asks for the base frame.
            if (row && row->_screenId == eScreenId::Port) {
                layer->ShowLevelFrame(true);
                layer->ShowBottomUIFrame(true);
                layer->ShowResourcesBar(true);
            } else if (row && row->isShowBaseUIFrame) {
                layer->ShowResourcesBar(true);
                layer->ShowBackPanel(true);
                layer->PlayBackPanelAnimation(true, {});
            }
        }
        self->SetAndPlayAnimation(true, [self] {
            if (self) {
                self->OnFinishInAnimation();
            }
        });
    });
}

// onFinish is called on the spot for the in direction, and also for the out direction when no UI
// layer exists. Callers must be ready for it to run before this method returns.
void ScreenBase::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    BaseUIBridge* ui = BaseUIBridge::Current();
    if (!forward && ui) {
        ui->PlayBackPanelAnimation(false, std::move(onFinish));
        return;
    }
    if (onFinish) {
        onFinish();
    }
}

void ScreenBase::EndScreen(std::function<void(bool)> OnFinish, bool isReloadScreen) {
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->ShowBottomUIFrame(false);
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->Report(ScreenEvent::Kind::ScreenEnded, _screenId);
    }
    // The event goes out before the subclass releases its things, and OnFinish comes last, when
    // the release hook has returned.
    EndScreenProccess();
    if (OnFinish) {
        OnFinish(isReloadScreen);
    }
}

void ScreenBase::OnPressBackKey() {
    SceneManager* manager = SceneManager::instance();
    if (!manager) {
        return;
    }
    if (!manager->screenStack.empty()) {
        // The target is copied and its entry removed before the change starts. With a stack of A,
        // B the screen goes to B and leaves A for the next press. With an empty stack it goes to
        // Port, and on Port itself nothing happens.
        eScreenId back = manager->screenStack.back();
        manager->screenStack.pop_back();
        manager->ChangeScreen(back, false, true);
    } else if (manager->currentScreenId != eScreenId::Port) {
        manager->ChangeScreen(eScreenId::Port, false, true);
    }
}

void ScreenBase::BackTo(eScreenId screenId, bool isReloadScreen) {
    SceneManager* manager = SceneManager::instance();
    if (!manager) {
        return;
    }
    // One entry is dropped whatever screen it names. With a stack of A, B, BackTo(C) shows C and
    // the next back press leads to A.
    if (!manager->screenStack.empty()) {
        manager->screenStack.pop_back();
    }
    manager->ChangeScreen(screenId, isReloadScreen, true);
}

} // namespace zorvan
