/*
 * Runs the ship build screen's slideshow and hands a finished draw on to its performance. Loading
 * builds, for each gacha type, the list of exhibited ship ids, along with rows and pictures shared
 * between types. Choosing a tab restarts the loop: SetChara fills the stage from the current
 * index, and SwitchExhibitShip moves it in, waits, moves it out and schedules its own next turn.
 * That loop lives alternately in `innerTimer` and in the completion of `shaderTweener`, so
 * stopping it means clearing both. After a draw, OnReceiveResp stores the pulls that
 * StartDownloadAssets reads to fetch bundles, voices and pictures before the screen changes.
 */
#include "game/gacha/ShipGachaScreen.h"

#include "core/ExceptionMessage.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/GachaMasterData.h"
#include "data/state/shop/GachaTempData.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/gacha/GachaDownloads.h"
#include "game/port/RoomScenes.h"
#include "game/port/SerifAssets.h"
#include "game/shop/GachaWidgets.h"
#include "game/title/CoreAssetList.h"
#include "protocol/player/flag.grpc.pb.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/RarityController.h"

#include <chrono>

namespace zorvan {

namespace {

/// Where the stage's light waits, above the screen, while no ship stands.
constexpr float EffectAway = 1000;
// Counted from the start of the reveal, so a ship stands fully shown for 4.5 of these seconds.
// With the half second of fading and the pause below, a turn takes 5 + 0.5 + 0.5 = 6 seconds.
constexpr auto ShowFor = std::chrono::seconds(5);
constexpr auto BetweenShips = std::chrono::milliseconds(500);

} // namespace

// The exhibit maps and the index are not registered here, as AddLoadTask rebuilds them on every
// load.
void ShipGachaScreen::Reflect(TypeBuilder<ShipGachaScreen>& type) {
    type.Base<GachaScreenBase>()
        .Field("charaImage", &ShipGachaScreen::charaImage)
        .Field("shaderHelper", &ShipGachaScreen::shaderHelper)
        .Field("shipName", &ShipGachaScreen::shipName)
        .Field("rarity", &ShipGachaScreen::rarity)
        .Field("fleetIcon", &ShipGachaScreen::fleetIcon)
        .Field("fleetSprites", &ShipGachaScreen::fleetSprites)
        .Field("shipTypeIcon", &ShipGachaScreen::shipTypeIcon)
        .Field("effect", &ShipGachaScreen::effect)
        .Field("charaSwitchAnimation", &ShipGachaScreen::charaSwitchAnimation);
}

void ShipGachaScreen::AddLoadTask() {
    GachaScreenBase::AddLoadTask();
    if (RectTransform* light = effect.Get()) {
        light->GetObject().SetActive(false);
    }
    // Cleared first because the lists below are appended to: a second load would otherwise show
    // each ship twice per round.
    _exhibitShipDic.clear();
    _exhibitShipSpriteDic.clear();
    exhibitShipTabel.clear();
    _currentExhibitId = 0;
    // Alpha 0 keeps the picture out of sight until SetChara has a sprite to give it.
    if (Image* picture = charaImage.Get()) {
        picture->color = {1, 1, 1, 0};
    }
    if (UITweenSequence* sequence = panelAnimation.Get()) {
        sequence->GetObject().SetActive(false);
    }
    MasterDataManager& master = MasterDataManager::instance();
    for (const auto& [type, build] : buildMasterData) {
        if (static_cast<int>(type) < 1 || static_cast<int>(type) > 4) {
            continue;
        }
        // The entry is created even when the pool exhibits nobody, so an empty list and a missing
        // type both have to count as "no ships" in SetChara.
        std::vector<int32_t>& list = exhibitShipTabel[type];
        for (int32_t shipId : GachaMasterData::GetExhibitShips(build->GachaTableId)) {
            // The id joins the list whether or not its row is found. A ship without a row gets no
            // picture load either, since the loads below walk `_exhibitShipDic`, and so its turn
            // passes with a transparent picture.
            list.push_back(shipId);
            // A ship may be exhibited by several pools; its row is looked up and its picture
            // loaded once for all of them.
            if (!_exhibitShipDic.contains(shipId)) {
                if (auto row = master.masterShipData.Get(shipId)) {
                    _exhibitShipDic.emplace(shipId, row);
                } else {
                    Log::Warning("[ShipGacha] the exhibited ship {} has no row", shipId);
                }
            }
        }
    }
    Ref<ShipGachaScreen> self(this);
    for (const auto& [shipId, row] : _exhibitShipDic) {
        int32_t id = shipId;
        // A failed load ends as an empty one and does not fail the whole load list. The ship is
        // then absent from `_exhibitShipSpriteDic`, which SetChara treats as having no picture.
        loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>(Format("Ship/{0}/Chara00", id))
                                   .Do([self, id](const std::shared_ptr<SpriteAsset>& sprite) {
                                       if (self && sprite) {
                                           self->_exhibitShipSpriteDic.try_emplace(id, sprite);
                                       }
                                   })
                                   .CatchToEmpty());
    }
    LoadTutorials();
}

