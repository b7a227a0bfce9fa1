/*
 * Runs the secretary's full panel: it gathers data, shows the panel, keeps its clock and gauges
 * going and hands her back to her icon on closing. LoadAsync starts the Opening coroutine, which
 * refreshes mail, messages and quests, loads her picture and any tutorial steps, and ends in
 * Setup. Setup shows the canvas and, after the entry animation, AfterInAnimation freezes the
 * background cameras and starts the tutorial or her talk. Close undoes this and ends in
 * FinishClose. `isOpening` and `isShown` tell the stages apart, and what lives for one showing
 * sits in `disposables` and `delayed`.
 */
#include "game/panel/ZazudavCanvas.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/World.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/panel/ZazudavPopupManager.h"
#include "game/port/LayeredModelController.h"
#include "game/port/PortOceanRenderTextureAdapter.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/flag.grpc.pb.h"
#include "protocol/player/mail.grpc.pb.h"
#include "protocol/player/quest.grpc.pb.h"
#include "shell/ApplicationContent.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/ShipSprites.h"
#include "ui/widgets/FilledBarHelper.h"

#include <algorithm>

namespace zorvan {

namespace {

using eScreenId = ScreenDefine::eScreenId;

ZazudavController* Secretary() {
    return ZazudavController::instance();
}

using StateAccess::TutorialPhase;

eScreenId CurrentScreen() {
    SceneManager* manager = SceneManager::instance();
    return manager ? manager->currentScreenId : eScreenId::Blank;
}

// Asks by scene and not by screen, so each screen whose data names the world map scene counts. A
// screen without data does not.
bool OnWorldMapScene() {
    const ScreenDefine::ScreenData* screen = ScreenDefine::Find(CurrentScreen());
    return screen && screen->_sceneId == ScreenDefine::eSceneId::WorldMap;
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

/// The tutorial templates an opening loads in `phase`, by slot.
std::vector<std::pair<int, std::string>> TutorialTemplates(eTutorialPhase phase) {
    // The phases listed here are the ones for which AfterInAnimation runs the tutorial sequence,
    // so the two lists have to change together. The numbers in the template names do not follow
    // the phase: phase10, for instance, loads Phase4 and Phase5.
    switch (phase) {
    case eTutorialPhase::phase1:
        return {{0, "ZazudavTutorialPhase1"}};
    case eTutorialPhase::phase3:
        return {{0, "ZazudavTutorialPhase2"},
                {1, "ZazudavTutorialMission"},
                {2, "ZazudavTutorialPhase3"},
                {3, "ZazudavTutorialPresentBox"},
                {4, "ZazudavTutorialPhase3_1"}};
    case eTutorialPhase::phase10:
        return {{0, "ZazudavTutorialPhase4"}, {1, "ZazudavTutorialMission2"}, {2, "ZazudavTutorialPhase5"}};
    case eTutorialPhase::phase13:
        return {{0, "ZazudavTutorialPhase6"}, {1, "ZazudavTutorialMission3"}, {2, "ZazudavTutorialMission4"}};
    // Other phases load no steps, and the secretary talks once the panel is in.
    default:
        return {};
    }
}

// Wraps a render target's texture as a sprite of the same pixel size. The sprite shares the
// texture and copies no pixels, so it shows whatever the target holds; a target without a texture
// gives null.
std::shared_ptr<const SpriteAsset> SpriteOf(const std::shared_ptr<RenderTarget>& target) {
    if (!target || !target->texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<SpriteAsset>();
    sprite->name = target->name;
    sprite->sprite.texture = target->texture;
    sprite->pixelSize = {static_cast<float>(target->width), static_cast<float>(target->height)};
    return sprite;
}

} // namespace

void ZazudavCanvas::Reflect(TypeBuilder<ZazudavCanvas>& type) {
    type.Field("canvas", &ZazudavCanvas::canvas)
        .Field("_time", &ZazudavCanvas::_time)
        .Field("_timeBG", &ZazudavCanvas::_timeBG)
        .Field("_serif", &ZazudavCanvas::_serif)
        .Field("zazudavImage", &ZazudavCanvas::zazudavImage)
        .Field("zazudavModelImage", &ZazudavCanvas::zazudavModelImage)
        .Field("backFrame", &ZazudavCanvas::backFrame)
        .Field("apProgressLabel", &ZazudavCanvas::apProgressLabel)
        .Field("spProgressLabel", &ZazudavCanvas::spProgressLabel)
        .Field("apBaseProgress", &ZazudavCanvas::apBaseProgress)
        .Field("spBaseProgress", &ZazudavCanvas::spBaseProgress)
        .Field("apExtraProgress", &ZazudavCanvas::apExtraProgress)
        .Field("spExtraProgress", &ZazudavCanvas::spExtraProgress)
        .Field("apRemainTime", &ZazudavCanvas::apRemainTime)
        .Field("spRemainTime", &ZazudavCanvas::spRemainTime)
        .Field("uiAnimation", &ZazudavCanvas::uiAnimation)
        .Field("closeButton", &ZazudavCanvas::closeButton)
        .Field("popupManager", &ZazudavCanvas::popupManager)
        .Field("backRenderTexture", &ZazudavCanvas::backRenderTexture)
        .Field("presentBoxNew", &ZazudavCanvas::presentBoxNew)
        .Field("messageBoxNew", &ZazudavCanvas::messageBoxNew)
        .Field("missionNewNum", &ZazudavCanvas::missionNewNum)
        .Field("infoButton", &ZazudavCanvas::infoButton)
        .Field("presentButton", &ZazudavCanvas::presentButton)
        .Field("missionButton", &ZazudavCanvas::missionButton)
        .Field("messageButton", &ZazudavCanvas::messageButton)
        .Field("settingButton", &ZazudavCanvas::settingButton)
        .Method("OnClickClose", &ZazudavCanvas::OnClickClose)
        .Method("OnClickInfo", &ZazudavCanvas::OnClickInfo)
        .Method("OnClickPresentBox", &ZazudavCanvas::OnClickPresentBox)
        .Method("OnClickMission", &ZazudavCanvas::OnClickMission)
        .Method("OnClickMessageBox", &ZazudavCanvas::OnClickMessageBox)
        .Method("OnClickSetting", &ZazudavCanvas::OnClickSetting);
}

// Registers the panel with the secretary and keeps the canvas hidden until Setup shows it.
void ZazudavCanvas::SingletonAwake() {
    if (ZazudavController* secretary = Secretary()) {
        secretary->panel = this;
    }
    if (Object* root = canvas.Get()) {
        root->SetActive(false);
    }
}

// These are disposed for good, unlike in FinishClose, which only empties them for the next
// opening. The globe is thawed here as well, because its camera belongs to the world and would
// otherwise stay disabled after the panel is gone.
void ZazudavCanvas::SingletonOnDestroy() {
    disposables.Dispose();
    opening.Dispose();
    delayed.Dispose();
    ThawGlobe();
    // The pointer is cleared only while it still names this panel, so one registered since then is
    // left in place.
    if (ZazudavController* secretary = Secretary(); secretary && secretary->panel == this) {
        secretary->panel = nullptr;
    }
}

// Looks the group up on first use and keeps a handle to it; if that handle goes dead, the next
// call looks again. Null when there is no canvas or it has no group.
CanvasGroup* ZazudavCanvas::canvasGroup() {
    if (!_canvasGroup) {
        if (Object* root = canvas.Get()) {
            _canvasGroup = Ref<CanvasGroup>(root->GetComponent<CanvasGroup>());
        }
    }
    return _canvasGroup.Get();
}

// Ignored while an opening is under way or the panel is shown, so two openings do not fill the
// same load list and tutorial table.
void ZazudavCanvas::LoadAsync() {
    if (isOpening || isShown) {
        return;
    }
    isOpening = true;
    opening.Set(Opening(Ref<ZazudavCanvas>(this)).Detach());
}

// The handle is taken by value, so that it lives in the coroutine's own frame. The canvas can be
// destroyed during any co_await, which is why `self` is tested again after a wait before it is
// used. The shared data is held by shared_ptr and can be written even when the canvas is gone. A
// std::exception from any step ends in the catch below, which returns the secretary to her icon.
Task<void> ZazudavCanvas::Opening(Ref<ZazudavCanvas> self) {
    try {
        WorkDataManager* work = WorkDataManager::instance();
        if (!work || !work->mailWorkData || !work->messageWorkData) {
            throw std::runtime_error("the work data is not ready");
        }
        std::shared_ptr<MailWorkData> mail = work->mailWorkData;
        std::shared_ptr<MessageWorkData> messages = work->messageWorkData;

        // The stamp is set before the call, so that a failed fetch waits its half hour as a fetched one does.
        DateTime now = Utility::GetClientUTCTime();
        if (now - mail->lastUpdateTime >= TimeSpan::FromMinutes(MAIL_REFRESH_MINUTES)) {
            mail->lastUpdateTime = now;
            proto::MailResp reply =
                co_await RpcManager::Call(&proto::Mail::Stub::PrepareAsyncAllMail, proto::EmptyMessage());
            // The reply replaces the whole list, so mail missing from it disappears here too; the
            // categories are then rebuilt from the new list.
            mail->allMailList.clear();
            for (const proto::MailInfo& info : reply.mailinfo()) {
                mail->allMailList.push_back(std::make_shared<proto::MailInfo>(info));
            }
            mail->UpDateCategoryList();
        }
        if (!self) {
            co_return;
        }
        // Runs whether or not the mail was fetched this time, so the badges also pick up changes
        // made to the work data since the last opening.
        self->RefreshPresentBadge();
        self->RefreshMessageBadge();

        if (messages->needRefresh) {
            // The messages now due are sent to the server, and the opening waits for the answer.
            // With none due the call is skipped.
            std::vector<proto::MessageEntity> delivered = messages->CheckTriggerTimeMessage();
            if (!delivered.empty()) {
                proto::MessageList list;
                for (proto::MessageEntity& message : delivered) {
                    *list.add_messages() = std::move(message);
                }
                co_await RpcManager::Call(&proto::Flag::Stub::PrepareAsyncAddMessage, list);
            }
        }

        // Blanked before the request, so the count of an earlier opening does not show as current
        // while the quests are on their way.
        if (self && self->missionNewNum) {
            self->missionNewNum->text.clear();
        }
        proto::QuestList quests =
            co_await RpcManager::Call(&proto::Quest::Stub::PrepareAsyncAllQuest, proto::AllQuestReq());
        // The manager is fetched again because time has passed in the wait. The missions are
        // stored before `self` is tested, as they belong to the shared work data and not to this
        // panel.
        if (WorkDataManager* data = WorkDataManager::instance()) {
            data->missionWorkDict = BuildMissionWorkDict(quests);
        }
        if (!self) {
            co_return;
        }
        self->RefreshMissionCount();

        ZazudavController* secretary = Secretary();
        int32_t shipId = secretary ? secretary->currentZazudavId : 0;
        // The list is reused between openings, so it is emptied before this opening's loads are
        // added.
        self->loadList.Clear();
        if (!self->UsesModel()) {
            if (RectTransform* frame = self->backFrame.Get()) {
                // Both branches set the frame's position, since the frame keeps the one from the
                // last opening: 0 for a still picture, 150 lower for the layered model.
                frame->SetAnchoredPosition({0, 0});
            }
            // The ship id is captured with the request, so the picture is placed by the settings
            // of the ship it was loaded for, even if the current secretary changes meanwhile.
            self->loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::SHIP_IMAGE_PATH, shipId))
                                             .Do([self, shipId](const std::shared_ptr<SpriteAsset>& picture) {
                                                 if (self) {
                                                     self->ShowPicture(shipId, picture);
                                                 }
                                             }));
        } else if (LayeredModelController* model = secretary->layeredModelController.Get()) {
            // UsesModel has just returned true, so the secretary is not null here. FinishClose
            // switches the camera back to Icon.
            model->SwitchCamera(LayeredModelController::eCameraType::Image);
            if (Image* image = self->zazudavModelImage.Get()) {
                image->sprite = model->ImageSprite();
            }
            if (RectTransform* frame = self->backFrame.Get()) {
                frame->SetAnchoredPosition({0, -150});
            }
        }

