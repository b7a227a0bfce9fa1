/*
 * Chooses what the secretary says and carries each line from start to end. Screen changes, taps
 * and special events pick a line and pass it to Say, which stores it and reports the Talking
 * state. DoTalkUI then waits for the voice, or for a timer when there is none, and the end of that
 * wait leads to OnFinishTalk. OnFinishTalk steps the talking phase from Level2 towards Level0,
 * returns the state to Idel and runs a pending callback. ForceEndTalking takes the same exit
 * early.
 */
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/ExpeditionWorkData.h"
#include "data/state/title/PlayerTempData.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "game/port/ShowGirlController.h"
#include "game/port/ZazudavController.h"
#include "shell/SceneManager.h"

#include <chrono>

namespace zorvan {

namespace {

Scheduler::Duration Seconds(float seconds) {
    return std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<float>(seconds));
}

void SetActive(const Ref<Object>& object, bool active) {
    if (Object* target = object.Get()) {
        target->SetActive(active);
    }
}

} // namespace

void ZazudavController::Say(Line line) {
    // The line is stored before the state changes, because DoTalkUI reads it from currentSerif.
    currentSerif = std::move(line);
    // Setting Talking while already Talking notifies nobody; the view must see the new line all the same.
    if (status.Value() == eState::Talking) {
        OnStatus(eState::Talking);
    } else {
        status.Set(eState::Talking);
    }
}

// Tries the sources in order: the special day line, then the list of the current phase. Without a
// line asset it does nothing.
void ZazudavController::DoTalk() {
    if (!serif) {
        return;
    }
    if (!hasTalkedSpecialDay) {
        if (std::optional<Line> line = serif->TakeSpecialDay()) {
            // Raised only when a line was really taken, so a call that finds none leaves the
            // question open for the next one.
            hasTalkedSpecialDay = true;
            Say(std::move(*line));
            return;
        }
    }
    if (currentTalkingPhase == eTalkingPhase::Level2) {
        if (std::optional<Line> line = serif->TakeOnePhaseTwo(isFullScreenMode)) {
            Say(std::move(*line));
            return;
        }
        // An empty Level2 list drops to Level1 within the same call. The Level1 list is built
        // first, since the pick below draws on it.
        currentTalkingPhase = eTalkingPhase::Level1;
        serif->MakeTempList(eTalkingPhase::Level1, isFullScreenMode);
    }
    if (currentTalkingPhase == eTalkingPhase::Level1) {
        DoTalk(serif->TakeOnePhaseOne(isFullScreenMode));
    } else {
        DoTalk(serif->TakeOnePhaseZero(isFullScreenMode));
    }
}

void ZazudavController::DoTalk(std::optional<Line> line) {
    if (line) {
        Say(std::move(*line));
        return;
    }
    // Nothing could be picked: the talk ends, which moves the phase on, and the phase then current is asked once
    // more. A second failure leaves the secretary silent, so that an asset without lines is not asked for ever.
    if (retryingPick) {
        return;
    }
    retryingPick = true;
    // Read before OnFinishTalk, which calls DoTalk itself when no line was ever said. Asking again
    // here in that case would be one attempt too many.
    bool hadLine = currentSerif.has_value();
    OnFinishTalk(false);
    if (hadLine) {
        DoTalk();
    }
    retryingPick = false;
}

// With a line, onFinish is kept until OnFinishTalk runs it at the end of that line. With no line
// to say, it is called right here, so a caller waiting for the end is not left hanging.
void ZazudavController::DoTalkSpecial(ZazudavSerif::eSpecialType type, std::function<void()> onFinish) {
    if (status.Value() == eState::Talking) {
        ForceEndTalking(false, true);
    }
    if (isFullScreenMode && !IsTutorialFinished()) {
        return;
    }
    std::optional<Line> line = serif ? serif->TakeOneSpecial(type) : std::nullopt;
    if (line) {
        onFinishSpecial = std::move(onFinish);
        Say(std::move(*line));
        return;
    }
    OnFinishTalk(false);
    if (onFinish) {
        onFinish();
    }
}

