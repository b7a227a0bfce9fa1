/*
 * Drives the on-screen secretary: screen events and reply headers come in through the
 * subscriptions made in `Init`, and `status` decides what the edge icon and the speech bubble do.
 * `SetZazudav` loads the line asset first; its arrival connects `OnStatus` to `status` and starts
 * the load of either the layered model or the face picture. `OnStatus` then turns a state into an
 * icon slide or a bubble play. The bubble's end callback is parked in `cachedCallback` and guarded
 * by the counter `bubblePlay`. Views may be unset, so they are tested before use.
 */
#include "game/port/ZazudavController.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/model/LayeredModel.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "framework/util/UtilityGraphics.h"
#include "game/port/LayeredModelController.h"
#include "game/port/SerifAssets.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void ZazudavController::Reflect(TypeBuilder<ZazudavController>& type) {
    type.Field("zazudavRoot", &ZazudavController::zazudavRoot)
        .Field("zazudavSerifBG", &ZazudavController::zazudavSerifBG)
        .Field("zazudavSerifText", &ZazudavController::zazudavSerifText)
        .Field("zazudavModelIcon", &ZazudavController::zazudavModelIcon)
        .Field("zazudavIcon", &ZazudavController::zazudavIcon)
        .Field("missionMark", &ZazudavController::missionMark)
        .Field("upTri", &ZazudavController::upTri)
        .Field("expeditionMark", &ZazudavController::expeditionMark)
        .Field("leftTri", &ZazudavController::leftTri)
        .Field("upFrame", &ZazudavController::upFrame)
        .Field("leftFrame", &ZazudavController::leftFrame)
        .Field("loadingMark", &ZazudavController::loadingMark)
        .Field("ConversationStartButton", &ZazudavController::ConversationStartButton)
        .Field("blocker", &ZazudavController::blocker)
        .Field("serifTweener", &ZazudavController::serifTweener)
        .Method("OnTapZazudav", &ZazudavController::OnTapZazudav)
        .Method("LoadAndPlayConversation", &ZazudavController::LoadAndPlayConversation)
        .Method("OnClickBlocker", &ZazudavController::OnClickBlocker);
}

namespace {

void SetActive(const Ref<Object>& object, bool active) {
    if (Object* target = object.Get()) {
        target->SetActive(active);
    }
}

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (Image* target = image.Get()) {
        target->color = {1, 1, 1, alpha};
    }
}

} // namespace

void ZazudavController::Init() {
    // Listening starts as the controller comes alive, so that the first screen change is heard.
    if (SceneManager* manager = SceneManager::instance()) {
        Ref<ZazudavController> self(this);
        manager->ScreenEvents()
            .Subscribe([self](const ScreenEvent& event) {
                if (!self) {
                    return;
                }
                switch (event.kind) {
                case ScreenEvent::Kind::ChangeStarted:
                    self->hasTalkedLoading = false;
                    self->isLoading(true);
                    break;
                case ScreenEvent::Kind::OutAnimationStarted:
                    SetActive(self->ConversationStartButton, false);
                    break;
                case ScreenEvent::Kind::ScreenEnded:
                    self->ForceEndTalking(true, false);
                    break;
                case ScreenEvent::Kind::ScreenChanged:
                    // The loading look ends before `OnScreenChanged` runs, so that method already
                    // reads `isLoading()` as false.
                    self->isLoading(false);
                    self->OnScreenChanged(event.screenId);
                    break;
                case ScreenEvent::Kind::Leaving:
                    break;
                }
            })
            .AddTo(listening);
        // The hook returns true when the press was used up here and false to leave it to the
        // caller. The catcher is tested before full-screen mode, so a running conversation takes
        // the press even while the panel is open.
        manager->secretaryBackKey = [self] {
            if (!self) {
                return false;
            }
            // While a conversation holds the screen under its tap-catcher, the back key is one more tap on it,
            // so the room is not left behind the secretary's back.
            if (Object* catcher = self->blocker.Get(); catcher && catcher->ActiveSelf()) {
                self->OnClickBlocker();
                return true;
            }
            if (!self->isFullScreenMode) {
                return false;
            }
            self->OnPushBackKey();
            return true;
        };
    }
    Ref<ZazudavController> self(this);
    RpcManager::ResponseHeaders()
        .Subscribe([self](const ResponseHeaderUpdate& update) {
            if (self && update.questCompleted && InitPhase::IsFinal()) {
                self->OnMissionCompleted();
            }
        })
        .AddTo(listening);
}

