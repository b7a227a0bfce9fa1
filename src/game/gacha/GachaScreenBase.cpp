/*
 * Common flow of the gacha screens, from choosing a gacha to waiting for its downloads. InitTabs
 * selects a row of `buildMasterData`, which becomes `currentBuildData`; together with `times` it
 * decides the price, the coin check and the request. OpenGachaPopup asks for confirmation,
 * GachaSub sends the draw, and OnReply books the cost and swaps the main panel for the loading
 * panel. From then on `isShowingLoading` makes the closing animation play that panel out instead
 * of the main one.
 */
#include "game/gacha/GachaScreenBase.h"

#include "core/Format.h"
#include "core/InvalidOperationError.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/Item.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/GachaMasterData.h"
#include "data/state/shop/GachaTempData.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "framework/util/UtilityGraphics.h"
#include "game/port/RoomScenes.h"
#include "game/port/StoreRefresh.h"
#include "game/port/ZazudavController.h"
#include "game/shop/GachaPopupManager.h"
#include "game/shop/GachaWidgets.h"
#include "protocol/player/gacha.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/KerzoToggle.h"
#include "ui/widgets/KerzoToggleGroup.h"
#include "ui/widgets/TiledImageSlider.h"

#include <fmt/format.h>

#include <tuple>

namespace zorvan {

namespace {

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

GachaTempData* Temp() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->gachaTempData.get() : nullptr;
}

ItemWorkData* Items() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->itemWorkData.get() : nullptr;
}

// Paid and free diamonds have separate ids but count as one currency in the coin check and in the
// way to the shop.
bool IsDiamond(int32_t coinId) {
    return coinId == GameDefine::PAID_DIAMOND_ID || coinId == GameDefine::FREE_DIAMOND_ID;
}

/// Ends quietly on a call whose failure was shown already.
void LogUnlessShown(std::exception_ptr error, const char* what) {
    // Rethrowing is the way to learn the type behind an exception_ptr. The specific handler stands
    // first, so that the general one does not log an error the player has already seen.
    try {
        std::rethrow_exception(error);
    } catch (const InvalidOperationError&) {
    } catch (const std::exception& other) {
        Log::Warning("[Gacha] {}: {}", what, other.what());
    }
}

} // namespace

void GachaScreenBase::Reflect(TypeBuilder<GachaScreenBase>& type) {
    type.Base<ScreenBase>()
        .Field("loadingPlate", &GachaScreenBase::loadingPlate)
        .Field("loadingUIAnimation", &GachaScreenBase::loadingUIAnimation)
        .Field("loadingLabel", &GachaScreenBase::loadingLabel)
        .Field("progressLabel", &GachaScreenBase::progressLabel)
        .Field("progressSlider", &GachaScreenBase::progressSlider)
        .Field("panel", &GachaScreenBase::panel)
        .Field("emptyState", &GachaScreenBase::emptyState)
        .Field("toggleGroup", &GachaScreenBase::toggleGroup)
        .Field("_timesToggles", &GachaScreenBase::_timesToggles)
        .Field("_bannerImage", &GachaScreenBase::_bannerImage)
        .Field("coinIcon", &GachaScreenBase::coinIcon)
        .Field("coinValue", &GachaScreenBase::coinValue)
        .Field("stopper", &GachaScreenBase::stopper)
        .Field("gachaPointButton", &GachaScreenBase::gachaPointButton)
        .Field("gachaPointIcon", &GachaScreenBase::gachaPointIcon)
        .Field("pointNum", &GachaScreenBase::pointNum)
        .Field("gachaRateButton", &GachaScreenBase::gachaRateButton)
        .Field("drawButton", &GachaScreenBase::drawButton)
        .Field("_popupManager", &GachaScreenBase::_popupManager)
        .Field("panelAnimation", &GachaScreenBase::panelAnimation)
        .Method("OpenGachaPopup", &GachaScreenBase::OpenGachaPopup)
        .Method("OpenGachaRate", &GachaScreenBase::OpenGachaRate);
}