void ShipGachaScreen::OnFinishLoadProcess() {
    PlayTutorial();
    GachaScreenBase::OnFinishLoadProcess();
    // The picture starts hidden by its reveal.
    if (ShipExhibitionShaderHelper* helper = shaderHelper.Get()) {
        // SetValue has to follow the assignment, as it is what passes the new percentage on.
        helper->percentage = 0;
        helper->SetValue();
    }
    if (UITweenSequence* sequence = panelAnimation.Get()) {
        sequence->GetObject().SetActive(true);
    }
}

void ShipGachaScreen::InitMenuButton() {
    InitTabs(4, 1);
}

// Stops the running turn before the index and the stage change, so that a timer of the former tab
// cannot advance the new one. SetChara and the later turns read `currentType` rather than the
// argument, which is why the base call comes first.
void ShipGachaScreen::SwitchGachaType(eGachaType type) {
    GachaScreenBase::SwitchGachaType(type);
    StopSlideshow();
    _currentExhibitId = 0;
    SetChara();
    SwitchExhibitShip();
}

// Fills the stage for the ship at `_currentExhibitId`, a position in the current type's list and
// not a ship id. It only sets contents; the movement is left to SwitchExhibitShip.
void ShipGachaScreen::SetChara() {
    auto list = exhibitShipTabel.find(currentType);
    bool any = list != exhibitShipTabel.end() && !list->second.empty();
    // A pool that exhibits nobody shows an empty stage rather than the previous gacha's ship.
    if (UITweenSequence* plate = charaSwitchAnimation.Get()) {
        plate->GetObject().SetActive(any);
    }
    Image* picture = charaImage.Get();
    if (!any) {
        if (picture) {
            picture->sprite = nullptr;
            picture->color = {1, 1, 1, 0};
        }
        return;
    }
    // The list is known to be non-empty here, so the modulo cannot divide by zero, and an index
    // beyond a shorter list still lands inside it: 5 in a list of 3 gives 2.
    int32_t shipId = list->second[_currentExhibitId % list->second.size()];
    if (picture) {
        auto sprite = _exhibitShipSpriteDic.find(shipId);
        picture->sprite = sprite != _exhibitShipSpriteDic.end() ? sprite->second : nullptr;
        if (picture->sprite) {
            picture->SetNativeSize();
        }
        picture->color = {1, 1, 1, picture->sprite ? 1.0f : 0.0f};
    }
    auto row = _exhibitShipDic.find(shipId);
    if (row == _exhibitShipDic.end()) {
        return;
    }
    const Ship& ship = *row->second;
    if (Label* name = shipName.Get()) {
        name->SetText(ship.ShipName);
    }
    if (RarityController* stars = rarity.Get()) {
        stars->SetRarity(ship.Rarity);
    }
    if (Image* fleet = fleetIcon.Get()) {
        // A negative value becomes a huge unsigned one, so the single upper bound check below
        // rejects it too and the icon is hidden.
        auto index = static_cast<size_t>(ship.Fleet);
        fleet->sprite = index < fleetSprites.size() ? fleetSprites[index] : nullptr;
        fleet->color = {1, 1, 1, fleet->sprite ? 1.0f : 0.0f};
    }
    if (Image* typeIcon = shipTypeIcon.Get()) {
        BaseUI* layer = BaseUI::instance();
        typeIcon->sprite = layer ? layer->GetShipTypeIconUI(ship.ShipType) : nullptr;
        typeIcon->color = {1, 1, 1, typeIcon->sprite ? 1.0f : 0.0f};
    }
}

