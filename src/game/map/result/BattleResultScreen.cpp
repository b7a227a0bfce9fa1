/*
 * Starts and ends one showing of the result and supplies what its other steps lean on: the voice
 * line, the timers, the removal of the plates and the change of screen. OnFinishLoadProcess is the
 * way in: without a record it leaves for the map at once, otherwise it plays the voice and hands
 * over to ShowPlayerPanel. From there animation callbacks and timers advance _state, and a tap
 * moves on only when _state allows it. The timers of After and the server calls made on leaving
 * are kept in showing, which EndScreenProccess clears before it lets go of the voice.
 */
#include "game/map/result/BattleResultScreen.h"

#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/EventSystem.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoPlayer.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "game/map/result/ItemDropPlateHandler.h"
#include "game/map/result/ShipExpPlateHandler.h"
#include "game/map/result/UpperGroupHandler.h"
#include "shell/SceneManager.h"
#include "ui/animation/UIAnimationProcessController.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace zorvan {

namespace {

// The cast cuts off any fraction below the scheduler's own unit, so a wait can come out slightly
// short but never longer.
Scheduler::Duration Seconds(float seconds) {
    return std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<float>(seconds));
}

} // namespace

void BattleResultScreen::Reflect(TypeBuilder<BattleResultScreen>& type) {
    type.Base<ScreenBase>()
        .Field("itemPlateEachDelay", &BattleResultScreen::itemPlateEachDelay)
        .Field("_resultGroup", &BattleResultScreen::_resultGroup)
        .Field("_shipPanel", &BattleResultScreen::_shipPanel)
        .Field("_itemPanel", &BattleResultScreen::_itemPanel)
        .Field("_upperGroup", &BattleResultScreen::_upperGroup)
        .Field("_upperGroupAnimation", &BattleResultScreen::_upperGroupAnimation)
        .Field("_partingLineBlueAnimation", &BattleResultScreen::_partingLineBlueAnimation)
        .Field("_partingLineYellowAnimation", &BattleResultScreen::_partingLineYellowAnimation)
        .Field("_shipExpTemplate", &BattleResultScreen::_shipExpTemplate)
        .Field("_itemDropTemplate", &BattleResultScreen::_itemDropTemplate)
        .Field("_evaluationVideoPlayer", &BattleResultScreen::_evaluationVideoPlayer);
}

void BattleResultScreen::InitScreen() {
    // Guarded so that a repeated initialisation keeps the one source instead of adding a second
    // component.
    if (!audioSource) {
        audioSource = Ref<SoundSource>(&GetObject().AddComponent<SoundSource>());
    }
    for (UIAnimationProcessController* animation :
         {_upperGroupAnimation.Get(), _partingLineBlueAnimation.Get(), _partingLineYellowAnimation.Get()}) {
        if (animation) {
            animation->SetActive();
        }
    }
    ScreenBase::InitScreen();
}

void BattleResultScreen::OnFinishLoadProcess() {
    // Shown again from the scene's cache, without its loads: the record is read anew all the same.
    if (!freshLoad) {
        ReadRecord();
    }
    // Set only by AddLoadTask, so the next showing without loads finds it false and reads its own
    // record.
    freshLoad = false;
    if (EventSystem* events = EventSystem::Current()) {
        events->multiTouchEnabled = false;
    }
    // Taps do nothing until the experience plates have finished; a value left from an earlier
    // showing would let the first tap skip ahead.
    _state = eState::None;
    // Leaving here keeps the panels from running, since ShowShipPanel follows the battle result
    // without testing it.
    if (recordMissing) {
        ChangeToMap();
        return;
    }
    PlayVoice();
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::BattleResultIn);
    }
    ShowPlayerPanel();
}

void BattleResultScreen::PlayVoice() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    auto settings = persistent ? persistent->playerSettingPersistentData : nullptr;
    SoundSource* voice = audioSource.Get();
    if (voice && settings) {
        // The setting is a percentage: 80 becomes 0.8, and mute wins over whatever volume is
        // stored.
        voice->SetVolume(settings->voiceMute ? 0.0f : static_cast<float>(settings->voiceVolume) / 100.0f);
    }
    TempDataManager* temp = TempDataManager::instance();
    if (!voice || !temp || !temp->battleTempData) {
        return;
    }
    const auto& [key, line] = temp->battleTempData->battleResultSerif;
    // The key names both the sound files and the cue sheet, the line gives the cue; without either
    // the screen stays silent.
    if (key <= 0 || !line) {
        return;
    }
    auto acb = GameDefine::SoundSavePath(GameDefine::BattleVoiceAcbName(key));
    auto awb = GameDefine::SoundSavePath(GameDefine::BattleVoiceAwbName(key));
    // Registration takes both files, so one missing file means no voice, and the showing goes on
    // without it.
    if (!acb || !awb || !std::filesystem::exists(*acb) || !std::filesystem::exists(*awb)) {
        return;
    }
    std::string name = std::to_string(key);
    if (!AudioEngine::Instance().RegisterCueSheet(name, *acb, *awb)) {
        return;
    }
    // Remembered only after registration has succeeded, so that EndScreenProccess removes no sheet
    // that was never registered.
    battleResultCueSheet = name;
    voice->SetCueSheet(name);
    voice->SetCue(line->id);
    voice->Play();
}

void BattleResultScreen::ChangeToMap() {
    TempDataManager* temp = TempDataManager::instance();
    // Without the temporary data the sortie counts as a normal one and leads to the lane map.
    bool event = temp && temp->mapTempData && temp->mapTempData->IsEvent();
    ChangeTo(event ? eScreenId::EventMap : eScreenId::Map);
}

void BattleResultScreen::ChangeTo(eScreenId screenId) {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(screenId, false, false);
    }
}

void BattleResultScreen::After(float seconds, std::function<void()> then) {
    // A negative wait counts as zero. Clearing showing cancels a timer still pending, so `then` is
    // not called once the screen has ended.
    Rx::Timer(Seconds(std::max(seconds, 0.0f))).Subscribe([then](int64_t) { then(); }).AddTo(showing);
}

void BattleResultScreen::ClearPlates() {
    // A plate whose object is already gone leaves an empty reference, which is passed over. The
    // lists are emptied afterwards because the panels append to them.
    for (const auto& plate : _shipExpPlateList) {
        if (plate) {
            GetWorld().Destroy(plate->GetObject());
        }
    }
    for (const auto& plate : _itemDropPlateList) {
        if (plate) {
            GetWorld().Destroy(plate->GetObject());
        }
    }
    _shipExpPlateList.clear();
    _itemDropPlateList.clear();
}

void BattleResultScreen::EndScreenProccess() {
    // Timers and server replies go first, so that none of them moves _state or changes the screen
    // during the rest of the clean-up.
    showing.Clear();
    if (SoundSource* voice = audioSource.Get()) {
        // The source has to stop before the cue sheet it plays from is removed.
        voice->Stop();
    }
    if (!battleResultCueSheet.empty()) {
        AudioEngine::Instance().RemoveCueSheet(battleResultCueSheet);
        battleResultCueSheet.clear();
    }
}

} // namespace zorvan