        // The table is filled as the loads finish, keyed by slot, so the order in which they
        // arrive does not matter and a failed one leaves a gap.
        self->tutorialPlayer.clear();
        for (const auto& [slot, name] : TutorialTemplates(TutorialPhase())) {
            std::string path = Format(GameDefine::TUTORIAL_PLAYER_PATH, name);
            int key = slot;
            // A template that cannot be loaded leaves its step out, and the sequence goes on past it.
            self->loadList.AddObservable(Observable<Signal>([self, key, path](const SubscriberPtr<Signal>& down) {
                down->Add(ScreenAssets::LoadTemplate(path).Subscribe(
                    [self, key](const std::shared_ptr<TemplateAsset>& asset) {
                        // A player is built only if the panel still exists and the asset arrived;
                        // otherwise the slot gets no entry.
                        if (TutorialPlayer* player =
                                self && asset ? TutorialPlayer::Build(*asset, self->GetObject()) : nullptr) {
                            self->tutorialPlayer[key] = Ref<TutorialPlayer>(player);
                        }
                    },
                    [down, path](std::exception_ptr error) {
                        try {
                            std::rethrow_exception(error);
                        } catch (const std::exception& failure) {
                            Log::Warning("[ZazudavCanvas] the tutorial steps {} cannot be loaded: {}", path,
                                         failure.what());
                        }
                        // Completing here, instead of passing the error on, keeps one missing
                        // template from failing the load list and with it the whole opening.
                        down->OnCompleted();
                    },
                    [down] { down->OnCompleted(); }));
            }));
        }
        co_await self->loadList.ToObservable(nullptr, {}, MaxLoads);
        if (!self) {
            co_return;
        }
        // Setup raises `isShown` soon after this, with no co_await in between, so the coroutine
        // does not pause with both flags down.
        self->isOpening = false;
        self->Setup();
    } catch (const std::exception& error) {
        // A refused call has shown its popup already: hand the secretary back to her icon, so that the port takes
        // input again.
        Log::Warning("[ZazudavCanvas] the panel could not open: {}", error.what());
        if (self) {
            self->isOpening = false;
            self->FinishClose({});
        }
    }
}