void ShipGachaScreen::KillTweens() {
    shaderTweener.Kill();
    effectTweener.Kill();
}

// Starts both movements with the same duration and delay, keeping light and picture in step.
// `shaderTweener` is assigned on either branch, because SwitchExhibitShip hangs the next turn on
// its completion.
void ShipGachaScreen::MoveShowcase(float shown, float duration, float delay) {
    ShipExhibitionShaderHelper* helper = shaderHelper.Get();
    if (helper && helper->material) {
        // The tween's two functions hold their own share of the material, so it outlives a change
        // of the helper's material while the tween runs.
        std::shared_ptr<Material> material = helper->material;
        shaderTweener =
            Tweens::Float(
                *helper, [material] { return material->GetFloat(ShipExhibitionShaderHelper::valueHash, 1); },
                [material](float value) { material->SetFloat(ShipExhibitionShaderHelper::valueHash, value); }, shown,
                duration)
                .SetEase(Ease::Linear)
                .SetDelay(delay);
    } else {
        // Without its reveal the picture still waits as long before the next one.
        shaderTweener = Tweens::Wait(duration + delay).SetOwner(*this);
    }
    if (RectTransform* light = effect.Get()) {
        // Only the height changes: any `shown` above 0 brings the light down to y 0, and 0 sends
        // it up to 1000.
        glm::vec2 to{light->anchoredPosition.x, shown > 0 ? 0.0f : EffectAway};
        effectTweener = Tweens::MoveAnchored(*light, to, duration).SetEase(Ease::Linear).SetDelay(delay);
    }
}

// Schedules the next turn from within its own callbacks, so it runs until StopSlideshow. Callers
// set the stage with SetChara first.
void ShipGachaScreen::SwitchExhibitShip() {
    innerTimer.Set({});
    if (UITweenSequence* plate = charaSwitchAnimation.Get()) {
        plate->Play();
    }
    MoveShowcase(1, 0.5f, 0);
    Ref<ShipGachaScreen> self(this);
    innerTimer.Set(Rx::Timer(ShowFor).Subscribe([self](int64_t) {
        ShipGachaScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        screen->MoveShowcase(0, 0.5f, 0);
        if (UITweenSequence* plate = screen->charaSwitchAnimation.Get()) {
            plate->PlayReverse();
        }
        // Once the picture is gone, a short pause, then the next ship.
        screen->shaderTweener.OnComplete([self] {
            ShipGachaScreen* gone = self.Get();
            if (!gone) {
                return;
            }
            gone->innerTimer.Set(Rx::Timer(BetweenShips).Subscribe([self](int64_t) {
                ShipGachaScreen* next = self.Get();
                if (!next) {
                    return;
                }
                auto list = next->exhibitShipTabel.find(next->currentType);
                size_t count = list != next->exhibitShipTabel.end() ? list->second.size() : 0;
                // Steps on and wraps: with 3 ships, index 1 goes to 2, and 2 goes to 0 because 3 <
                // 3 fails. A single ship follows itself, and an empty pool stays at 0.
                next->_currentExhibitId = next->_currentExhibitId + 1 < count ? next->_currentExhibitId + 1 : 0;
                next->SetChara();
                next->SwitchExhibitShip();
            }));
        });
    }));
}

// Clears the timer as well as the tweens, since the next step may be waiting on either.
void ShipGachaScreen::StopSlideshow() {
    innerTimer.Set({});
    if (UITweenSequence* plate = charaSwitchAnimation.Get()) {
        plate->Kill();
    }
    KillTweens();
}

// Puts the light at its upper place before MoveShowcase, which keeps the x it finds and moves only
// y. The light waits 0.2 seconds, then comes down in 0.5, arriving after 0.7.
void ShipGachaScreen::PlayShowcaseIn() {
    KillTweens();
    if (RectTransform* light = effect.Get()) {
        light->SetAnchoredPosition({0, EffectAway});
        light->GetObject().SetActive(true);
    }
    MoveShowcase(1, 0.5f, 0.2f);
}

void ShipGachaScreen::PlayShowcaseOut() {
    KillTweens();
    MoveShowcase(0, 0.2f, 0);
}

void ShipGachaScreen::EndScreenProccess() {
    GachaScreenBase::EndScreenProccess();
    StopSlideshow();
}

