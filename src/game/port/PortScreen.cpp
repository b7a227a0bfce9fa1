#include "game/port/PortScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/Event.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/model/ShipWorkData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/story/StoryWorkData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/EventSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "game/port/PortButtonAnimationPlayer.h"
#include "game/port/PortOceanRenderTextureAdapter.h"
#include "game/port/PortWeather.h"
#include "game/port/ZazudavController.h"
#include "game/story/TutorialPlayer.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUIBridge.h"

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

/// The template that holds a harbour picture, and the ocean rig that draws the water into its texture.
constexpr const char* HarbourTemplate = "ZorvanPrefabs/Port/Harbour";
constexpr const char* OceanTemplate = "ZorvanPrefabs/Port/Ocean";

template <typename T>
Observable<Signal> Into(Observable<std::shared_ptr<T>> load, std::function<void(std::shared_ptr<T>)> store) {
    return load
        .Select([store](const std::shared_ptr<T>& asset) {
            store(asset);
            return Signal{};
        })
        .LastOrNone()
        .Select([](const auto&) { return Signal{}; });
}

eTutorialPhase TutorialPhase() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent && persistent->tutorialPersistentData ? persistent->tutorialPersistentData->currentPhase
                                                            : eTutorialPhase::End;
}

void PlayBGMByType(int32_t type) {
    WorkDataManager* work = WorkDataManager::instance();
    int progress = work && work->storyWorkData ? work->storyWorkData->mainStoryProgress : 0;
    std::string name = ZorvanUtility::GetBGMFileName(type, progress);
    AudioManager* audio = AudioManager::instance();
    if (audio && !name.empty()) {
        audio->PlayBGM(name);
    }
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

} // namespace

void PortScreen::InitScreen() {
    if (EventSystem* events = EventSystem::Current()) {
        events->multiTouchEnabled = false;
    }
    PlayBGMByType(0);
    if (KerzoRoot* root = KerzoRoot::instance()) {
        root->InitIAPController();
    }
    StartGPS([] { PortWeather::Request(lat, lon); });
    ScreenBase::InitScreen();
}

void PortScreen::AddLoadTask() {
    LoadHarbour(IsDayHour(Utility::DeviceUtcNow().ToLocalTime().Hour()));
    LoadButtonAnimator();
    LoadTutorials();
    LoadLoginBonusAssets();
}

void PortScreen::LoadHarbour(bool day) {
    if (RectTransform* old = portRect.Get()) {
        GetWorld().Destroy(old->GetObject());
    }
    if (Object* old = oceanTr.Get()) {
        GetWorld().Destroy(*old);
    }
    portRect = nullptr;
    oceanTr = nullptr;
    Ref<PortScreen> self(this);
    std::string picture = day ? "BackGrounds/Port/BGDay" : "BackGrounds/Port/BGNight";
    std::string ocean = day ? "BackGrounds/Port/PortOceanDay" : "BackGrounds/Port/PortOceanNight";
    loadList.AddObservable(Into<TemplateAsset>(ScreenAssets::LoadTemplate(HarbourTemplate), [self](auto asset) {
        if (self) {
            self->_harbourTemplate = asset;
        }
    }));
    loadList.AddObservable(Into<SpriteAsset>(J::AssetLoader::Load<SpriteAsset>(picture), [self](auto asset) {
        if (self) {
            self->_harbourSprite = asset;
        }
    }));
    loadList.AddObservable(Into<TemplateAsset>(ScreenAssets::LoadTemplate(OceanTemplate), [self](auto asset) {
        if (self) {
            self->_oceanTemplate = asset;
        }
    }));
    loadList.AddObservable(Into<SpriteAsset>(J::AssetLoader::Load<SpriteAsset>(ocean), [self](auto asset) {
        if (self) {
            self->_oceanSprite = asset;
        }
    }));
}

void PortScreen::LoadButtonAnimator() {
    Ref<PortScreen> self(this);
    loadList.AddObservable(
        Into<AnimatorGraph>(J::AssetLoader::Load<AnimatorGraph>(ButtonAnimatorPath), [self](auto graph) {
            if (self) {
                self->_buttonAnimator = graph;
            }
        }));
}

void PortScreen::LoadTutorials() {
    eTutorialPhase phase = TutorialPhase();
    Ref<PortScreen> self(this);
    auto load = [this, self](const char* name, std::shared_ptr<TemplateAsset> PortScreen::*slot) {
        loadList.AddObservable(Into<TemplateAsset>(
            ScreenAssets::LoadTemplate(Format(GameDefine::TUTORIAL_PLAYER_PATH, name)), [self, slot](auto asset) {
                if (self) {
                    (*self).*slot = asset;
                }
            }));
    };
    if (static_cast<int32_t>(phase) < 3) {
        load("TutorialPhase1", &PortScreen::_tutorialPhase1);
        load("TutorialPhase2", &PortScreen::_tutorialPhase2);
    } else if (phase == eTutorialPhase::phase4) {
        load("TutorialPhase6", &PortScreen::_tutorialPhase6);
    }
}

