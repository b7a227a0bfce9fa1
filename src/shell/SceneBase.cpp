/*
 * Takes a content scene from start-up to its exit. Start waits for the phase, Init runs the load
 * tasks, and OnFinishLoad hands over to ChangeScreen, which ends the shown screen before
 * LoadNextScreen reactivates a cached one or loads a template. A fresh instance passes through
 * Built, and failures on the way end in ScreenFailed. These steps are asynchronous and share
 * _nextScreenId, _currentScreen and _loadedScreen, so callbacks that touch the scene hold a Ref
 * and test it first.
 */
#include "shell/SceneBase.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "shell/ScreenBase.h"
#include "ui/BaseUIBridge.h"

namespace zorvan {

void SceneBase::Start() {
    Ref<SceneBase> self(this);
    KerzoRoot* root = KerzoRoot::instance();
    // Without a root the phase comes from InitPhase, which is also where SceneManager::Enter
    // writes it when there is no root.
    const Observable<eInitPhase> phase =
        root ? Observable<eInitPhase>(root->currentInitPhase) : Observable<eInitPhase>(InitPhase::Current());
    // Phase 2 keeps the scene waiting and phase 3 lets it through. First takes a single match, so
    // later phase changes do not run Init again.
    phase.First([](eInitPhase value) { return static_cast<int32_t>(value) > 2; })
        .Subscribe(
            [self](eInitPhase) {
                if (!self) {
                    return;
                }
                if (SceneManager* manager = SceneManager::instance()) {
                    // Until the scene is registered, SceneManager::ChangeScreen only records
                    // nextScreenId for a change inside it; from here on it calls into this scene.
                    manager->currentScene->Set(self);
                }
                self->Init();
            },
            [](std::exception_ptr) {
                // The root went before the game was entered; the scene goes with the next load.
            })
        .AddTo(Lifetime());
}

void SceneBase::Init() {
    _loadedScreen.emplace();
    // The derived scene fills loadList here, so this must come before the list is turned into an
    // observable.
    AddLoadTask();
    Ref<SceneBase> self(this);
    loadList.ToObservable(nullptr, {}, 8)
        .Subscribe(
            nullptr,
            [self](std::exception_ptr error) {
                Log::Error("[SceneBase] a load task of the scene failed: {}", ExceptionMessage(error));
                if (self) {
                    // A failed task still leads on to the first screen; otherwise the scene would
                    // stay empty and the screen change would never finish.
                    self->OnFinishLoad();
                }
            },
            [self] {
                if (self) {
                    self->OnFinishLoad();
                }
            })
        .AddTo(Lifetime());
}

void SceneBase::OnFinishLoad() {
    loadList.Clear();
    OnFinishLoadProcess();
    SceneManager* manager = SceneManager::instance();
    // The target is read only now, so a change requested while the scene was still starting is the
    // one that gets shown.
    ChangeScreen(manager ? manager->nextScreenId : _nextScreenId, false);
}

// The target is stored at once but read by LoadNextScreen only after the out animation and
// EndScreen, so a second call in between replaces the target of the first.
void SceneBase::ChangeScreen(eScreenId screenId, bool isReloadScreen) {
    _nextScreenId = screenId;
    ScreenBase* current = _currentScreen.Get();
    if (!current) {
        LoadNextScreen(isReloadScreen);
        return;
    }
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->ShowResourcesBar(false);
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->Report(ScreenEvent::Kind::OutAnimationStarted, current->screenId());
    }
    Ref<SceneBase> self(this);
    Ref<ScreenBase> leaving(current);
    current->SetAndPlayAnimation(false, [self, leaving, isReloadScreen] {
        if (!self) {
            return;
        }
        auto next = [self](bool reload) {
            if (self) {
                self->LoadNextScreen(reload);
            }
        };
        // The leaving screen may be gone by the time its animation ends. Then there is nothing to
        // end, and the next screen is loaded directly so that the change is not lost.
        if (leaving) {
            leaving->EndScreen(next, isReloadScreen);
        } else {
            next(isReloadScreen);
        }
    });
}