// Null while another kind of scene is current, so callers have to check it.
ResearchCenterScene* GachaScreenBase::Scene() const {
    SceneManager* manager = SceneManager::instance();
    return manager ? dynamic_cast<ResearchCenterScene*>(manager->currentScene->Value().Get()) : nullptr;
}

void GachaScreenBase::ShowCanvas(bool shown) {
    if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
        canvas->SetEnabled(shown);
    }
}

void GachaScreenBase::AddLoadTask() {
    // The canvas stays off during loading, and the forward animation turns it on again.
    ShowCanvas(false);
    // The loop below runs over this table, so it has to be filled first.
    InitMasterDataDic();
    coinIcons.clear();
    Ref<GachaScreenBase> self(this);
    for (const auto& [type, build] : buildMasterData) {
        int32_t coin = build->CoinId;
        // Coin 0 marks a gacha without a price, which needs no icon.
        if (coin == 0) {
            continue;
        }
        loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>(Format("Item/{0}", coin))
                                   .Do([self, coin](const std::shared_ptr<SpriteAsset>& sprite) {
                                       if (self && sprite) {
                                           // Gachas that share a coin each request its icon; the
                                           // first to arrive is kept.
                                           self->coinIcons.try_emplace(coin, sprite);
                                       }
                                   })
                                   .CatchToEmpty());
    }
}

void GachaScreenBase::InitMasterDataDic() {
    buildMasterData = GachaMasterData::GetBuildsInPeriod();
}

// Brings the screen back to its state before a draw: OnReply hides the tabs and shows the loading
// plate, and both are undone here.
void GachaScreenBase::OnFinishLoadProcess() {
    if (Object* main = panel.Get()) {
        main->transform.SetLocalScale({1, 1, 1});
    }
    if (Object* plate = loadingPlate.Get()) {
        plate->SetActive(false);
    }
    if (Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get()) {
        tabs->GetObject().SetActive(true);
    }
    Ref<GachaScreenBase> self(this);
    if (GachaPopupManager* popups = _popupManager.Get()) {
        // The popups receive a function instead of an id, so they get the table of the tab
        // selected at the moment they ask.
        popups->currentGachaTableId = [self]() -> std::optional<int32_t> {
            if (!self || !self->currentBuildData) {
                return std::nullopt;
            }
            return self->currentBuildData->GachaTableId;
        };
    }
    InitMenuButton();
    InitTimesToggles();
    isShowingLoading = false;
}

void GachaScreenBase::InitTimesToggles() {
    Ref<GachaScreenBase> self(this);
    for (size_t i = 0; i < _timesToggles.size(); ++i) {
        if (TimesToggle* toggle = _timesToggles[i].Get()) {
            // Toggles are counted from 1: the toggle at index 0 stands for one draw, the one at
            // index 9 for ten.
            int count = static_cast<int>(i) + 1;
            toggle->Init(count, [self](int n) {
                if (self) {
                    self->OnClickTimesToggle(n);
                }
            });
            if (Label* label = toggle->label.Get()) {
                label->SetText(std::to_string(count));
            }
        }
    }
    if (TimesToggle* first = _timesToggles.empty() ? nullptr : _timesToggles.front().Get()) {
        first->SetIsOn(true);
    }
}