// Builds one line out of up to two messages, with a break only when both apply. The line gets no
// id, so DoTalkUI times it instead of looking for a voice.
void ZazudavController::DoTalkNotification() {
    Line line;
    line.expression = eZazudavExpression::Idel;
    if (hasMissionCompleted) {
        line.content += TextLookup::Get("zazudav0029");
    }
    if (hasMissionCompleted && hasExpeditionReturned) {
        line.content += "<br>";
    }
    if (hasExpeditionReturned) {
        line.content += TextLookup::Get("zazudav0030");
    }
    Say(std::move(line));
}

// A reset goes back to Level2 and leaves the lists alone; a normal end moves at most one phase
// down and rebuilds the list for the new phase.
void ZazudavController::OnFinishTalk(bool isReset) {
    hasMissionCompleted = false;
    hasExpeditionReturned = false;
    isDoubleClickSerif = false;
    if (isReset) {
        currentTalkingPhase = eTalkingPhase::Level2;
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts another special line can store its own without losing it.
        std::function<void()> finish = std::move(onFinishSpecial);
        onFinishSpecial = nullptr;
        if (finish) {
            finish();
        }
        // Only Talking goes back to Idel; a Disabled state survives the reset.
        if (status.Value() == eState::Talking) {
            status.Set(eState::Idel);
        }
        return;
    }
    if (!currentSerif) {
        // No line was said yet in this run: say one now.
        DoTalk();
        return;
    }
    // Level2 lasts for one finished line, Level1 until the asset reports phase one as finished,
    // and Level0 stays until something resets the phase.
    if (currentTalkingPhase == eTalkingPhase::Level2) {
        currentTalkingPhase = eTalkingPhase::Level1;
        if (serif) {
            serif->MakeTempList(eTalkingPhase::Level1, isFullScreenMode);
        }
    } else if (currentTalkingPhase == eTalkingPhase::Level1 && serif && serif->isPhaseOneFinished) {
        currentTalkingPhase = eTalkingPhase::Level0;
        serif->MakeTempList(eTalkingPhase::Level0, isFullScreenMode);
    }
    // The state is Idel before the callback runs, so a line said from the callback is a real
    // change to Talking and is not overwritten afterwards.
    status.Set(eState::Idel);
    std::function<void()> finish = std::move(onFinishSpecial);
    onFinishSpecial = nullptr;
    if (finish) {
        finish();
    }
}

void ZazudavController::ForceEndTalking(bool isReset, bool isStopVoice) {
    if (isStopVoice) {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->StopVoice();
        }
    }
    // Letting go of the voice subscription keeps a later end of that voice from closing the line a
    // second time.
    voiceEnd.Set(Disposable());
    Ref<ZazudavController> self(this);
    PlayZazudavSerifAnimation(
        false,
        [self, isReset] {
            if (self) {
                self->OnFinishTalk(isReset);
            }
        },
        false);
}

// Stands in for the end of a voice. The flag also tells OnTapZazudav and OnScreenChanged that a
// silent line is still up, which the audio manager cannot know.
void ZazudavController::StartNoVoiceWait() {
    isPlayingNoVoiceSerif = true;
    Ref<ZazudavController> self(this);
    noVoiceWait.Set(Rx::Timer(Seconds(NO_VOICE_SECONDS)).Subscribe([self](int64_t) {
        if (!self || !self->isPlayingNoVoiceSerif) {
            return;
        }
        self->isPlayingNoVoiceSerif = false;
        self->PlayZazudavSerifAnimation(
            false,
            [self] {
                if (self) {
                    self->OnFinishTalk(false);
                }
            },
            false);
    }));
}

void ZazudavController::CancelNoVoiceWait() {
    isPlayingNoVoiceSerif = false;
    // Set, not disposed: a disposed holder would end every later wait at once.
    noVoiceWait.Set(Disposable());
}