// The image takes the sprite's native size first, and then the position kept for this ship in the
// Zazudav layout.
void ZazudavCanvas::ShowPicture(int32_t shipId, const std::shared_ptr<SpriteAsset>& picture) {
    Image* image = zazudavImage.Get();
    if (!image) {
        return;
    }
    image->sprite = picture;
    image->SetNativeSize();
    ZorvanUtility::SetShipImagePos(shipId, image, ZorvanUtility::eShipImagePosType::Zazudav);
}

// True only if the ship's master data asks for a layered model and the secretary has a live
// controller for it. The answer is worked out anew on each call, so the callers follow her current
// ship and model.
bool ZazudavCanvas::UsesModel() const {
    ZazudavController* secretary = Secretary();
    if (!secretary) {
        return false;
    }
    std::shared_ptr<const ShipExtra> extra =
        MasterDataManager::instance().masterShipExtraData.Get(secretary->currentZazudavId);
    if (!extra) {
        Log::Warning("[ZazudavCanvas] ShipExtra[{}] not found; her picture stands in", secretary->currentZazudavId);
        return false;
    }
    // A model still loading, or one that failed to build, leaves her picture.
    return extra->HasLayeredModel && secretary->layeredModelController;
}

Image* ZazudavCanvas::PictureInUse() const {
    return UsesModel() ? zazudavModelImage.Get() : zazudavImage.Get();
}