void PortScreen::LoadLoginBonusAssets() {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->playerWorkData || work->playerWorkData->loginBonus.empty()) {
        return;
    }
    Ref<PortScreen> self(this);
    ZazudavController* secretary = ZazudavController::instance();
    int32_t shipId = secretary ? secretary->currentZazudavId : 0;
    std::shared_ptr<ShipWorkData::ShipData> ship =
        work->shipWorkData ? work->shipWorkData->GetShipData(shipId) : nullptr;
    // A secretary the player does not own is drawn in her own costume.
    int32_t skinId = ship ? ship->currentSkinId : shipId;
    loadList.AddObservable(
        Into<SpriteAsset>(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::SHIP_IMAGE_PATH, skinId)).CatchToEmpty(),
                          [self](auto sprite) {
                              if (self) {
                                  self->_zazudavSprite = sprite;
                              }
                          }));
    auto templ = [this, self](const char* path, std::shared_ptr<TemplateAsset> PortScreen::*slot) {
        loadList.AddObservable(Into<TemplateAsset>(ScreenAssets::LoadTemplate(path), [self, slot](auto a) {
            if (self) {
                (*self).*slot = a;
            }
        }));
    };
    templ("ZorvanPrefabs/LoginBonus/LoginBonusPlate", &PortScreen::_itemPlateForLoginBonus);
    templ("ZorvanPrefabs/LoginBonus/LoginBonus_Daily", &PortScreen::_dailyTemplate);
    templ("ZorvanPrefabs/LoginBonus/LoginBonus_Special", &PortScreen::_specialTemplate);
    _bannerSpriteDic.clear();
    for (const auto& bonus : work->playerWorkData->loginBonus) {
        if (!bonus || bonus->Type == eLoginBonusType::Daily) {
            continue;
        }
        int32_t kind = static_cast<int32_t>(bonus->Type);
        loadList.AddObservable(Into<SpriteAsset>(
            J::AssetLoader::Load<SpriteAsset>(GameDefine::LOGINBONUS_BANNER_PATH(kind)).CatchToEmpty(),
            [self, kind](auto sprite) {
                if (self && sprite) {
                    self->_bannerSpriteDic[kind] = sprite;
                }
            }));
    }
}