void ZazudavController::DoTalkUI() {
    if (!currentSerif) {
        return;
    }
    AudioManager* audio = AudioManager::instance();
    if (!hasVoice || currentSerif->id.empty() || !audio) {
        StartNoVoiceWait();
        return;
    }
    Ref<ZazudavController> self(this);
    // Used for both completion and error, so a voice that fails to play still ends its line. Full
    // screen mode skips the closing animation and finishes directly.
    auto ended = [self] {
        if (!self) {
            return;
        }
        if (self->isFullScreenMode) {
            self->OnFinishTalk(false);
            return;
        }
        self->PlayZazudavSerifAnimation(
            false,
            [self] {
                if (self) {
                    self->OnFinishTalk(false);
                }
            },
            false);
    };
    voiceEnd.Set(audio->PlayVoice(currentSerif->id, AudioManager::eVoiceSourceType::Zazudav)
                     .Subscribe([](const Signal&) {}, [ended](std::exception_ptr) { ended(); }, ended));
}

void ZazudavController::SwitchTalkMode(bool isFullZazudav) {
    ForceEndTalking(true, true);
    // Set here as well, because the reset inside ForceEndTalking happens in the callback of the
    // closing animation, while the list below is built at once.
    currentTalkingPhase = eTalkingPhase::Level2;
    if (serif) {
        serif->MakeTempList(eTalkingPhase::Level2, isFullZazudav);
    }
}

void ZazudavController::OpenZazudavCanvas() {
    if (!panel) {
        // Without a panel to open she would leave for good, and the back key with her: she stays on her icon.
        Log::Warning("[Zazudav] there is no full panel to open");
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::ClickError);
        }
        return;
    }
    // The mode is switched before the talk is, so that later picks ask for full screen lines.
    isFullScreenMode = true;
    PlayZazudavIconAnimation(false, {});
    SwitchTalkMode(true);
    panel->LoadAsync();
}

void ZazudavController::OnPushBackKey() {
    if (panel) {
        panel->OnPushBackKey();
    }
}

// Blank stands for the settings page inside the panel. For other screens the check is made when
// the panel runs the callback, and an unknown screen or the one already open changes nothing.
void ZazudavController::OnRunMission(eScreenId screenId) {
    if (!panel) {
        return;
    }
    if (screenId == eScreenId::Blank) {
        panel->OnJumpToSetting();
        return;
    }
    panel->OnRunMission([screenId] {
        SceneManager* manager = SceneManager::instance();
        if (manager && ScreenDefine::Find(screenId) && manager->currentScreenId != screenId) {
            manager->ChangeScreen(screenId);
        }
    });
}

// Goes through the reasons to speak in order of priority: login, then notifications, then the line
// of the screen. Each one returns, so a lower one does not talk over it.
void ZazudavController::OnScreenChanged(eScreenId screenId) {
    currentTalkingPhase = eTalkingPhase::Level2;
    if (IsSilentScreen(screenId) || screenId == eScreenId::ShipGachaPerformance ||
        screenId == eScreenId::EquipGachaPerformance || screenId == eScreenId::GachaResult) {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->StopVoice();
        }
        OnFinishTalk(true);
        // Disabled comes after OnFinishTalk, which would otherwise turn a Talking state into Idel
        // and let taps through.
        status.Set(eState::Disabled);
        return;
    }
    // Leaving a silent screen has to lift Disabled, or OnTapZazudav would go on answering with the
    // error sound.
    status.Set(eState::Idel);
    if (!IsTutorialFinished()) {
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    PlayerTempData* player = temp ? temp->playerTempData.get() : nullptr;
    if (screenId == eScreenId::Port && player && !player->isLoginSerifPlayed) {
        // The line may outlive the player data, so the callback holds it weakly. The login counts
        // as played when the line finishes, or at once if there was no line.
        std::weak_ptr<PlayerTempData> weak = temp->playerTempData;
        DoTalkSpecial(ZazudavSerif::eSpecialType::Login, [weak] {
            if (auto played = weak.lock()) {
                played->isLoginSerifPlayed = true;
            }
        });
        return;
    }
    WorkDataManager* work = WorkDataManager::instance();
    if (work && work->expeditionWorkData) {
        for (const auto& expedition : work->expeditionWorkData->expeditionList) {
            if (expedition && expedition->GetState() == eExpeditionState::Complete) {
                Object* mark = expeditionMark.Get();
                // A mark that is already showing means this return was announced before, so only a
                // newly shown mark raises the flag. One completed expedition is enough, hence the
                // break.
                if (mark && !mark->ActiveSelf()) {
                    hasExpeditionReturned = true;
                    mark->SetActive(true);
                    SetActive(leftTri, false);
                }
                break;
            }
        }
    }
    if (hasMissionCompleted || hasExpeditionReturned) {
        DoTalkNotification();
        return;
    }
    AudioManager* audio = AudioManager::instance();
    // Covers both kinds of running line, voiced and timed, so that the old one is closed before
    // the new screen speaks.
    if ((audio && audio->IsPlayingVoice()) || isPlayingNoVoiceSerif) {
        CancelNoVoiceWait();
        ForceEndTalking(false, true);
    }
    if (!serif) {
        // No line asset yet: the screen passes without a line.
        return;
    }
    int32_t id = static_cast<int32_t>(screenId);
    // The port, too, needs a non-empty list under its own id, although its line then comes from
    // DoTalk and the phases.
    if (!serif->screenSerifGroupByCategory.contains(id) || serif->screenSerifGroupByCategory.at(id).empty()) {
        return;
    }
    if (screenId == eScreenId::Port) {
        DoTalk();
    } else if (std::optional<Line> line = serif->TakeOneScreen(id)) {
        Say(std::move(*line));
    }
}