void ZazudavController::Start() {
    // Hidden by hand: `OnStatus`, which does this for Preparing, is not connected until a line
    // asset has arrived in `SetZazudav`.
    if (RectTransform* root = zazudavRoot.Get()) {
        root->GetObject().SetActive(false);
    }
    status.Set(eState::Preparing);
}

void ZazudavController::OnDestroy() {
    listening.Dispose();
    if (SceneManager* manager = SceneManager::instance()) {
        // The hook is held by the scene manager and is not covered by `listening`, so it is taken
        // back separately.
        manager->secretaryBackKey = nullptr;
    }
}

void ZazudavController::isLoading(bool value) {
    _isLoading = value;
    SetActive(loadingMark, value);
    SetActive(leftFrame, !value);
    SetActive(upFrame, !value);
}

void ZazudavController::OnMissionCompleted() {
    hasMissionCompleted = true;
    SetActive(missionMark, true);
    SetActive(upTri, false);
}

bool ZazudavController::IsTutorialFinished() const {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent && persistent->tutorialPersistentData && persistent->tutorialPersistentData->isTutorialFinished();
}

// The destination of a change, not the screen on view; without a scene manager it is Blank, which
// is not silent.
ZazudavController::eScreenId ZazudavController::NextScreen() {
    SceneManager* manager = SceneManager::instance();
    return manager ? manager->nextScreenId : eScreenId::Blank;
}

// `OnStatus` asks this twice: before sliding her in, and to choose between leaving at once and
// sliding out. A further screen without her has to be listed here to get both.
bool ZazudavController::IsSilentScreen(eScreenId screenId) {
    return screenId == eScreenId::Battle || screenId == eScreenId::BattleResult || screenId == eScreenId::Title ||
           screenId == eScreenId::Story;
}

// `currentZazudavId` and `hasVoice` change at once, while `serif` keeps the former ship's lines
// until the new asset arrives.
void ZazudavController::SetZazudav(int32_t shipId) {
    MasterDataManager& master = MasterDataManager::instance();
    // Replaced before anything else reads the id, so the extra row, lines and picture all follow
    // ship 1.
    if (!master.masterShipData.Get(shipId)) {
        shipId = 1;
    }
    std::shared_ptr<const ShipExtra> extra = master.masterShipExtraData.Get(shipId);
    // A ship without its extra row speaks without voice and shows its face picture.
    hasVoice = extra && extra->HasVoice;
    bool hasModel = extra && extra->HasLayeredModel;
    currentZazudavId = shipId;
    if (UITweenSequence* bubble = serifTweener.Get()) {
        bubble->ResetParts();
    }

    Ref<ZazudavController> self(this);
    auto arrive = [self, hasModel](const std::shared_ptr<ZazudavSerif>& asset) {
        if (!self || !asset) {
            return;
        }
        self->serif = asset;
        if (!asset->cueSheetName.empty()) {
            if (AudioManager* audio = AudioManager::instance()) {
                audio->SetZazudavVoiceCue(asset->cueSheetName);
            }
        }
        // `Init` comes before the subscription, so no state is acted on with lines that are not
        // set up. The subscription takes the place of the former ship's, so one change of `status`
        // runs `OnStatus` once.
        asset->Init();
        self->statusDisposable.Set(self->status.Subscribe([self](eState state) {
            if (self) {
                self->OnStatus(state);
            }
        }));
        if (hasModel) {
            self->InitZazudavModel();
        } else {
            self->InitZazudavImage();
        }
    };
    // A ship without its own asset gets asset 0. `currentZazudavId` stays the ship's, so the
    // figure is still hers; the warning runs when 0 fails too.
    serifLoad.Set(SerifAssets::Load(shipId)
                      .Catch([](std::exception_ptr) { return SerifAssets::Load(0); })
                      .Subscribe([arrive](const std::shared_ptr<ZazudavSerif>& asset) { arrive(asset); },
                                 [shipId](std::exception_ptr) {
                                     // Neither the ship's lines nor the common ones: the secretary stays unset.
                                     Log::Warning("[Zazudav] no line asset for ship {}", shipId);
                                 }));
}

