/*
 * Builds the managers in a fixed order, spread over rendered frames, and publishes the start-up
 * phase on the way. Start launches the StartUp routine, whose Init steps spawn templates under the
 * root. The phase lives in currentInitPhase and is mirrored into the global InitPhase. Restart
 * releases disposeList and loads the boot scene, which destroys the root; OnDestroy then closes
 * the master data and resets the global phase.
 */
#include "shell/KerzoRoot.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/rpc/RpcManager.h"
#include "platform/Device.h"
#include "shell/DevicePreferences.h"
#include "shell/GameTemplates.h"
#include "shell/SceneManager.h"

namespace zorvan {

// Members are registered under string names, so renaming one in C++ does not change the name it is
// registered by.
void KerzoRoot::Reflect(TypeBuilder<KerzoRoot>& type) {
    type.Field("_sceneManagerTemplate", &KerzoRoot::_sceneManagerTemplate)
        .Field("_audioManagerTemplate", &KerzoRoot::_audioManagerTemplate)
        .Field("_nextScreenId", &KerzoRoot::_nextScreenId)
        .Field("_debugManagerTemplate", &KerzoRoot::_debugManagerTemplate)
        .Field("_dataManagerTemplate", &KerzoRoot::_dataManagerTemplate)
        .Field("_errorManagerTemplate", &KerzoRoot::_errorManagerTemplate)
        .Field("_touchEffectTemplate", &KerzoRoot::_touchEffectTemplate)
        .Field("_iapControllerTemplate", &KerzoRoot::_iapControllerTemplate)
        .Field("_titleTemplate", &KerzoRoot::_titleTemplate)
        .Method("Restart", &KerzoRoot::Restart);
}

eInitPhase KerzoRoot::Phase() {
    KerzoRoot* root = instance();
    return root ? root->currentInitPhase.Value() : eInitPhase::Phase0;
}

void KerzoRoot::Init() {
    GetWorld().time.targetFrameRate = 30;
    // The package cache is made with compression on when the program starts, before any root exists.
    GetWorld().DontDestroyOnLoad(GetObject());
    // The list also marks that Init ran: OnDestroy takes a null list to mean a copy that was never
    // the registered root.
    disposeList = std::make_unique<CompositeDisposable>();
    // The framework's managers read the phase from its own cell; this root is its only writer.
    currentInitPhase.Subscribe([](eInitPhase phase) { InitPhase::Set(phase); }).AddTo(Lifetime());
}

namespace {

/// Waits for the next rendered frame, also from a component's `Start`, which runs before the frame's timers.
Observable<Signal> NextRenderedFrame(World& world) {
    World* target = &world;
    // The count is taken at the call: asked during frame 10, the wait ends once the count reaches
    // 11.
    int64_t frame = world.time.frameCount;
    return Rx::WaitUntil([target, frame] { return target->time.frameCount > frame; });
}

} // namespace

void KerzoRoot::Start() {
    // A title that cannot be built is only logged, and start-up goes on.
    if (!_titleTemplate.empty()) {
        if (TemplateLibrary* library = GameTemplates::Library();
            !library || !library->Instantiate(GetWorld(), _titleTemplate)) {
            Log::Error("[Kerzo] the title '{}' could not be built", _titleTemplate);
        }
    }
    // Tied to the component's lifetime, because the routine uses this object after each wait.
    StartUp().Start().AddTo(Lifetime());
}

Routine KerzoRoot::StartUp() {
    currentInitPhase.Set(eInitPhase::Phase0);
    InitDebugManager();
    co_await NextRenderedFrame(GetWorld());

    InitAudioManager();
    co_await NextRenderedFrame(GetWorld());

    InitDataManager();
    co_await NextRenderedFrame(GetWorld());

    InitErrorManager();
    co_await NextRenderedFrame(GetWorld());

    // An empty name is allowed for this template, so it is tested here to avoid the warning Spawn
    // would log.
    if (!_touchEffectTemplate.empty()) {
        Spawn(_touchEffectTemplate, "touch effect layer");
    }
    // Phase1 goes out before the scene manager is built, because building it can already raise the
    // phase; set afterwards, it could lower it again.
    currentInitPhase.Set(eInitPhase::Phase1);
    InitSceneManager();
    // Phases only rise: a scene manager started directly in its scene may have entered the game already.
    if (currentInitPhase.Value() < eInitPhase::Phase2) {
        currentInitPhase.Set(eInitPhase::Phase2);
    }
    if (GameDefine::IsProduction()) {
        CheckReview();
    }
}

void KerzoRoot::InitDebugManager() {
    Spawn(_debugManagerTemplate, "debug manager");
    Say("Kerzo Start");
}

void KerzoRoot::InitAudioManager() {
    Spawn(_audioManagerTemplate, "audio manager");
    Say("AudioManager Initialized");
}

void KerzoRoot::InitDataManager() {
    Spawn(_dataManagerTemplate, "data managers");
    // One template holds these managers, so they are looked up through their accessors, which have
    // to be asked after Spawn.
    TempDataManager* temp = TempDataManager::instance();
    PersistentDataManager* persistent = PersistentDataManager::instance();
    Preferences* preferences = DevicePreferences::Get();
    // If one of the three is missing, neither manager is initialized, but start-up still continues
    // with the next step.
    if (!temp || !persistent || !preferences) {
        Log::Error("[Kerzo] the data managers or the device's preferences are missing");
    } else {
        temp->Initialize();
        glm::ivec2 screen = Canvas::DefaultScreenSize();
        persistent->Initialize(*preferences, screen.x, screen.y);
        if (!persistent->playerSettingPersistentData->isGraphicRanked) {
            RunGraphicRank();
        }
        Say("PersistentData Loaded");
    }
    Say("DataManager Initialized");
}

void KerzoRoot::RunGraphicRank() {
    if (PersistentDataManager* persistent = PersistentDataManager::instance()) {
        persistent->playerSettingPersistentData->RankGraphics(Device::MemorySizeMb());
    }
}

void KerzoRoot::InitErrorManager() {
    Spawn(_errorManagerTemplate, "error manager");
    Say("ErrorManager Initialized");
}

void KerzoRoot::InitSceneManager() {
    Object* built = Spawn(_sceneManagerTemplate, "scene manager");
    // The component may sit below the template's top object, so the children are searched as well.
    SceneManager* manager = built ? built->GetComponentInChildren<SceneManager>(true) : nullptr;
    if (built && !manager) {
        Log::Error("[Kerzo] the template '{}' holds no scene manager", _sceneManagerTemplate);
    }
    sceneManager = manager;
    Scene* active = GetWorld().ActiveScene();
    std::string scene = active ? active->Name() : std::string();
    // This covers a start directly in one of these two scenes. In another active scene the manager
    // is built but not initialized here.
    if (manager && (scene == "Battle" || scene == "Story")) {
        manager->Initialize(_nextScreenId);
    }
}

void KerzoRoot::InitIAPController() {
    Spawn(_iapControllerTemplate, "purchase controller");
}

void KerzoRoot::Restart() {
    // Disposing comes before the load, so subscriptions and package references are released while
    // the root and its managers still exist.
    if (disposeList) {
        disposeList->Dispose();
    }
    GetWorld().LoadScene("_boot");
}

bool KerzoRoot::IsUnderReview(long status, std::string_view body, std::string_view version) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    // Only the ends are trimmed: for version "1.2.0" the body " 1.2.0\r\n" matches, while "1.2"
    // and "1.2.0 b" do not.
    while (!body.empty() && blank(body.front())) {
        body.remove_prefix(1);
    }
    while (!body.empty() && blank(body.back())) {
        body.remove_suffix(1);
    }
    return status == 200 && body == version;
}