// `isShown` is raised before the entry animation because AfterInAnimation returns at once without
// it, and with no animation set that method runs directly from here.
void ZazudavCanvas::Setup() {
    ResetAll();
    if (Image* still = backRenderTexture.Get()) {
        still->GetObject().SetActive(false);
    }
    if (Object* root = canvas.Get()) {
        root->SetActive(true);
    }
    isShown = true;
    ShowClose(true);
    SetupTime();
    SetupApSp();
    PlaySE(SoundDefine::eSE::ZazudavOpen);
    Ref<ZazudavCanvas> self(this);
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->Play([self] {
            if (self) {
                self->AfterInAnimation();
            }
        });
    } else {
        AfterInAnimation();
    }
    bool model = UsesModel();
    // Both images are made fully transparent, and only the one in use is left active. The fade
    // below then brings it in from nothing, instead of having it flash up at full strength.
    for (Image* image : {zazudavImage.Get(), zazudavModelImage.Get()}) {
        if (image) {
            image->color = {1, 1, 1, 0};
            image->GetObject().SetActive(image == (model ? zazudavModelImage.Get() : zazudavImage.Get()));
        }
    }
    // Half a second after the panel shows, her picture fades in over another half.
    delayed.Set(Rx::Timer(std::chrono::milliseconds(500)).Subscribe([self](int64_t) {
        if (Image* shown = self ? self->PictureInUse() : nullptr) {
            Tweens::Fade(*shown, 1, 0.5f);
        }
    }));
}

// The panel may have been closed while it was still sliding in. Without the test the cameras would
// be frozen after Close had released them.
void ZazudavCanvas::AfterInAnimation() {
    if (!isShown) {
        return;
    }
    FreezeOcean(true);
    FreezeGlobe();
    eTutorialPhase phase = TutorialPhase();
    if (phase == eTutorialPhase::phase1 || phase == eTutorialPhase::phase3 || phase == eTutorialPhase::phase10 ||
        phase == eTutorialPhase::phase13) {
        RunTutorialSequence();
        return;
    }
    if (ZazudavController* secretary = Secretary()) {
        secretary->DoTalk();
    }
}