void ZazudavController::InitZazudavModel() {
    // `build` hangs the model under this object's parent, not under this object, so the former one
    // has to be destroyed explicitly before a new load starts.
    if (Object* old = layeredModelObject.Get()) {
        GetWorld().Destroy(*old);
    }
    layeredModelObject = nullptr;
    layeredModelController = nullptr;
    Ref<ZazudavController> self(this);
    int32_t shipId = currentZazudavId;
    // Ship 12 gives `Ship/12/Mdl_12`: both places take argument 0.
    std::string path = fmt::format("Ship/{0}/Mdl_{0}", shipId);
    // The figure and the animator are set on the model once it is built: the template holds neither.
    auto figure = std::make_shared<std::shared_ptr<LayeredModelData>>();
    // The outer pointer is a shared slot: a load step fills the inner one, and `build`, which
    // captured the slot while it was empty, reads it at the end.
    auto graph = std::make_shared<std::shared_ptr<AnimatorGraph>>();
    // Any step of the chain that fails ends here. Both icons go blank, yet the lines are in
    // already, so she can still talk.
    auto noPicture = [self](std::exception_ptr) {
        if (self) {
            SetAlpha(self->zazudavIcon, 0);
            SetAlpha(self->zazudavModelIcon, 0);
        }
    };
    auto build = [self, shipId, figure, graph](const std::shared_ptr<TemplateAsset>& asset) {
        // Another ship may have been set during the load; the model of the former one is then not
        // built.
        if (!self || self->currentZazudavId != shipId) {
            return;
        }
        Object* parent = self->GetObject().Parent();
        Object* built = asset ? asset->Instantiate(self->GetWorld(), parent) : nullptr;
        LayeredModelController* model = built ? built->GetComponentInChildren<LayeredModelController>(true) : nullptr;
        // A template without a controller, or a missing figure, ends like a failed load, and the
        // object just built is taken out of the world again. A missing animator graph does not
        // stop the build.
        if (!model || !*figure) {
            if (built) {
                self->GetWorld().Destroy(*built);
            }
            SetAlpha(self->zazudavIcon, 0);
            SetAlpha(self->zazudavModelIcon, 0);
            return;
        }
        self->layeredModelObject = built;
        self->layeredModelController = model;
        if (LayeredModel* layered = built->GetComponentInChildren<LayeredModel>(true)) {
            layered->model = *figure;
        }
        if (Animator* animator = model->animator.Get()) {
            animator->graph = *graph;
        }
        // `Init` has to follow the figure and the graph, which the template lacks.
        model->Init();
        SetAlpha(self->zazudavIcon, 0);
        SetAlpha(self->zazudavModelIcon, 1);
        model->SwitchCamera(LayeredModelController::eCameraType::Icon);
        self->SetModelIconTexture();
    };
    std::string package = Format(GameDefine::LAYERED_MODEL_PATH, shipId);
    // The model's pictures go first, so that the figure finds its parts.
    modelLoad.Set(J::AssetLoader::LoadMulti<SpriteAsset>(package)
                      .LastOrNone()
                      .SelectMany([package](const auto&) { return J::AssetLoader::Load<LayeredModelData>(package); })
                      .Select([figure](const std::shared_ptr<LayeredModelData>& data) {
                          *figure = data;
                          // The data is already in its slot, so a bare signal goes on.
                          // `LastOrNone` makes one value of the stream, so the next load starts
                          // once.
                          return Signal{};
                      })
                      .LastOrNone()
                      .SelectMany([graph](const auto&) {
                          return J::AssetLoader::Load<AnimatorGraph>(std::string(LayeredModelController::AnimatorPath))
                              .Select([graph](const std::shared_ptr<AnimatorGraph>& loaded) {
                                  *graph = loaded;
                                  return Signal{};
                              })
                              .LastOrNone();
                      })
                      .SelectMany([path](const auto&) { return ScreenAssets::LoadTemplate(path); })
                      .Subscribe(build, noPicture));
}