// Maps tabs to gacha types in descending order, with `first` as the highest type number. With
// first 4 and last 1, tab 0 is type 4 and tab 3 is type 1. Types not on offer have their tab
// hidden, but the others keep their index.
void GachaScreenBase::InitTabs(int first, int last) {
    Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get();
    int count = first - last + 1;
    std::optional<int> selected;
    for (int index = 0; index < count; ++index) {
        auto type = static_cast<eGachaType>(first - index);
        // With fewer toggles than types the rest have no tab, yet such a type can still be
        // selected.
        Kerzo::KerzoToggle* tab = tabs && static_cast<size_t>(index) < tabs->contents.size()
                                      ? tabs->contents[static_cast<size_t>(index)].Get()
                                      : nullptr;
        auto found = buildMasterData.find(type);
        bool offered = found != buildMasterData.end();
        if (tab) {
            tab->GetObject().SetActive(offered);
        }
        if (!offered) {
            continue;
        }
        // The row's own name is preferred; an empty one falls back to the general name of the
        // type.
        if (tab && tab->label) {
            tab->label->SetText(found->second->Name.empty() ? ZorvanUtility::GetString(type) : found->second->Name);
        }
        if (tab) {
            tab->SetEnable();
        }
        // Without a stored table, the first type on offer is selected, which is the one with the
        // highest number.
        if (!selected) {
            selected = index;
        }
    }
    GachaTempData* temp = Temp();
    // A stored table overrides the default, for example when coming back from the result or the
    // shop. With first 4, a stored type 3 selects tab 1. The field is then cleared, so that it
    // steers one visit only; a table outside this screen's range is left untouched.
    if (temp && temp->gachaTable) {
        auto type = static_cast<int>(temp->gachaTable->GachaType);
        if (type >= last && type <= first && buildMasterData.contains(temp->gachaTable->GachaType)) {
            selected = first - type;
            temp->gachaTable = nullptr;
        }
    }
    if (Object* empty = emptyState.Get()) {
        empty->SetActive(!selected);
    }
    if (Object* main = panel.Get()) {
        main->SetActive(selected.has_value());
    }
    if (!selected) {
        // Nothing of this kind is on offer: the empty state says so and nothing can be drawn.
        currentBuildData = nullptr;
        return;
    }
    Ref<GachaScreenBase> self(this);
    if (tabs) {
        // The subscription captures `first` to turn a tab index back into a type, the reverse of
        // the mapping above.
        toggleGroupObserer.Set(tabs->onValueChanged.Subscribe([self, first](int index) {
            if (self) {
                self->SwitchGachaType(static_cast<eGachaType>(first - index));
            }
        }));
        tabs->SetOn(*selected);
    }
    // Called directly as well, so the selection is applied even when there is no toggle group to
    // report it.
    SwitchGachaType(static_cast<eGachaType>(first - *selected));
}

void GachaScreenBase::SwitchGachaType(eGachaType type) {
    auto found = buildMasterData.find(type);
    // An unknown type changes nothing: the previous row and type stay selected.
    if (found == buildMasterData.end()) {
        Log::Warning("[Gacha] no gacha of type {} is on offer", static_cast<int>(type));
        return;
    }
    currentBuildData = found->second;
    currentType = type;
    const Build& build = *currentBuildData;
    if (Kerzo::CommonButton* point = gachaPointButton.Get()) {
        point->GetObject().SetActive(build.PointId >= 1);
        if (build.PointId >= 1) {
            if (Image* icon = gachaPointIcon.Get()) {
                pointIconLoad.Set(Utility::LoadImage(*icon, Format("Item/{0}", build.PointId), nullptr));
            }
            if (Label* num = pointNum.Get(); num && Items()) {
                num->SetText(std::to_string(Items()->GetItemAmount(build.PointId)));
            }
            // Every switch of tab passes here, so the old listener is removed first; otherwise one
            // click would run the listeners of earlier tabs too.
            point->onClick.RemoveAllListeners();
            // The listener keeps its own pointer to the row, so it does not depend on
            // `currentBuildData` staying the same.
            std::shared_ptr<const Build> row = currentBuildData;
            point->onClick.AddListener([row] {
                if (GachaTempData* temp = Temp()) {
                    temp->gachaTable = row;
                }
                GotoShop(row->ShopId);
            });
        }
    }
    // Each switch returns to a single draw. This comes after `currentBuildData` is set, because
    // the price and the stopper mark are worked out from it.
    OnClickTimesToggle(1);
    if (Image* icon = coinIcon.Get()) {
        auto sprite = coinIcons.find(build.CoinId);
        if (sprite != coinIcons.end()) {
            icon->sprite = sprite->second;
            icon->color = {1, 1, 1, 1};
            gachaPopupIcon = sprite->second;
        } else {
            icon->color = {1, 1, 1, 0};
        }
    }
    if (Image* banner = _bannerImage.Get()) {
        bannerLoad.Set(Utility::LoadImage(*banner, GameDefine::GACHA_BANNER_PATH(build.BannerId), nullptr));
    }
    if (Object* rates = gachaRateButton.Get()) {
        rates->SetActive(type != eGachaType::Equip1);
    }
}

