#pragma once

#include "core/CompositeDisposable.h"
#include "core/ReactiveProperty.h"
#include "core/Routine.h"
#include "core/Subject.h"
#include "engine/scene/Reflection.h"
#include "framework/InitPhase.h"
#include "framework/KerzoSingletonComponent.h"
#include "framework/ScreenDefine.h"
#include "platform/HttpClient.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zorvan {

class SceneManager;

/// The application root: the one component of the game scene, alive until the next `Restart`. It builds the
/// managers one group per rendered frame from its templates, publishes the start-up phase, and is the way back to
/// the boot scene after a fatal failure. Every manager it builds is a child of its object and goes with it.
class KerzoRoot : public Kerzo::SingletonComponent<KerzoRoot> {
public:
    // Templates of the managers, by name; the managers are reached through their own accessors.
    std::string _sceneManagerTemplate;
    std::string _audioManagerTemplate;
    /// The first screen when the application starts directly in the "Battle" or "Story" scene.
    ScreenDefine::eScreenId _nextScreenId = ScreenDefine::eScreenId::Blank;
    std::string _debugManagerTemplate;
    /// Holds the work, temp and persistent data managers.
    std::string _dataManagerTemplate;
    std::string _errorManagerTemplate;
    /// May be empty.
    std::string _touchEffectTemplate;
    std::string _iapControllerTemplate;
    /// The title screen, built beside the root in the game scene, so that it goes when the game is entered; may be
    /// empty.
    std::string _titleTemplate;

    /// Subscriptions and package references that live until `Restart` or the root's end; made in `Init`.
    std::unique_ptr<CompositeDisposable> disposeList;
    /// The start-up phase; new observers hear the current value at once. Mirrored into `InitPhase` for the
    /// managers below the shell.
    ReactiveProperty<eInitPhase> currentInitPhase{eInitPhase::Phase0};
    /// True when the application is paused, false when it resumes.
    Subject<bool> applicationPauseSubject;

    /// The phase of the living root; `Phase0` when there is none.
    static eInitPhase Phase();

    /// Builds the purchase controller under the root; the home port asks for it each time it opens, and a
    /// second controller removes itself.
    void InitIAPController();
    /// Disposes `disposeList` and goes back to the boot scene, which destroys this root and everything under it.
    void Restart();

    /// Whether an answer of the review notice file names the running version: status 200 exactly and the body,
    /// trimmed of white space at both ends, equal to `version`.
    static bool IsUnderReview(long status, std::string_view body, std::string_view version);

    static void Reflect(TypeBuilder<KerzoRoot>& type);

protected:
    void Init() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    void InitDebugManager();
    void InitAudioManager();
    void InitDataManager();
    void InitErrorManager();
    void InitSceneManager();
    /// Sets the battle's graphics quality from the device memory, once per installation.
    void RunGraphicRank();
    void CheckReview();
    /// Builds a manager template as a child of the root; an empty name builds nothing and says so.
    Object* Spawn(const std::string& templateName, const char* what);
    void Say(const char* line);

    Ref<SceneManager> sceneManager;
    std::unique_ptr<HttpClient> http;
};

} // namespace zorvan