// Acts only on the port screen, for freezing and unfreezing alike. It keeps no record of what it
// froze: the camera is looked up each time and set outright, so repeated calls end in the same
// state.
void ZazudavCanvas::FreezeOcean(bool freeze) {
    if (CurrentScreen() != eScreenId::Port) {
        return;
    }
    if (auto* ocean = GetWorld().FindObjectOfType<PortOceanRenderTextureAdapter>()) {
        if (Camera* camera = ocean->targetCamera.Get()) {
            camera->SetEnabled(!freeze);
        }
    }
}

// Returns the texture size first and the on-screen frame size second, both with the screen's
// aspect held between 4:3 and 16:9. A 2400 by 1080 screen has an aspect of about 2.22, which is
// cut to 16:9 and gives a frame of 1920 by 1080; a 1024 by 768 screen gives 1920 by 1440. A height
// of 0 falls back to 16:9 and avoids the division.
std::pair<glm::ivec2, glm::ivec2> ZazudavCanvas::GlobeStillSize(int screenWidth, int screenHeight) {
    float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 16.0f / 9;
    aspect = std::clamp(aspect, 4.0f / 3, 16.0f / 9);
    return {{GLOBE_STILL_WIDTH, static_cast<int>(GLOBE_STILL_WIDTH / aspect)}, {1920, static_cast<int>(1920 / aspect)}};
}

void ZazudavCanvas::FreezeGlobe() {
    if (!OnWorldMapScene()) {
        return;
    }
    Camera* globe = nullptr;
    // The camera is found by its object's name, and the first match is used. Renaming that object
    // would leave the globe running live behind the panel.
    for (Camera* camera : GetWorld().FindObjectsOfType<Camera>()) {
        if (camera->GetObject().name == GLOBE_CAMERA_NAME) {
            globe = camera;
            break;
        }
    }
    Renderer* renderer = ApplicationContent::GetRenderer();
    Image* still = backRenderTexture.Get();
    // With any of the three missing nothing has been changed yet, so the globe simply goes on
    // drawing.
    if (!globe || !renderer || !still) {
        return;
    }
    glm::ivec2 screen = Canvas::DefaultScreenSize();
    auto [texture, frame] = GlobeStillSize(screen.x, screen.y);
    RenderTargetOptions options;
    options.depthStencil = true;
    options.depth16 = true;
    globeTexture = renderer->CreateRenderTarget(texture.x, texture.y, "ZazudavCanvas.Globe", options);
    // The image is laid out at the frame size and not the texture size, so the texture is scaled
    // to fit it.
    still->Rect().SetSizeDelta({static_cast<float>(frame.x), static_cast<float>(frame.y)});
    globe->targetTexture = globeTexture;
    // Remembered so that ThawGlobe restores this very camera, even if the screen has changed by
    // then.
    frozenGlobe = Ref<Camera>(globe);
    // The camera draws once into the texture; from the next frame the picture stands in for it.
    Ref<ZazudavCanvas> self(this);
    disposables.Add(Rx::TimerFrame(1).Subscribe([self](int64_t) {
        // Close lowers `isShown` before it thaws the globe, so a callback still pending then does
        // not show the still or disable the camera again.
        if (!self || !self->isShown) {
            return;
        }
        if (Image* picture = self->backRenderTexture.Get()) {
            picture->sprite = SpriteOf(self->globeTexture);
            picture->GetObject().SetActive(true);
        }
        if (Camera* camera = self->frozenGlobe.Get()) {
            camera->SetEnabled(false);
        }
    }));
}

// Can be called with nothing frozen: the handle is then empty, and only the still image is hidden.
// The sprite and the camera let go of the texture before the panel drops its own reference.
void ZazudavCanvas::ThawGlobe() {
    if (Image* still = backRenderTexture.Get()) {
        still->GetObject().SetActive(false);
        still->sprite = nullptr;
    }
    if (Camera* camera = frozenGlobe.Get()) {
        camera->SetEnabled(true);
        camera->targetTexture = nullptr;
    }
    frozenGlobe = Ref<Camera>();
    globeTexture.reset();
}