void ZazudavController::SetModelIconTexture() {
    LayeredModelController* model = layeredModelController.Get();
    Image* icon = zazudavModelIcon.Get();
    if (model && icon) {
        icon->sprite = model->IconSprite();
    }
}

void ZazudavController::InitZazudavImage() {
    if (Object* old = layeredModelObject.Get()) {
        GetWorld().Destroy(*old);
    }
    layeredModelObject = nullptr;
    layeredModelController = nullptr;
    SetAlpha(zazudavModelIcon, 0);
    if (Image* icon = zazudavIcon.Get()) {
        // `modelLoad` is shared with `InitZazudavModel`: starting the picture cancels a model
        // chain still under way, whose failure handler would otherwise blank this icon without
        // asking which ship is current.
        modelLoad.Set(Utility::LoadImage(*icon, Format(GameDefine::SHIP_FACE_ICON_PATH, currentZazudavId, 0), {}));
    }
}

void ZazudavController::OnStatus(eState state) {
    switch (state) {
    case eState::Preparing:
        if (RectTransform* root = zazudavRoot.Get()) {
            root->GetObject().SetActive(false);
        }
        break;
    case eState::Idel: {
        RectTransform* root = zazudavRoot.Get();
        // The slide-in sets Idel again when it ends; by then the root is active, so no second
        // slide starts. Full-screen mode and a silent destination also keep the icon away.
        if ((root && root->GetObject().ActiveSelf()) || isFullScreenMode || IsSilentScreen(NextScreen())) {
            break;
        }
        // Undoes what Disabled did to the model, and sets its camera back to the icon view before
        // she slides in.
        if (Object* model = layeredModelObject.Get(); model && !model->ActiveSelf()) {
            model->SetActive(true);
            if (LayeredModelController* controller = layeredModelController.Get()) {
                controller->SwitchCamera(LayeredModelController::eCameraType::Icon);
            }
        }
        if (root) {
            root->GetObject().SetActive(true);
        }
        PlayZazudavIconAnimation(true, {});
        break;
    }
    case eState::Talking: {
        // Talking without a line changes nothing, so `currentSerif` has to be set before `status`.
        if (!currentSerif) {
            break;
        }
        if (LayeredModelController* model = layeredModelController.Get()) {
            model->SetExpression(currentSerif->expression);
        }
        // In full-screen mode the text goes to the panel's label and the talk starts at once;
        // otherwise the bubble opens first, filled with the text, and `DoTalkUI` waits for its
        // end.
        if (isFullScreenMode) {
            if (panel) {
                panel->SetSerifText(currentSerif->content);
            }
            DoTalkUI();
        } else {
            Ref<ZazudavController> self(this);
            PlayZazudavSerifAnimation(
                true,
                [self] {
                    if (self) {
                        self->DoTalkUI();
                    }
                },
                true);
        }
        break;
    }
    case eState::Disabled:
        if (Object* model = layeredModelObject.Get()) {
            model->SetActive(false);
        }
        // A screen without her (a battle, a story) opens under its own curtain: she leaves at once, not over it.
        if (RectTransform* root = zazudavRoot.Get(); root && IsSilentScreen(NextScreen())) {
            // The running slide is killed first, or it would go on moving the root. Placing the
            // root at x 100 lets the next slide-in start from outside.
            iconSlide.Kill();
            root->SetAnchoredPosition({ZAZUDAV_ICON_OUT_POS_X, root->anchoredPosition.y});
            root->GetObject().SetActive(false);
            break;
        }
        PlayZazudavIconAnimation(false, {});
        break;
    }
}

