/*
 * Puts the port together once its assets are loaded and starts the arrival. The harbour, the ocean
 * and the tutorial players are created first, because the steps after them use these objects. Then
 * the cover fades, the hub buttons come in and the event button is set up. Last, the tutorial's
 * phase decides between a tutorial step and the login bonuses. A template that is missing or fails
 * to build leaves out its own part, and the rest goes on.
 */
#include "core/Rx.h"
#include "data/state/TempDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/port/PortButtonAnimationPlayer.h"
#include "game/port/PortOceanRenderTextureAdapter.h"
#include "game/port/PortScreen.h"
#include "game/story/TutorialPlayer.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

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
                // A SerialDisposable drops the subscription it held when it gets a new one, so
                // only the latest adapter feeds the image.
                oceanTexture.Set(adapter->textureUpdate.Subscribe([self](const std::shared_ptr<RenderTarget>& t) {
                    if (self) {
                        if (Image* image = self->oceanRawImage.Get()) {
                            image->sprite = PortOceanRenderTextureAdapter::SpriteOf(t);
                        }
                    }
                }));
                // The adapter may have made its target before the subscription above existed. That
                // one is picked up here; later ones arrive through the subscription.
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
                // Init comes right after creation, so it is done before any PlayList further down.
                player->Init();
            }
            return player;
        };
        eTutorialPhase phase = TutorialPhase();
        if (phase == eTutorialPhase::phase1) {
            tutorialPlayerPhase1 = instantiate(_tutorialPhase1);
        }
        // Compared by number: phases with a value below 3 get this player. In the others the Ref
        // stays empty, and ShowTutorialPhase2 returns without playing.
        if (static_cast<int32_t>(phase) < 3) {
            tutorialPlayerPhase2 = instantiate(_tutorialPhase2);
        }
        // The player kept under the name of phase 6 belongs to phase4 here, and the switch below
        // plays it in that same phase.
        if (phase == eTutorialPhase::phase4) {
            tutorialPlayerPhase6 = instantiate(_tutorialPhase6);
        }
    }

    // Arrival: input waits for the first button's in animation. The block is the screen's, so a port that goes
    // before the animation ends gives input back, and one without buttons does not hold it at all.
    arrivalBlock = InputGate::Push();
    if (Image* cover = mask.Get()) {
        cover->GetObject().SetActive(true);
        // The fade can end after the image is gone, so its callback holds a Ref and not the bare
        // pointer.
        Ref<Image> fading(cover);
        Tweens::Fade(*cover, 0, 0.1f).OnComplete([fading] {
            if (Image* done = fading.Get()) {
                done->GetObject().SetActive(false);
            }
        });
    }
    PortButtonAnimationPlayer* first = buttonAnimationPlayers.empty() ? nullptr : buttonAnimationPlayers.front().Get();
    if (first) {
        Ref<PortScreen> port(this);
        // Only the first button's end releases the arrival's block.
        first->SetButton(
            [port] {
                if (port) {
                    port->arrivalBlock.Release();
                }
            },
            nullptr);
    } else {
        arrivalBlock.Release();
    }
    // At most six buttons are started. An entry after the sixth would get neither the graph nor
    // its in animation, and a shorter list just ends earlier.
    for (size_t i = 0; i < buttonAnimationPlayers.size() && i < 6; ++i) {
        if (PortButtonAnimationPlayer* player = buttonAnimationPlayers[i].Get()) {
            // The buttons' animators play the graph the port loaded.
            for (const Ref<Animator>& animator : {player->mainAnimator, player->campaignAnimator}) {
                // The graph has to be there before PlayInAnimation; an animator that already has
                // one keeps it.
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
        // Set on every arrival, so a mode chosen on another screen does not last beyond a visit to
        // the port.
        temp->deckTempData->infoMode = DeckTempData::eInfoMode::Attr;
    }
    Ref<PortScreen> self(this);
    // Runs a step half a second after the arrival. The timer ends with the port's lifetime and the
    // Ref is tested as well, so `run` gets a port that still exists.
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
            // This phase starts without the half-second delay. When its list ends, the port acts
            // as if the hub button with id 200 had been pressed, so the player goes on without
            // touching anything.
            player->onFinish = [self] {
                if (self) {
                    self->OnClickButton(200);
                }
            };
            player->PlayList();
        }
        break;
    default:
        // Phases that have no step on the port come here, so the bonuses and the other arrival
        // prompts wait until the steps above are behind the player.
        ShowLoginBonusOrOthers();
        break;
    }
}

} // namespace zorvan
