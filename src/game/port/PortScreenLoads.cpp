/*
 * Queues asset loads on the screen's `loadList`: the harbour and its ocean by day or night, the
 * button animator graph, the tutorial guidance and the login bonus pictures. The loads pass
 * through `Into`, which stores the asset in a PortScreen field and reduces the typed stream to a
 * bare Signal, so that different asset types fit in one list. The store callbacks test a Ref to
 * the screen first, so an asset that arrives after the screen is gone is dropped. The login bonus
 * steps in PortScreenLoginBonus.cpp build their panels from the fields filled here.
 */
#include "core/Format.h"
#include "core/Observable.h"
#include "core/Rx.h"
#include "data/master/LoginBonus.h"
#include "data/model/ShipWorkData.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/port/LoginBonusPlate.h"
#include "game/port/PortScreen.h"
#include "game/port/ZazudavController.h"
#include "shell/ScreenAssets.h"

namespace zorvan {

namespace {

/// The template that holds a harbour picture, and the ocean rig that draws the water into its texture.
constexpr const char* HarbourTemplate = "ZorvanPrefabs/Port/Harbour";
constexpr const char* OceanTemplate = "ZorvanPrefabs/Port/Ocean";

// Calls `store` for an asset as it arrives. The last Select ignores its argument, so a load that
// ends without an asset, such as one behind CatchToEmpty, still yields a Signal while `store` is
// not called. Errors are not caught here.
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

} // namespace

// Can be called again to change between day and night: the objects of the previous call are
// destroyed first. The templates are the same for both times of day, only the two sprites differ.
void PortScreen::LoadHarbour(bool day) {
    if (RectTransform* old = portRect.Get()) {
        GetWorld().Destroy(old->GetObject());
    }
    if (Object* old = oceanTr.Get()) {
        GetWorld().Destroy(*old);
    }
    // Cleared along with the objects, so that nothing reaches a destroyed harbour or ocean through
    // these fields while the new assets load.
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
    // No CatchToEmpty here, unlike the login bonus pictures: a failure of this graph is passed on
    // to `loadList`.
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
    // `slot` is a pointer to the member that receives the template. `this` is used only while
    // queueing; the callback that runs later goes through `self`.
    auto load = [this, self](const char* name, std::shared_ptr<TemplateAsset> PortScreen::*slot) {
        // A guidance that is not there is left out: the port works without it.
        loadList.AddObservable(Into<TemplateAsset>(ScreenAssets::LoadGuidance(name), [self, slot](auto asset) {
            if (self) {
                (*self).*slot = asset;
            }
        }));
    };
    // Phases below 3 fetch both of the first two templates. Of the rest only phase4 fetches one,
    // and the template's number differs from the phase's: TutorialPhase6. Other phases queue
    // nothing.
    if (static_cast<int32_t>(phase) < 3) {
        load("TutorialPhase1", &PortScreen::_tutorialPhase1);
        load("TutorialPhase2", &PortScreen::_tutorialPhase2);
    } else if (phase == eTutorialPhase::phase4) {
        load("TutorialPhase6", &PortScreen::_tutorialPhase6);
    }
}

void PortScreen::LoadLoginBonusAssets() {
    WorkDataManager* work = WorkDataManager::instance();
    // Without a granted bonus nothing is queued, and the panel templates and sprites keep the
    // values they had.
    if (!work || !work->playerWorkData || work->playerWorkData->loginBonus.empty()) {
        return;
    }
    Ref<PortScreen> self(this);
    ZazudavController* secretary = ZazudavController::instance();
    // Without a secretary the id is 0, and if no ship data is found for it, the picture's path is
    // built from skin id 0.
    int32_t shipId = secretary ? secretary->currentZazudavId : 0;
    std::shared_ptr<ShipWorkData::ShipData> ship =
        work->shipWorkData ? work->shipWorkData->GetShipData(shipId) : nullptr;
    // A secretary the player does not own is drawn in her own costume.
    int32_t skinId = ship ? ship->currentSkinId : shipId;
    // CatchToEmpty turns a failed load into one that ends without a value, so a missing picture
    // leaves the field unchanged and does not fail the list.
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
    // Today's stamp plays this graph once its panel is in: fetched with the panels, so that it is at hand then.
    loadList.AddObservable(Into<AnimatorGraph>(
        J::AssetLoader::Load<AnimatorGraph>(LoginBonusPlate::ReceivedEffectGraph).CatchToEmpty(), [self](auto graph) {
            if (self) {
                self->_receivedEffectGraph = graph;
            }
        }));
    templ("ZorvanPrefabs/LoginBonus/LoginBonus_Daily", &PortScreen::_dailyTemplate);
    templ("ZorvanPrefabs/LoginBonus/LoginBonus_Special", &PortScreen::_specialTemplate);
    // Emptied before the loads, so that banners of an earlier list are not taken for this one's.
    // The key is the bonus type as an integer, the same key the panel builder looks up.
    _bannerSpriteDic.clear();
    for (const auto& bonus : work->playerWorkData->loginBonus) {
        // Only panels that are not daily show a banner; null entries are passed over here as they
        // are when the panels are built.
        if (!bonus || bonus->Type == eLoginBonusType::Daily) {
            continue;
        }
        int32_t kind = static_cast<int32_t>(bonus->Type);
        loadList.AddObservable(Into<SpriteAsset>(
            J::AssetLoader::Load<SpriteAsset>(GameDefine::LOGINBONUS_BANNER_PATH(kind)).CatchToEmpty(),
            [self, kind](auto sprite) {
                // A null sprite is not stored: the builder takes a missing key as the sign to hide
                // the banner image.
                if (self && sprite) {
                    self->_bannerSpriteDic[kind] = sprite;
                }
            }));
    }
}

} // namespace zorvan