void PortScreen::OnFinishLoadProcess() {
    // The harbour goes behind the buttons, over the ocean's picture; the ocean's rig lives at the scene root.
    if (_harbourTemplate) {
        if (Object* built = _harbourTemplate->Instantiate(GetWorld(), &GetObject())) {
            built->SetSiblingIndex(1);
            portRect = built->GetComponent<RectTransform>();
            if (Image* picture = built->GetComponent<Image>()) {
                picture->sprite = _harbourSprite;
            }
        }
    }
    if (_oceanTemplate) {
        if (Object* built = _oceanTemplate->Instantiate(GetWorld(), nullptr)) {
            oceanTr = built;
            if (PortOceanRenderTextureAdapter* adapter =
                    built->GetComponentInChildren<PortOceanRenderTextureAdapter>(true)) {
                adapter->SetWaterSprite(_oceanSprite);
                Ref<PortScreen> self(this);
                oceanTexture.Set(adapter->textureUpdate.Subscribe([self](const std::shared_ptr<RenderTarget>& t) {
                    if (self) {
                        if (Image* image = self->oceanRawImage.Get()) {
                            image->sprite = PortOceanRenderTextureAdapter::SpriteOf(t);
                        }
                    }
                }));
                if (adapter->target) {
                    if (Image* image = oceanRawImage.Get()) {
                        image->sprite = PortOceanRenderTextureAdapter::SpriteOf(adapter->target);
                    }
                }
            }
        }
    }
    if (Object* parent = &GetObject()) {
        auto instantiate = [this, parent](const std::shared_ptr<TemplateAsset>& asset) -> Ref<TutorialPlayer> {
            Object* built = asset ? asset->Instantiate(GetWorld(), parent) : nullptr;
            TutorialPlayer* player = built ? built->GetComponent<TutorialPlayer>() : nullptr;
            if (player) {
                player->Init();
            }
            return player;
        };
        eTutorialPhase phase = TutorialPhase();
        if (phase == eTutorialPhase::phase1) {
            tutorialPlayerPhase1 = instantiate(_tutorialPhase1);
        }
        if (static_cast<int32_t>(phase) < 3) {
            tutorialPlayerPhase2 = instantiate(_tutorialPhase2);
        }
        if (phase == eTutorialPhase::phase4) {
            tutorialPlayerPhase6 = instantiate(_tutorialPhase6);
        }
    }

    // Arrival.
    SceneManager* manager = SceneManager::instance();
    if (manager) {
        manager->animationStack.push_back(true);
    }
    if (Image* cover = mask.Get()) {
        cover->GetObject().SetActive(true);
        Ref<Image> fading(cover);
        Tweens::Fade(*cover, 0, 0.1f).OnComplete([fading] {
            if (Image* done = fading.Get()) {
                done->GetObject().SetActive(false);
            }
        });
    }
    if (!buttonAnimationPlayers.empty()) {
        if (PortButtonAnimationPlayer* first = buttonAnimationPlayers.front().Get()) {
            Ref<SceneManager> gate(manager);
            // Only the first button's end releases the arrival's block.
            first->SetButton(
                [gate] {
                    if (SceneManager* held = gate.Get(); held && !held->animationStack.empty()) {
                        held->animationStack.pop_back();
                    }
                },
                nullptr);
        }
    }
    for (size_t i = 0; i < buttonAnimationPlayers.size() && i < 6; ++i) {
        if (PortButtonAnimationPlayer* player = buttonAnimationPlayers[i].Get()) {
            // The buttons' animators play the graph the port loaded.
            for (const Ref<Animator>& animator : {player->mainAnimator, player->campaignAnimator}) {
                if (Animator* target = animator.Get(); target && !target->graph) {
                    target->graph = _buttonAnimator;
                }
            }
            player->PlayInAnimation();
        }
    }
    ShowEventButton();
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->deckTempData) {
        temp->deckTempData->infoMode = DeckTempData::eInfoMode::Attr;
    }
    Ref<PortScreen> self(this);
    auto later = [self](std::function<void(PortScreen&)> run) {
        Rx::Timer(std::chrono::milliseconds(500))
            .Subscribe([self, run](int64_t) {
                if (self) {
                    run(*self);
                }
            })
            .AddTo(self->Lifetime());
    };
    switch (TutorialPhase()) {
    case eTutorialPhase::phase1:
        later([](PortScreen& port) {
            if (TutorialPlayer* player = port.tutorialPlayerPhase1.Get()) {
                player->PlayList();
            }
        });
        break;
    case eTutorialPhase::phase2:
        later([](PortScreen& port) { port.ShowTutorialPhase2(); });
        break;
    case eTutorialPhase::phase4:
        if (TutorialPlayer* player = tutorialPlayerPhase6.Get()) {
            player->onFinish = [self] {
                if (self) {
                    self->OnClickButton(200);
                }
            };
            player->PlayList();
        }
        break;
    default:
        ShowLoginBonusOrOthers();
        break;
    }
}

void PortScreen::ShowEventButton() {
    Animator* button = eventMapButtonAnimator.Get();
    if (button && !button->graph) {
        button->graph = _buttonAnimator;
    }
    for (const auto& row : MasterDataManager::instance().masterEventData.Table().ToList()) {
        if (row->EventType != Event::eEventType::LaneMap || !Utility::IsInPeriod(row->StartTime, row->EndTime)) {
            continue;
        }
        if (TempDataManager* temp = TempDataManager::instance(); temp && temp->commonTempData) {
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
    player->onFinish = [] {
        if (SceneManager* manager = SceneManager::instance()) {
            manager->ChangeScreen(eScreenId::ResearchCenterMenu);
        }
    };
    player->PlayList();
}

void PortScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    SceneManager* manager = SceneManager::instance();
    if (forward) {
        Object* targets[] = {portRect ? &portRect->GetObject() : nullptr,
                             oceanRawImage ? &oceanRawImage->GetObject() : nullptr};
        for (Object* target : targets) {
            if (target) {
                target->transform.SetLocalScale(glm::vec3(portOriginScale));
            }
        }
        PlaySE(SoundDefine::eSE::UIOpen);
        Ref<PortScreen> self(this);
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
    if (manager) {
        manager->animationStack.push_back(true);
    }
    PlaySE(SoundDefine::eSE::UIClose);
    for (const auto& ref : buttonAnimationPlayers) {
        if (PortButtonAnimationPlayer* player = ref.Get()) {
            player->PlayOutAnimation();
        }
    }
    if (Animator* button = eventMapButtonAnimator.Get(); button && button->GetObject().ActiveInHierarchy()) {
        button->SetTrigger("End");
    }
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->ShowLevelFrame(false);
    }
    Ref<PortScreen> self(this);
    Ref<SceneManager> gate(manager);
    // Not bound to the screen: the mark must come off even when the screen is gone before the wait ends.
    Rx::Timer(std::chrono::milliseconds(200)).Subscribe([self, gate, onFinish](int64_t) {
        if (SceneManager* held = gate.Get(); held && !held->animationStack.empty()) {
            held->animationStack.pop_back();
        }
        if (self) {
            self->ScreenBase::SetAndPlayAnimation(false, onFinish);
        } else if (onFinish) {
            onFinish();
        }
    });
}

} // namespace zorvan
