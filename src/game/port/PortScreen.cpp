/*
 * Runs the port's entry, its exit and the display of its event button. On entry it starts the
 * music and the location query that leads to the weather request, then the loads whose results
 * OnFinishLoadProcess builds from. The animation method zooms the harbour and the ocean picture in
 * on the way in, and sends the buttons out on the way back. Timer callbacks hold a Ref to the
 * screen and test it, because the screen can be gone when they run.
 */
#include "game/port/PortScreen.h"

#include "core/Rx.h"
#include "data/master/Event.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/ZorvanUtilityMusic.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/EventSystem.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/Utility.h"
#include "game/port/PortButtonAnimationPlayer.h"
#include "game/port/PortWeather.h"
#include "game/story/TutorialPlayer.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneManager.h"
#include "ui/BaseUIBridge.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

void PortScreen::Reflect(TypeBuilder<PortScreen>& type) {
    type.Base<ScreenBase>()
        .Field("buttonAnimationPlayers", &PortScreen::buttonAnimationPlayers)
        .Field("eventMapButtonAnimator", &PortScreen::eventMapButtonAnimator)
        .Field("mask", &PortScreen::mask)
        .Field("oceanRawImage", &PortScreen::oceanRawImage)
        .Field("portOriginScale", &PortScreen::portOriginScale)
        .Field("portZoomInDuration", &PortScreen::portZoomInDuration)
        .Field("portZoomInDelay", &PortScreen::portZoomInDelay)
        .Field("_loginBonusGroup", &PortScreen::_loginBonusGroup)
        .Method("OnClickButton", &PortScreen::OnClickButton)
        .Method("OnClickEventButton", &PortScreen::OnClickEventButton);
}

namespace {

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

} // namespace

eTutorialPhase PortScreen::TutorialPhase() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent && persistent->tutorialPersistentData ? persistent->tutorialPersistentData->currentPhase
                                                            : eTutorialPhase::End;
}

void PortScreen::InitScreen() {
    if (EventSystem* events = EventSystem::Current()) {
        events->multiTouchEnabled = false;
    }
    ZorvanUtility::PlayBGMByType(SoundDefine::eBGMType::Defualt);
    if (KerzoRoot* root = KerzoRoot::instance()) {
        root->InitIAPController();
    }
    // The coordinates are static and read when the callback runs, so the request uses a new fix if
    // one came and the former values otherwise. On a later entry the callback runs inside this
    // call.
    StartGPS([] { PortWeather::Request(lat, lon); });
    ScreenBase::InitScreen();
}

void PortScreen::AddLoadTask() {
    // The hour picks the harbour's version: 17 still loads the day, 18 loads the night.
    LoadHarbour(IsDayHour(Utility::DeviceUtcNow().ToLocalTime().Hour()));
    LoadButtonAnimator();
    LoadTutorials();
    LoadLoginBonusAssets();
}

void PortScreen::ShowEventButton() {
    Animator* button = eventMapButtonAnimator.Get();
    // A graph the button already has is kept. The port's graph has to be in place before the
    // trigger below is set.
    if (button && !button->graph) {
        button->graph = _buttonAnimator;
    }
    // The first lane-map event whose period holds now wins, and the rows after it are not looked
    // at. If none is running, the button is hidden and `currentEventId` keeps its former value.
    for (const auto& row : MasterDataManager::instance().masterEventData.Table().ToList()) {
        if (row->EventType != Event::eEventType::LaneMap || !Utility::IsInPeriod(row->StartTime, row->EndTime)) {
            continue;
        }
        if (TempDataManager* temp = TempDataManager::instance(); temp && temp->commonTempData) {
            // OnClickEventButton finds its event by this id. It is stored even when there is no
            // button to show.
            temp->commonTempData->currentEventId = row->EventId;
        }
        if (button) {
            button->GetObject().SetActive(true);
            button->SetTrigger("Start");
        }
        return;
    }
    if (button) {
        button->GetObject().SetActive(false);
    }
}

void PortScreen::ShowTutorialPhase2() {
    TutorialPlayer* player = tutorialPlayerPhase2.Get();
    if (!player) {
        return;
    }
    // Set before PlayList, so the end of the list finds its callback. It captures nothing of the
    // port and so does not depend on the port still being there.
    player->onFinish = [] {
        if (SceneManager* manager = SceneManager::instance()) {
            manager->ChangeScreen(eScreenId::ResearchCenterMenu);
        }
    };
    player->PlayList();
}

void PortScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        Object* targets[] = {portRect ? &portRect->GetObject() : nullptr,
                             oceanRawImage ? &oceanRawImage->GetObject() : nullptr};
        for (Object* target : targets) {
            if (target) {
                // Shrunk at once, so that both already stand at the small scale during the delay;
                // the tween then takes them from 0.8 to 1 with the defaults.
                target->transform.SetLocalScale(glm::vec3(portOriginScale));
            }
        }
        PlaySE(SoundDefine::eSE::UIOpen);
        Ref<PortScreen> self(this);
        // `onFinish` runs when the zoom begins, not when it ends: with the defaults after 0.2
        // seconds, while the tween goes on for another 0.5. The timer is tied to the screen's
        // lifetime, so neither happens if the port goes during the delay.
        Rx::Timer(std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<float>(portZoomInDelay)))
            .Subscribe([self, onFinish](int64_t) {
                if (!self) {
                    return;
                }
                Object* zoom[] = {self->portRect ? &self->portRect->GetObject() : nullptr,
                                  self->oceanRawImage ? &self->oceanRawImage->GetObject() : nullptr};
                for (Object* target : zoom) {
                    if (target) {
                        Tweens::Scale(*target, 1.0f, self->portZoomInDuration).SetEase(Ease::OutCubic);
                    }
                }
                if (onFinish) {
                    onFinish();
                }
            })
            .AddTo(Lifetime());
        return;
    }
    // The timer's callback below shares this block, so input stays held for the whole wait even if
    // the screen is destroyed in the meantime.
    std::shared_ptr<InputGate::Block> block = InputGate::PushShared();
    PlaySE(SoundDefine::eSE::UIClose);
    for (const auto& ref : buttonAnimationPlayers) {
        if (PortButtonAnimationPlayer* player = ref.Get()) {
            player->PlayOutAnimation();
        }
    }
    // ShowEventButton leaves the button inactive when no event runs, and then there is nothing to
    // send out.
    if (Animator* button = eventMapButtonAnimator.Get(); button && button->GetObject().ActiveInHierarchy()) {
        button->SetTrigger("End");
    }
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->ShowLevelFrame(false);
    }
    Ref<PortScreen> self(this);
    // Not bound to the screen: the out animation runs on even when the screen is gone before the wait ends.
    Rx::Timer(std::chrono::milliseconds(200)).Subscribe([self, block, onFinish](int64_t) {
        block->Release();
        if (self) {
            // The call names the base class because a plain one would come back to this override
            // and start another timer. If the screen is gone, `onFinish` is called directly, so
            // whoever waits for the exit still hears of it.
            self->ScreenBase::SetAndPlayAnimation(false, onFinish);
        } else if (onFinish) {
            onFinish();
        }
    });
}

} // namespace zorvan