void SceneBase::LoadNextScreen(bool isReloadScreen) {
    if (ScreenBase* current = _currentScreen.Get()) {
        // The old screen is only deactivated; its cache entry stays, which is what makes a later
        // return cheap.
        current->GetObject().SetActive(false);
    }
    if (!_loadedScreen) {
        _loadedScreen.emplace();
    }
    auto cached = _loadedScreen->find(_nextScreenId);
    if (cached != _loadedScreen->end()) {
        ScreenBase* screen = cached->second.Get();
        if (screen && !isReloadScreen) {
            screen->GetObject().SetActive(true);
            _currentScreen = screen;
            // A cached screen skips InitScreen and goes straight to its OnFinishLoad, so its
            // loading is not repeated.
            screen->OnFinishLoad();
            return;
        }
        if (screen) {
            // On a reload of the shown screen, _currentScreen points at the object about to be
            // destroyed and is cleared first.
            if (_currentScreen == screen) {
                _currentScreen = nullptr;
            }
            GetWorld().Destroy(screen->GetObject());
        }
        // The entry is dropped both on a reload and when its Ref has gone empty, so that Built can
        // file the new instance under the same id.
        _loadedScreen->erase(cached);
    }

    // The id is copied because _nextScreenId may change while the template loads; the result must
    // be filed and reported under the id it was requested for.
    const eScreenId screenId = _nextScreenId;
    const ScreenDefine::ScreenData* row = ScreenDefine::Find(screenId);
    if (!row || row->_template.empty()) {
        ScreenFailed(screenId, "the screen table gives it no template");
        return;
    }
    Ref<SceneBase> self(this);
    std::string path = row->_template;
    ScreenAssets::LoadTemplate(path)
        .First()
        .Subscribe(
            [self, screenId, path](const std::shared_ptr<TemplateAsset>& asset) {
                if (!self) {
                    return;
                }
                if (!asset) {
                    self->ScreenFailed(screenId, "its template '" + path + "' was not found");
                    return;
                }
                // The instance is created under the scene's own object. Built also handles a null
                // result.
                self->Built(screenId, asset->Instantiate(self->GetWorld(), &self->GetObject()));
            },
            [self, screenId, path](std::exception_ptr error) {
                if (self) {
                    self->ScreenFailed(screenId,
                                       "its template '" + path + "' could not be loaded: " + ExceptionMessage(error));
                }
            })
        .AddTo(Lifetime());
}

void SceneBase::Built(eScreenId screenId, Object* built) {
    ScreenBase* screen = built ? built->GetComponent<ScreenBase>() : nullptr;
    if (!screen) {
        // An instance without a ScreenBase could not be reached through the cache any more, so it
        // is destroyed here.
        if (built) {
            GetWorld().Destroy(*built);
        }
        ScreenFailed(screenId, built ? "its template holds no screen" : "its template could not be built");
        return;
    }
    (*_loadedScreen)[screenId] = screen;
    screen->screenId(screenId);
    // The screen is current before its loading starts: a screen with nothing to load finishes inside `InitScreen`.
    _currentScreen = screen;
    if (SceneManager* manager = SceneManager::instance()) {
        // SceneManager::ChangeScreen compares requests with this id, so from here on a plain
        // request for the same screen is ignored.
        manager->currentScreenId = screenId;
    }
    Canvas* canvas = built->GetComponent<Canvas>();
    BaseUIBridge* ui = BaseUIBridge::Current();
    if (canvas && canvas->renderMode != Canvas::RenderMode::Overlay && ui) {
        ui->UseUICamera(*canvas);
    }
    screen->InitScreen();
}

// OnFinish also runs when no screen is shown, at once, because the manager's unloading of the
// scene hangs on it.
void SceneBase::EndScene(std::function<void()> OnFinish) {
    ScreenBase* current = _currentScreen.Get();
    if (!current) {
        if (OnFinish) {
            OnFinish();
        }
        return;
    }
    current->EndScreen(
        [OnFinish](bool) {
            if (OnFinish) {
                OnFinish();
            }
        },
        false);
}

// First half of leaving the scene; EndScene follows once the fade-out is over. With no screen
// shown, the report carries _nextScreenId instead and the callback runs at once.
void SceneBase::PlayOutAnimation(std::function<void()> callback) {
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->ShowResourcesBar(false);
    }
    ScreenBase* current = _currentScreen.Get();
    if (SceneManager* manager = SceneManager::instance()) {
        manager->Report(ScreenEvent::Kind::OutAnimationStarted, current ? current->screenId() : _nextScreenId);
    }
    if (!current) {
        if (callback) {
            callback();
        }
        return;
    }
    current->SetAndPlayAnimation(false, std::move(callback));
}

void SceneBase::OnPressBackKey() {
    if (ScreenBase* current = _currentScreen.Get()) {
        current->OnPressBackKey();
    }
}

void SceneBase::ScreenFailed(eScreenId screenId, const std::string& reason) {
    Log::Error("[SceneBase] the screen {} cannot be shown: {}", EnumToString(screenId), reason);
    if (_loadedScreen) {
        // A template that failed to load has no cache entry yet, so finding nothing here is
        // normal; a screen that failed after Built has one.
        auto cached = _loadedScreen->find(screenId);
        if (cached != _loadedScreen->end()) {
            if (ScreenBase* screen = cached->second.Get()) {
                GetWorld().Destroy(screen->GetObject());
            }
            _loadedScreen->erase(cached);
        }
    }
    // The screen shown before was ended already; the way back shows it anew.
    if (ScreenBase* current = _currentScreen.Get()) {
        current->GetObject().SetActive(false);
    }
    // With no current screen, the way back goes straight to LoadNextScreen instead of animating
    // and ending a screen a second time.
    _currentScreen = nullptr;
    if (SceneManager* manager = SceneManager::instance()) {
        // This comes last because, without a popup layer, the manager calls ChangeScreen on this
        // scene before returning, and the state must be settled by then.
        manager->ScreenFailed(screenId);
    }
}

} // namespace zorvan