// A first tap says nothing yet: it starts the cool-down, and Update talks when that runs out. A
// second tap within it takes a double click line instead.
void ZazudavController::OnTapZazudav() {
    if (!IsTutorialFinished()) {
        return;
    }
    if (IsSilentScreen(NextScreen())) {
        return;
    }
    AudioManager* audio = AudioManager::instance();
    ShowGirlController* girl = ShowGirlController::instance();
    bool girlTalking = girl && girl->status.Value() == ShowGirlController::eStatus::Talking;
    if (girlTalking || isPlayingConversation || status.Value() == eState::Disabled) {
        if (audio) {
            audio->PlaySE(SoundDefine::eSE::ClickError);
        }
        return;
    }
    if (audio) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
    // In full screen a tap ends the running line and still counts as a tap; on the icon it only
    // silences her and returns.
    if (isFullScreenMode) {
        CancelNoVoiceWait();
        ForceEndTalking(false, true);
        if (isClickCoolDown) {
            isDoubleClickSerif = true;
            if (std::optional<Line> line = serif ? serif->TakeDoubleClick() : std::nullopt) {
                Say(std::move(*line));
            }
            return;
        }
    } else {
        if ((audio && audio->IsPlayingVoice()) || isPlayingNoVoiceSerif) {
            // A tap while she speaks only silences her.
            CancelNoVoiceWait();
            ForceEndTalking(false, true);
            return;
        }
        // The loading line is said once. If none is found the flag stays down and the next tap
        // during loading tries again.
        if (isLoading() && !hasTalkedLoading) {
            if (std::optional<Line> line =
                    serif ? serif->TakeOneSpecial(ZazudavSerif::eSpecialType::Loading) : std::nullopt) {
                hasTalkedLoading = true;
                Say(std::move(*line));
            }
            return;
        }
        if (isClickCoolDown) {
            isDoubleClickSerif = true;
            if (std::optional<Line> line = serif ? serif->TakeDoubleClick() : std::nullopt) {
                Say(std::move(*line));
            } else {
                // With no double click line to say, the flag is taken back so that Update still
                // gives the ordinary line for the first tap.
                isDoubleClickSerif = false;
            }
            return;
        }
    }
    isClickCoolDown = true;
    coolDownTimer = 0;
}

void ZazudavController::Update() {
    if (!isClickCoolDown) {
        return;
    }
    coolDownTimer += static_cast<float>(GetWorld().time.deltaTime);
    if (coolDownTimer < COOL_DOWN_TIME) {
        return;
    }
    isClickCoolDown = false;
    // After a double click her answer was already given, so the delayed single tap line is
    // dropped.
    if (!isDoubleClickSerif) {
        DoTalk();
    }
}

} // namespace zorvan