void ZazudavCanvas::SetupTime() {
    Ref<ZazudavCanvas> self(this);
    int millisecond = Utility::DeviceUtcNow().ToLocalTime().Millisecond();
    // Aims 100 ms past the next full second, so that a timer firing slightly early still reads the
    // new second. At 250 ms into a second the first wait is 850 ms; the range is 101 to 1100 ms.
    auto first = std::chrono::milliseconds(1100 - millisecond);
    auto tick = [self](int64_t) {
        if (!self) {
            return;
        }
        DateTime local = Utility::DeviceUtcNow().ToLocalTime();
        if (Label* time = self->_time.Get()) {
            time->text = Format("{0:00}:{1:00}", local.Hour(), local.Minute());
        }
        if (RectTransform* ring = self->_timeBG.Get()) {
            // Each tick turns the ring a further 60 degrees clockwise from where it stands, so six
            // ticks make a full turn.
            Object& object = ring->GetObject();
            object.transform.SetLocalRotation(object.transform.LocalRotation() *
                                              glm::angleAxis(glm::radians(-60.0f), glm::vec3(0, 0, 1)));
        }
    };
    // Run once by hand, so the clock is right as the panel appears and not only after the first
    // wait.
    tick(0);
    // Unscaled time keeps the clock at real seconds whatever the game's time scale. FinishClose
    // clears the subscription; otherwise each opening would add another tick.
    disposables.Add(Rx::Timer(first, std::chrono::seconds(1), Scheduler::Unscaled()).Subscribe(tick));
}

std::string ZazudavCanvas::GaugeText(int32_t value, int32_t max) {
    return Format("<color=#FFAF3C>{0}</color>/{1}", value, max);
}

// Returns the fill of the base bar and of the extra bar. 30 of 120 gives 0.25 and 0. Above the
// maximum the base bar is full, and the extra bar shows the excess as a share of what is left up
// to GAUGE_OVERFLOW_SCALE, capped at 1.
std::pair<float, float> ZazudavCanvas::GaugeFill(int32_t value, int32_t max) {
    // A level row that is missing leaves a maximum of 0: the bar reads full rather than dividing by it.
    if (max <= 0) {
        return {1.0f, 0.0f};
    }
    if (value <= max) {
        return {static_cast<float>(value) / static_cast<float>(max), 0.0f};
    }
    float room = static_cast<float>(GAUGE_OVERFLOW_SCALE - max);
    // A maximum at or above the scale leaves no room for an excess, so the extra bar is shown full
    // and a zero or negative divisor is avoided.
    return {1.0f, room > 0 ? std::min(1.0f, static_cast<float>(value - max) / room) : 1.0f};
}

// Gives the time to the next recovered point as minutes and seconds, or dashes when the gauge is
// full or over. With 125 seconds left it splits into 2 minutes and 125 - 120 = 5 seconds, shown as
// 02:05.
std::string ZazudavCanvas::RemainText(int32_t value, int32_t max, int64_t lastUpdate, int64_t now) {
    if (value >= max) {
        return "--:--";
    }
    // The recovery runs on its own one-second timer, so the point can be due a tick before it is counted: that
    // tick reads 00:00 rather than a negative time.
    int64_t remain = std::max<int64_t>(lastUpdate + RECOVERY_SECONDS - now, 0);
    return Format("{0:00}:{1:00}", remain / 60, remain - 60 * (remain / 60));
}

void ZazudavCanvas::SetupApSp() {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->playerWorkData) {
        return;
    }
    // The subscriptions below are stored in the player data's own ap and sp. A strong pointer
    // captured in them would make that data keep itself alive for as long as they last.
    std::weak_ptr<PlayerWorkData> weakPlayer = work->playerWorkData;
    Ref<ZazudavCanvas> self(this);
    auto gauge = [self, weakPlayer](bool isAp) {
        std::shared_ptr<PlayerWorkData> player = weakPlayer.lock();
        if (!self || !player) {
            return;
        }
        int32_t value = isAp ? player->ap.Value() : player->sp.Value();
        int32_t max = isAp ? player->MaxAP() : player->MaxSP();
        if (Label* label = (isAp ? self->apProgressLabel : self->spProgressLabel).Get()) {
            label->text = GaugeText(value, max);
        }
        auto [base, extra] = GaugeFill(value, max);
        if (FilledBarHelper* bar = (isAp ? self->apBaseProgress : self->spBaseProgress).Get()) {
            bar->SetValue(base);
        }
        if (FilledBarHelper* bar = (isAp ? self->apExtraProgress : self->spExtraProgress).Get()) {
            bar->SetValue(extra);
        }
    };
    // Nothing here calls `gauge` directly, so the first drawing relies on Subscribe handing over
    // the current value.
    disposables.Add(work->playerWorkData->ap.Subscribe([gauge](int32_t) { gauge(true); }));
    disposables.Add(work->playerWorkData->sp.Subscribe([gauge](int32_t) { gauge(false); }));
    auto countdown = [self, weakPlayer](int64_t) {
        std::shared_ptr<PlayerWorkData> player = weakPlayer.lock();
        if (!self || !player) {
            return;
        }
        int64_t now = Utility::GetClientTimeStamp();
        if (Label* label = self->apRemainTime.Get()) {
            label->text = RemainText(player->ap.Value(), player->MaxAP(), player->lastUpdateDateTimeAP, now);
        }
        if (Label* label = self->spRemainTime.Get()) {
            label->text = RemainText(player->sp.Value(), player->MaxSP(), player->lastUpdateDateTimeSP, now);
        }
    };
    // Fills both labels at once; the timer then follows the same beat as the clock in SetupTime.
    countdown(0);
    int millisecond = Utility::DeviceUtcNow().ToLocalTime().Millisecond();
    disposables.Add(
        Rx::Timer(std::chrono::milliseconds(1100 - millisecond), std::chrono::seconds(1), Scheduler::Unscaled())
            .Subscribe(countdown));
}