void KerzoRoot::CheckReview() {
    // Kept as a member so that the client outlives this call while the answer is on its way.
    if (!http) {
        http = std::make_unique<HttpClient>();
    }
    HttpRequest request;
    request.url = GameDefine::ReviewUrl(Utility::GetClientTimeStamp());
    // Any failure leaves the normal server in place, without a word to the player.
    http->Send(std::move(request), [](HttpTransfer& transfer) {
        // The callback captures nothing, so it does not rely on the root. The server changes only
        // when the answer names the running version.
        const HttpResponse& answer = transfer.Response();
        if (!answer.networkError && IsUnderReview(answer.code, answer.body, GameDefine::ApplicationVersion())) {
            RpcManager::SetServer(GameDefine::ReviewServerAddress());
        }
    });
}

void KerzoRoot::OnApplicationPause(bool paused) {
    applicationPauseSubject.OnNext(paused);
}

void KerzoRoot::OnApplicationQuit() {
    // OnDestroy closes the master data as well, which covers a restart, where the application does
    // not quit.
    MasterDataManager::Close();
}

void KerzoRoot::OnDestroy() {
    // Only the registered root ran `Init`; a second copy leaves the living one's state alone.
    if (!disposeList) {
        return;
    }
    // After Restart this is the second Dispose of the same list; when the root ends in another way
    // it is the first.
    disposeList->Dispose();
    MasterDataManager::Close();
    // InitPhase is global and outlives the root, so without this it would keep the old phase while
    // no root exists.
    InitPhase::Set(eInitPhase::Phase0);
}

// Null comes back both for an empty name and for a failed build. Most steps ignore the result;
// InitSceneManager has to check it before searching for its component.
Object* KerzoRoot::Spawn(const std::string& templateName, const char* what) {
    if (templateName.empty()) {
        Log::Warning("[Kerzo] no template is set for the {}", what);
        return nullptr;
    }
    return GameTemplates::Instantiate("Kerzo", templateName, GetObject());
}

void KerzoRoot::Say(const char* line) {
    Log::Info("[Kerzo] {}", line);
}

} // namespace zorvan