void ShipGachaScreen::OnReceiveResp(const proto::GachaResultResp& reply) {
    if (TempDataManager* temp = TempDataManager::instance(); temp && temp->gachaTempData) {
        // StartDownloadAssets takes its ships from this list, so it has to be stored before the
        // downloads begin.
        temp->gachaTempData->SetShipGachaList(reply.items());
    }
    WorkDataManager* work = WorkDataManager::instance();
    std::vector<proto::MessageEntity> messages =
        work ? work->OnRecieveItemEntities(reply.items()) : std::vector<proto::MessageEntity>{};
    if (messages.empty()) {
        return;
    }
    // The server learns of the short messages the new ships brought; the draw goes on without waiting, and a
    // failed report is passed over.
    proto::MessageList list;
    for (proto::MessageEntity& message : messages) {
        *list.add_messages() = std::move(message);
    }
    RpcManager::Send(RpcManager::Factory(&proto::Flag::Stub::PrepareAsyncAddMessage, list), true)
        .Subscribe([](const proto::EmptyMessage&) {},
                   [](std::exception_ptr error) {
                       Log::Info("[ShipGacha] the new ships' messages were not reported: {}", ExceptionMessage(error));
                   });
}

void ShipGachaScreen::StartDownloadAssets() {
    TempDataManager* temp = TempDataManager::instance();
    std::vector<int32_t> ships;
    if (temp && temp->gachaTempData) {
        for (const GachaTempData::ShipGachaData& pull : temp->gachaTempData->shipGachaList) {
            // Pulls without ship data are skipped, and a ship drawn twice is fetched once.
            if (pull.shipData && std::find(ships.begin(), ships.end(), pull.shipData->Id) == ships.end()) {
                ships.push_back(pull.shipData->Id);
            }
        }
    }
    progress = J::DividableProgress::Make();
    Ref<ShipGachaScreen> self(this);
    progress->Hold(progress->Subscribe([self](float value) {
        if (self) {
            self->ShowProgress(value);
        }
    }));
    std::vector<std::string> bundles;
    for (int32_t id : ships) {
        for (std::string& bundle : CoreAssetList::ShipBundles(id)) {
            bundles.push_back(std::move(bundle));
        }
    }
    // The shares of the three stages add up to the whole: 0.6 + 0.3 + 0.1 = 1.
    auto packages = progress->Divide(0.6f);
    auto voices = progress->Divide(0.3f);
    auto pictures = progress->Divide(0.1f);
    // Built as a function so that the scene is looked up and its maps are emptied only when the
    // voices are done. It copies `ships`, which is gone by then.
    auto loadPictures = [self, ships, pictures] {
        ResearchCenterScene* scene = self ? self->Scene() : nullptr;
        if (scene) {
            scene->shipSprites.clear();
            scene->serifs.clear();
        }
        J::TaskQueue loads;
        // With no scene the loads still run, but their results are not kept.
        Ref<ResearchCenterScene> room(scene);
        for (int32_t id : ships) {
            loads.AddObservable(J::AssetLoader::Load<SpriteAsset>(Format("Ship/{0}/Chara00", id))
                                    .Do([room, id](const std::shared_ptr<SpriteAsset>& sprite) {
                                        if (room && sprite) {
                                            room->shipSprites[id] = sprite;
                                        }
                                    })
                                    .CatchToEmpty());
            loads.AddObservable(SerifAssets::Load(id)
                                    .Do([room, id](const std::shared_ptr<ZazudavSerif>& serif) {
                                        if (room && serif) {
                                            room->serifs[id] = serif;
                                        }
                                    })
                                    .CatchToEmpty());
        }
        return loads.ToObservable(
            pictures, [](std::exception_ptr) {}, 8);
    };
    // Each stage starts on the signal of the one before: packages, voices, pictures, and last the
    // change to the performance screen. A picture or serif that fails to load is passed over and
    // does not hold up that change.
    downloads.Set(GachaDownloads::Packages(bundles, packages)
                      .SelectMany([ships, voices](const Signal&) { return GachaDownloads::Voices(ships, voices); })
                      .SelectMany([loadPictures](const Signal&) { return loadPictures(); })
                      .Subscribe([self](const Signal&) {
                          if (self) {
                              self->PlayLoadingOutAnimation(eScreenId::ShipGachaPerformance);
                          }
                      }));
}

} // namespace zorvan