// If the panel is not shown there is nothing to fade or thaw, so the closing work and the callback
// run straight away. Otherwise the cameras are released first, so that the live scene is back
// behind the panel as it slides out, and the callback waits for the end of the animation.
void ZazudavCanvas::Close(std::function<void()> callback) {
    if (!isShown) {
        FinishClose(std::move(callback));
        return;
    }
    isShown = false;
    PlaySE(SoundDefine::eSE::ZazudavClose);
    FreezeOcean(false);
    ThawGlobe();
    if (Image* picture = PictureInUse()) {
        Tweens::Fade(*picture, 0, 0.3f);
    }
    Ref<ZazudavCanvas> self(this);
    // The callback is moved out when this runs, so the lambda is good for a single call. If the
    // panel is destroyed during the animation, the callback is not run.
    auto finish = [self, callback = std::move(callback)]() mutable {
        if (self) {
            self->FinishClose(std::move(callback));
        }
    };
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->PlayReverse(std::move(finish));
    } else {
        finish();
    }
}

// The common end of each close and of a failed opening, so it must also work when Setup never ran.
void ZazudavCanvas::FinishClose(std::function<void()> callback) {
    // Drops the clock, the gauge subscriptions and the countdown, which Setup adds anew at each
    // opening.
    disposables.Clear();
    // Cleared, not disposed: the next opening schedules its fade here again.
    delayed.Set(Disposable());
    isShown = false;
    if (Object* root = canvas.Get()) {
        root->SetActive(false);
    }
    if (ZazudavController* secretary = Secretary()) {
        secretary->isFullScreenMode = false;
        secretary->SwitchTalkMode(false);
        if (UsesModel()) {
            if (LayeredModelController* model = secretary->layeredModelController.Get()) {
                model->SwitchCamera(LayeredModelController::eCameraType::Icon);
            }
        }
        // Going through Preparing makes the step to Idel a real change of value, even when the
        // status was Idel already.
        secretary->status.Set(ZazudavController::eState::Preparing);
        secretary->status.Set(ZazudavController::eState::Idel);
    }
    // Called when the canvas is hidden and the secretary is idle again, but before the tutorial
    // players are destroyed, so a callback that came from one of them still finds it alive.
    if (callback) {
        callback();
    }
    for (auto& [slot, player] : tutorialPlayer) {
        if (TutorialPlayer* built = player.Get()) {
            GetWorld().Destroy(built->GetObject());
        }
    }
    tutorialPlayer.clear();
}

void ZazudavCanvas::ShowClose(bool isShow) {
    if (Object* button = closeButton.Get()) {
        button->SetActive(isShow);
    }
}

// One press undoes one layer: an open popup is cancelled first, and only the next press closes the
// panel. Presses during an opening are ignored, as Setup would otherwise still show the panel
// after the close.
void ZazudavCanvas::OnPushBackKey() {
    if (isOpening) {
        return;
    }
    ZazudavPopupManager* popups = popupManager.Get();
    if (popups && popups->isPopupOpen()) {
        popups->OnClickCancel();
        return;
    }
    if (ZazudavController* secretary = Secretary()) {
        secretary->ForceEndTalking(true, true);
    }
    Close({});
}