// Moves the root along x only, to -173 for in or 100 for out, in 0.5 seconds. `callback` runs
// after the end state is set, and not at all when there is no root.
void ZazudavController::PlayZazudavIconAnimation(bool forward, std::function<void()> callback) {
    iconSlide.Kill();
    RectTransform* root = zazudavRoot.Get();
    if (!root) {
        return;
    }
    glm::vec2 to{forward ? ZAZUDAV_ICON_IN_POS_X : ZAZUDAV_ICON_OUT_POS_X, root->anchoredPosition.y};
    Ref<ZazudavController> self(this);
    iconSlide = Tweens::MoveAnchored(*root, to, SERIF_INOUT_TIME)
                    .SetEase(forward ? Ease::OutCubic : Ease::InCubic)
                    .OnComplete([self, forward, callback = std::move(callback)] {
                        if (!self) {
                            return;
                        }
                        // On the way in, arrival sets Idel. On the way out the root is switched
                        // off only now, so she stays visible while leaving, and `status` is left
                        // as it is.
                        if (forward) {
                            self->status.Set(eState::Idel);
                        } else if (RectTransform* group = self->zazudavRoot.Get()) {
                            group->GetObject().SetActive(false);
                        }
                        if (callback) {
                            callback();
                        }
                    });
}

void ZazudavController::PlayZazudavSerifAnimation(bool forward, std::function<void()> callback,
                                                  bool isAutoLoadCurrentSerif) {
    UITweenSequence* bubble = serifTweener.Get();
    if (isFullScreenMode) {
        // The bubble is not on screen under the panel: the caller goes on at once and the bubble catches up.
        if (callback) {
            callback();
        }
        // Emptied so that the bubble's end, further down, does not run it a second time.
        callback = nullptr;
    }
    if (bubble && bubble->isPlaying()) {
        // The pending end runs here, once: stopping the sequence completes it, and its completion finds nothing
        // left to run.
        std::function<void()> pending = std::move(cachedCallback);
        // A moved-from std::function may still hold something, so it is emptied explicitly, and
        // before `pending` runs, since that may park a callback of its own.
        cachedCallback = nullptr;
        // Makes the stopped play's `end` stale. With play 3 running the counter becomes 4 here
        // and, if `pending` starts no play, 5 below; the `end` of 3 no longer matches and returns
        // early.
        ++bubblePlay;
        if (pending) {
            pending();
        }
        bubble->Kill();
    }
    cachedCallback = callback;
    if (!forward) {
        CancelNoVoiceWait();
    }
    // The text goes in before the bubble opens, so the former line does not show in it.
    if (forward && isAutoLoadCurrentSerif && currentSerif) {
        if (Label* label = zazudavSerifText.Get()) {
            label->SetText(currentSerif->content);
        }
    }
    Ref<ZazudavController> self(this);
    int play = ++bubblePlay;
    auto end = [self, play] {
        if (!self || self->bubblePlay != play) {
            return;
        }
        // Taken out before it runs, so a callback that starts another play can park a new one
        // without having it wiped afterwards.
        std::function<void()> run = std::move(self->cachedCallback);
        self->cachedCallback = nullptr;
        if (run) {
            run();
        }
    };
    // Without a sequence the callback runs straight away, so the talk goes on without the
    // animation.
    if (!bubble) {
        end();
        return;
    }
    if (forward) {
        if (Object* frame = zazudavSerifBG.Get()) {
            frame->SetActive(true);
        }
        bubble->Play(end, false);
    } else {
        bubble->PlayReverse(end, false);
    }
}

} // namespace zorvan