void GachaScreenBase::OnClickTimesToggle(int n) {
    PlaySE(SoundDefine::eSE::ClickOK);
    // Set before the price is computed, since FreePull reads `times`.
    times = n;
    if (Object* mark = stopper.Get()) {
        // The stopper mark is for ten draws at once, and only on rows that have a stopper.
        mark->SetActive(n == 10 && currentBuildData && currentBuildData->HasStopper);
    }
    if (Label* price = coinValue.Get(); price && currentBuildData) {
        // The multiplication is done in 64 bits: ten draws at 300 show "3000". A free draw shows
        // "0" for one pull and the full price for more.
        price->SetText(std::to_string(FreePull() ? 0 : int64_t{n} * currentBuildData->CoinValue));
    }
    for (size_t i = 0; i < _timesToggles.size(); ++i) {
        if (TimesToggle* toggle = _timesToggles[i].Get()) {
            // The toggles fill up like a bar: choosing 3 lights indexes 0, 1 and 2 and darkens the
            // rest.
            toggle->SetIsOn(static_cast<int>(i) < n);
        }
    }
}

// A gacha without a coin and a free draw pass without looking at the balance. If the item data is
// missing, the balance counts as 0, so a priced draw is refused.
bool GachaScreenBase::IsCoinEnough() const {
    if (!currentBuildData || !buildMasterData.contains(currentType)) {
        return false;
    }
    const Build& build = *currentBuildData;
    if (build.CoinId == 0 || FreePull()) {
        return true;
    }
    ItemWorkData* items = Items();
    int64_t owned = !items                    ? 0
                    : IsDiamond(build.CoinId) ? items->GetDiamondAmount()
                                              : items->GetItemAmount(build.CoinId);
    return owned >= int64_t{build.CoinValue} * times;
}

void GachaScreenBase::OpenGachaPopup() {
    GachaPopupManager* popups = _popupManager.Get();
    if (!popups || !currentBuildData) {
        return;
    }
    std::shared_ptr<const Build> row = currentBuildData;
    if (!IsCoinEnough()) {
        std::shared_ptr<const Item> coin = MasterDataManager::instance().masterItemData.Get(row->CoinId);
        std::string name = coin ? coin->Name : std::to_string(row->CoinId);
        if (IsDiamond(row->CoinId) || row->CoinId == GameDefine::SP_ID) {
            // These are table numbers for ShopOf: 3 becomes kind 0 with table 2, and 1 becomes
            // kind 0 with table 0.
            int table = row->CoinId == GameDefine::SP_ID ? 3 : 1;
            popups->OpenGotoShopPopup(Format(TextLookup::Get("gacha0022"), name), [row, table] {
                // Stored only when the player agrees to go to the shop, so that a refused offer
                // leaves the temp data alone.
                if (GachaTempData* temp = Temp()) {
                    temp->gachaTable = row;
                }
                GotoShop(table);
            });
        } else if (BaseUI* layer = BaseUI::instance()) {
            // Other coins are not offered a way to the shop, only the message that they are short.
            layer->ShowErrorPopup(TextLookup::Get("error0001"), Format(TextLookup::Get("gacha0014"), name));
        }
        return;
    }
    // The result screen reads this table after the draw to tell the kind of gacha and its exchange
    // item.
    if (GachaTempData* temp = Temp()) {
        temp->gachaTable = row;
    }
    Ref<GachaScreenBase> self(this);
    popups->OpenGachaPopup(Format(TextLookup::Get("gacha0015"), int64_t{row->CoinValue} * times, times), gachaPopupIcon,
                           [self] {
                               if (self) {
                                   self->GachaSub();
                               }
                           });
}