// Cancels the popup and ends the talk at once, then starts closing the panel 750 ms later. The
// callback runs after the closing animation, not when the timer fires.
void ZazudavCanvas::OnRunMission(std::function<void()> callback) {
    if (ZazudavPopupManager* popups = popupManager.Get()) {
        popups->OnClickCancel();
    }
    if (ZazudavController* secretary = Secretary()) {
        secretary->ForceEndTalking(true, true);
    }
    Ref<ZazudavCanvas> self(this);
    delayed.Set(Rx::Timer(std::chrono::milliseconds(750)).Subscribe([self, callback](int64_t) {
        if (self) {
            self->Close(callback);
        }
    }));
}

void ZazudavCanvas::OnJumpToSetting() {
    if (ZazudavPopupManager* popups = popupManager.Get()) {
        popups->OnClickCancel();
    }
    Ref<ZazudavCanvas> self(this);
    delayed.Set(Rx::Timer(std::chrono::milliseconds(750)).Subscribe([self](int64_t) {
        // The button is found by its object name and not through the `settingButton` field, so
        // renaming that object makes the jump do nothing. The lookup waits for the timer, by which
        // time the panel may be gone.
        Object* button = self ? self->GetObject().FindDescendant("SettingButton") : nullptr;
        RectTransform* origin = button ? button->GetComponent<RectTransform>() : nullptr;
        if (ZazudavPopupManager* popups = self && origin ? self->popupManager.Get() : nullptr) {
            popups->OpenPlayerSettingPopup(*origin);
        }
    }));
}

void ZazudavCanvas::SetSerifText(const std::string& content) {
    if (Label* serif = _serif.Get()) {
        serif->text = content;
    }
}

// Leaves the canvas hidden and her line empty, so words from the last showing do not reappear;
// Setup turns the canvas on right after.
void ZazudavCanvas::ResetAll() {
    if (Object* root = canvas.Get()) {
        root->SetActive(false);
    }
    SetSerifText("");
}

// Lit while `mailList` has an entry; missing work data turns the badge off.
void ZazudavCanvas::RefreshPresentBadge() {
    WorkDataManager* work = WorkDataManager::instance();
    if (Object* badge = presentBoxNew.Get()) {
        badge->SetActive(work && work->mailWorkData && !work->mailWorkData->mailList.empty());
    }
}

void ZazudavCanvas::RefreshMessageBadge() {
    WorkDataManager* work = WorkDataManager::instance();
    bool unread = false;
    if (work && work->messageWorkData) {
        // One unopened message is enough to light the badge, and null entries are passed over.
        for (const auto& [id, message] : work->messageWorkData->messageList) {
            unread = unread || (message && !message->isOpened);
        }
    }
    if (Object* badge = messageBoxNew.Get()) {
        badge->SetActive(unread);
    }
}

// Like the four handlers after it, this needs both the popup manager and its own button, which is
// handed to the popup; with either missing the tap does nothing.
void ZazudavCanvas::OnClickInfo() {
    if (ZazudavPopupManager* popups = popupManager.Get(); popups && infoButton) {
        popups->OpenInfoPopup(*infoButton);
    }
}

void ZazudavCanvas::OnClickPresentBox() {
    if (ZazudavPopupManager* popups = popupManager.Get(); popups && presentButton) {
        popups->OpenPresentBox(*presentButton);
    }
}

void ZazudavCanvas::OnClickMission() {
    if (ZazudavPopupManager* popups = popupManager.Get(); popups && missionButton) {
        popups->OpenMissionPanel(*missionButton);
    }
}

void ZazudavCanvas::OnClickMessageBox() {
    if (ZazudavPopupManager* popups = popupManager.Get(); popups && messageButton) {
        popups->OpenMessageBox(*messageButton);
    }
}

// Opens the same popup as OnJumpToSetting, but at once and from the bound button.
void ZazudavCanvas::OnClickSetting() {
    if (ZazudavPopupManager* popups = popupManager.Get(); popups && settingButton) {
        popups->OpenPlayerSettingPopup(*settingButton);
    }
}

// Reads the missions already stored and asks the server for nothing, so it can be called whenever
// they change. The label has at least two digits: 3 shows as 03, and none as 00. The count is
// returned even when there is no label.
int32_t ZazudavCanvas::RefreshMissionCount() {
    WorkDataManager* work = WorkDataManager::instance();
    int32_t count = work ? CountCompletedMissions(work->missionWorkDict) : 0;
    if (Label* label = missionNewNum.Get()) {
        label->text = Format("{0:00}", count);
    }
    return count;
}

} // namespace zorvan
