/*
 * Sets up a developer overlay that outlives scene changes and shows one of its panels at a time.
 * `Init` takes over the log sink and hides the panels; `OnDestroy` gives the sink back, with
 * `listening` recording that there is something to give back. The panel buttons go through
 * `SwitchRoot`, which treats the `eRoot` value as an index into `rootList`. The remaining handlers
 * act outside the overlay, on the error presenter and on the tutorial state.
 */
#include "ui/widgets/DebugManager.h"

#include "data/state/PersistentDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/input/InputField.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/rpc/ErrorPresenter.h"

namespace zorvan {

void DebugManager::Reflect(TypeBuilder<DebugManager>& type) {
    type.Field("_systemInfo", &DebugManager::_systemInfo)
        .Field("_debugOutput", &DebugManager::_debugOutput)
        .Field("rootList", &DebugManager::rootList)
        .Field("_buttonTemplate", &DebugManager::_buttonTemplate)
        .Field("inputField", &DebugManager::inputField)
        .Method("SwitchRoot", &DebugManager::SwitchRoot)
        .Method("OnClickJumpScene", &DebugManager::OnClickJumpScene)
        .Method("OnClickChooseZazudav", &DebugManager::OnClickChooseZazudav)
        .Method("OnClickChooseBGM", &DebugManager::OnClickChooseBGM)
        .Method("OnClickChooseServer", &DebugManager::OnClickChooseServer)
        .Method("OnClickReset", &DebugManager::OnClickReset)
        .Method("ResetScreenTutorial", &DebugManager::ResetScreenTutorial)
        .Method("OnClickSkipTutorial", &DebugManager::OnClickSkipTutorial)
        .Method("OnClickClearSoundPersistentData", &DebugManager::OnClickClearSoundPersistentData)
        .Method("OnClickDebugMenu", &DebugManager::OnClickDebugMenu)
        .Method("OnClickCacheClear", &DebugManager::OnClickCacheClear)
        .Method("OnClickClearAccountButton", &DebugManager::OnClickClearAccountButton)
        .Method("OnClickStageClear", &DebugManager::OnClickStageClear)
        .Method("OnClickChooseDev", &DebugManager::OnClickChooseDev)
        .Method("OnClickChooseQA", &DebugManager::OnClickChooseQA)
        .Method("OnSubmitIP", &DebugManager::OnSubmitIP);
}

// Sets `listening` only after the sink is in place, because `OnDestroy` relies on it. `Menu` is
// hidden with the rest, so nothing shows until `SwitchRoot` is called.
void DebugManager::Init() {
    GetWorld().DontDestroyOnLoad(GetObject());
    showTime = GetWorld().time.realtimeSinceStartup;
    // `HandleLog` is static, so the sink holds no pointer to this manager.
    zorvan::Log::SetSink(&DebugManager::HandleLog);
    listening = true;
    for (Ref<Object>& panel : rootList) {
        if (panel) {
            panel->SetActive(false);
        }
    }
}

// A manager destroyed before `Init` ran leaves the sink alone, as it may belong to someone else.
void DebugManager::OnDestroy() {
    if (listening) {
        zorvan::Log::SetSink({});
    }
}

void DebugManager::SwitchRoot(eRoot type) {
    for (size_t i = 0; i < rootList.size(); ++i) {
        if (Object* panel = rootList[i].Get()) {
            // With five panels, `JumpScene` (1) turns on index 1 and turns off 0, 2, 3 and 4. Both
            // sides are compared as signed numbers, so a negative value matches no panel.
            panel->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(type));
        }
    }
}

void DebugManager::OnClickJumpScene() {
    SwitchRoot(eRoot::JumpScene);
}

void DebugManager::OnClickChooseZazudav() {
    SwitchRoot(eRoot::ChooseZazudav);
}

void DebugManager::OnClickChooseBGM() {
    SwitchRoot(eRoot::ChooseBGM);
}

void DebugManager::OnClickChooseServer() {
    SwitchRoot(eRoot::ChooseServer);
}

// The restart itself belongs to the presenter; without one the tap leaves only a warning in the
// log.
void DebugManager::OnClickReset() {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->Restart();
    } else {
        zorvan::Log::Warning("[Debug] nothing is there to restart the application");
    }
}

void DebugManager::ResetScreenTutorial() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    // Either the manager or its tutorial part may be absent, and then the tap changes nothing.
    if (persistent && persistent->tutorialPersistentData) {
        persistent->tutorialPersistentData->screenForceTutorialValue = 0;
    }
}

} // namespace zorvan