void GachaScreenBase::OpenGachaRate(bool isShipGacha) {
    if (GachaPopupManager* popups = _popupManager.Get()) {
        popups->OpenGachaRate(isShipGacha);
    }
}

// Sends the draw for the current row and count. It checks no balance itself: OpenGachaPopup does
// so beforehand, and the guided draw calls it directly because it is free.
void GachaScreenBase::GachaSub() {
    if (!currentBuildData) {
        return;
    }
    proto::GachaReq request;
    request.set_gachaid(currentBuildData->Id);
    request.set_times(times);
    // Stays empty when there is no tutorial data; the call is then sent without a step.
    std::optional<int> step;
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (TutorialPersistentData* tutorial = persistent ? persistent->tutorialPersistentData.get() : nullptr) {
        step = tutorial->GetTutorialStep(eTutorialCall::LootMany);
    }
    Ref<GachaScreenBase> self(this);
    // One id for the draw and its retries: a retry after a lost answer gets that draw's answer, not a second draw.
    PurchaseCall(&proto::Gacha::Stub::PrepareAsyncLootMany, request, step)
        .Subscribe(
            [self](const proto::GachaResultResp& reply) {
                if (self) {
                    self->OnReply(reply);
                }
            },
            [](std::exception_ptr error) { LogUnlessShown(error, "the draw ended without a reply"); })
        .AddTo(Lifetime());
}

void GachaScreenBase::OnReply(const proto::GachaResultResp& reply) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->StopBGM();
    }
    // The cost is taken from the local amounts only once a reply has come, so a failed request
    // leaves them unchanged. It must run once per reply, since it also uses up the free draw.
    ConsumeItems();
    OnReceiveResp(reply);
    if (ResearchCenterScene* scene = Scene()) {
        scene->ChangeBackground(1);
    }
    if (Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get()) {
        tabs->GetObject().SetActive(false);
    }
    // From here on, closing the screen takes the loading branch of SetAndPlayAnimation.
    isShowingLoading = true;
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->status.Set(ZazudavController::eState::Disabled);
    }
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowResourcesBar(false);
        layer->ShowBackPanel(false);
    }
    if (Object* plate = loadingPlate.Get()) {
        plate->SetActive(true);
    }
    // The panel is up, so that its bar knows its full length before it is set to none of it.
    shownProgress = 0;
    if (Label* text = progressLabel.Get()) {
        text->SetText("0%");
    }
    if (Label* text = loadingLabel.Get()) {
        text->SetText(TextLookup::Get("gacha0016"));
    }
    if (TiledImageSlider* slider = progressSlider.Get()) {
        slider->SetPercentage(0);
    }
    Ref<GachaScreenBase> self(this);
    // The downloads start when the loading panel has finished coming in, or at once if it has no
    // animation. The screen is checked again because it may be gone by then.
    auto start = [self] {
        if (self) {
            self->StartDownloadAssets();
        }
    };
    if (UITweenSequence* sequence = loadingUIAnimation.Get()) {
        sequence->Play(start);
    } else {
        start();
    }
}

// Plays the screen in or out. `onFinish` is handed to a single animation in each branch, or called
// directly when that animation is missing, so the caller is told once and is not left waiting.
void GachaScreenBase::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    BaseUI* layer = BaseUI::instance();
    Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get();
    if (forward) {
        ShowCanvas(true);
        PlaySE(SoundDefine::eSE::UIOpen);
        if (UITweenSequence* sequence = panelAnimation.Get()) {
            sequence->Play(std::move(onFinish));
        } else if (onFinish) {
            onFinish();
        }
        PlayShowcaseIn();
        if (tabs) {
            tabs->PlayAnimation();
        }
        return;
    }
    // Leaving stops the timer and the showcase before any closing animation starts.
    innerTimer.Set({});
    StopShowcase();
    // After a draw the loading panel is what is visible, so it is played out and the main panel's
    // animations are skipped.
    if (isShowingLoading) {
        if (layer) {
            layer->PlayBackPanelAnimation(false, nullptr);
        }
        if (UITweenSequence* sequence = loadingUIAnimation.Get()) {
            sequence->PlayReverse(std::move(onFinish));
        } else if (onFinish) {
            onFinish();
        }
        return;
    }
    PlayShowcaseOut();
    if (UITweenSequence* sequence = panelAnimation.Get()) {
        // Runs without a callback; the end of the back panel's animation decides when the screen
        // counts as closed.
        sequence->PlayReverse();
    }
    if (tabs) {
        tabs->PlayReverseAnimation();
    }
    if (layer) {
        layer->PlayBackPanelAnimation(false, std::move(onFinish));
    } else if (onFinish) {
        onFinish();
    }
}

void GachaScreenBase::EndScreenProccess() {
    innerTimer.Set({});
}

// The free draw covers a single pull. With `times` at 2 or more, the normal price and coin check
// apply.
bool GachaScreenBase::FreePull() const {
    return freeDraw && times == 1;
}

void GachaScreenBase::ConsumeItems() {
    // Read before the flag is cleared, because FreePull depends on it. The flag goes with the
    // first reply, whether or not that draw was the free one.
    const bool free = FreePull();
    freeDraw = false;
    if (free) {
        return;
    }
    if (!currentBuildData || currentBuildData->CoinId == 0) {
        return;
    }
    if (ItemWorkData* items = Items()) {
        // Passed as a negative change: ten draws at 300 change the amount by -3000.
        items->ChangeItemAmount(currentBuildData->CoinId, -(currentBuildData->CoinValue * times));
    }
}

void GachaScreenBase::ShowProgress(float value) {
    // The label reads "0%" from the reply until the downloads first move.
    if (value == shownProgress) {
        return;
    }
    shownProgress = value;
    if (Label* text = progressLabel.Get()) {
        text->SetText(fmt::format("{:.1f}%", value * 100));
    }
    if (TiledImageSlider* slider = progressSlider.Get()) {
        slider->SetPercentage(value);
    }
}

void GachaScreenBase::PlayLoadingOutAnimation(eScreenId screen) {
    if (Label* text = loadingLabel.Get()) {
        text->SetText(TextLookup::Get("gacha0017"));
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(screen, false, false);
    }
}

// Splits a table number into a shop kind and a table index from 0, with three tables to a kind.
// Table 5 gives kind (5 - 1) / 3 = 1 and index 5 - 4 = 1. Numbers from 10 on all belong to kind 3,
// so 10 gives index 0 and 12 gives index 2.
std::pair<GameDefine::eShopType, int32_t> GachaScreenBase::ShopOf(int tableType) {
    int kind = tableType >= 1 && tableType <= 9 ? (tableType - 1) / 3 : 3;
    return {static_cast<GameDefine::eShopType>(kind), tableType - (kind * 3 + 1)};
}

void GachaScreenBase::GotoShop(int tableType) {
    Observable<Signal> ready = RefreshStoreIfStale();
    // The trip outlives the screen, which the shop replaces.
    ready.Subscribe(
        [tableType](const Signal&) {
            PlaySE(SoundDefine::eSE::ClickOK);
            TempDataManager* temp = TempDataManager::instance();
            if (temp && temp->commonTempData) {
                // The choice is written before the change of screen, so the shop can find it when
                // it opens.
                std::tie(temp->commonTempData->selectedShop, temp->commonTempData->selectedTable) = ShopOf(tableType);
            }
            if (SceneManager* manager = SceneManager::instance()) {
                manager->ChangeScreen(eScreenId::ShopDetail, true, false);
            }
        },
        [](std::exception_ptr error) { LogUnlessShown(error, "the shop could not be opened"); });
}

// Closes the innermost thing first: this screen's popup, then one of the base layer. The screen is
// left only when neither had anything to close.
void GachaScreenBase::OnPressBackKey() {
    if (GachaPopupManager* popups = _popupManager.Get(); popups && popups->ClosePopup()) {
        return;
    }
    if (BaseUI* layer = BaseUI::instance(); layer && layer->ClosePopup()) {
        return;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::ResearchCenterMenu, false, true);
    }
}

} // namespace zorvan
