/*
 * Runs the goods screen of one shop kind from load to close. Loading fills the tab table and
 * chooses the front tab, and the opening animation then shows the object and hands the goods to
 * the list. What is drawn follows from two pieces of shared state: the shop held per tab, and the
 * order of tabs on the panels, whose first entry names the tab in front. Tab taps, reload replies
 * and the countdown change that state or ask for it anew, and UpdatePage redraws from it.
 * Callbacks that may outlive the screen hold a Ref and test it before use.
 */
#include "game/shop/ShopDetailScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "core/TimeSpan.h"
#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/shop/ShopDetailPopupManager.h"
#include "game/shop/ShopListView.h"
#include "game/shop/ShopLooks.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/store.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/Dialogs.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/KerzoToggle.h"
#include "ui/widgets/KerzoToggleGroup.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace zorvan {

namespace {

Ref<ShopDetailScreen>& Live() {
    static Ref<ShopDetailScreen> live;
    return live;
}

// The pointer is borrowed from the work data manager and is null while there is no manager, so
// callers test it each time.
ShopWorkData* Shops() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->shopWorkData.get() : nullptr;
}

/// The shop the goods screen shows.
GameDefine::eShopType SelectedShop() {
    TempDataManager* temp = TempDataManager::instance();
    return temp && temp->commonTempData ? temp->commonTempData->selectedShop : GameDefine::eShopType::Crystal;
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

// Gives null both for an index past the end and for an empty reference, so a layout with fewer
// panels, slots or images than the code counts on is handled by one null test.
template <typename T>
T* At(const std::vector<Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

// The two text keys of one shop kind's heading; they are looked up when the heading is set, not
// stored as finished text.
struct KindTitles {
    const char* title;
    const char* titleEn;
};

} // namespace

ShopDetailScreen* ShopDetailScreen::Current() {
    return Live().Get();
}

void ShopDetailScreen::Reflect(TypeBuilder<ShopDetailScreen>& type) {
    type.Base<ScreenBase>()
        .Field("toggleGroup", &ShopDetailScreen::toggleGroup)
        .Field("panelRects", &ShopDetailScreen::panelRects)
        .Field("panelImages", &ShopDetailScreen::panelImages)
        .Field("shopListView", &ShopDetailScreen::shopListView)
        .Field("popupManager", &ShopDetailScreen::popupManager)
        .Field("resItems", &ShopDetailScreen::resItems)
        .Field("resImages", &ShopDetailScreen::resImages)
        .Field("resNums", &ShopDetailScreen::resNums)
        .Field("remainTime", &ShopDetailScreen::remainTime)
        .Field("reloadLabel", &ShopDetailScreen::reloadLabel)
        .Field("reloadTime", &ShopDetailScreen::reloadTime)
        .Field("reloadFrame", &ShopDetailScreen::reloadFrame)
        .Field("duration", &ShopDetailScreen::duration)
        .Field("easeType", &ShopDetailScreen::easeType)
        .Field("navigators", &ShopDetailScreen::navigators)
        .Field("leftSideAnimation", &ShopDetailScreen::leftSideAnimation)
        .Method("OnClickReload", &ShopDetailScreen::OnClickReload);
}

void ShopDetailScreen::Awake() {
    ScreenBase::Awake();
    Live() = Ref<ShopDetailScreen>(this);
}

// The live reference is cleared only if it still points here. If a newer screen has registered
// itself before this one is destroyed, an unconditional clear would make Current() lose that newer
// screen.
void ShopDetailScreen::OnDestroy() {
    if (Live().Get() == this) {
        Live() = Ref<ShopDetailScreen>();
    }
    ScreenBase::OnDestroy();
}

void ShopDetailScreen::AddLoadTask() {
    for (const Ref<Image>& navigator : navigators) {
        ShopLooks::Clear(navigator.Get());
    }
    // Emptied first, so that a second load does not pile the same frames on top of the earlier
    // ones.
    framePictures.clear();
    Ref<ShopDetailScreen> self(this);
    // Each sprite is kept as it arrives. A failed load ends the stream without an error, so
    // missing frames do not stop the rest of the screen from loading.
    loadList.AddObservable(J::AssetLoader::LoadMulti<SpriteAsset>("UI/ItemFrames")
                               .Do([self](const std::shared_ptr<SpriteAsset>& sprite) {
                                   if (self && sprite) {
                                       self->framePictures.push_back(sprite);
                                   }
                               })
                               .CatchToEmpty());
    // The players are loaded only when guidance is due on this shop, and the order of the two
    // names matters: PlayTutorial fetches them by position, 0 for the part before the tab change
    // and 1 for the part after it.
    if (ShopTutorial::DueOn(SelectedShop())) {
        if (ShopTutorial::Step() == 0) {
            tutorial.Load(loadList, *this, {"ShopTutorial2", "ShopTutorial3"});
        } else {
            tutorial.Load(loadList, *this, {"ShopTutorial5", "ShopTutorial6"});
        }
    }
}

// The order counts here: the tabs must be filled before a front tab can be chosen, and the front
// tab must be set before the resource bar and reload information read it. The object stays
// inactive and the goods list is not filled yet; both are left to SetAndPlayAnimation.
void ShopDetailScreen::OnFinishLoadProcess() {
    GetObject().SetActive(false);
    tables = {};
    panelIndex = {0, 1, 2};
    TempDataManager* temp = TempDataManager::instance();
    CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
    const GameDefine::eShopType kind = common ? common->selectedShop : GameDefine::eShopType::Crystal;
    // Indexed by the numeric value of the shop kind, so the rows must stay in the order of the
    // enumerators. A kind past the end sets no heading and fills no tabs, which leaves every entry
    // of the tab table null.
    static const KindTitles titles[] = {
        {"shop0001", "shop0002"}, {"shop0003", "shop0004"}, {"shop0005", "shop0006"}, {"shop0019", "shop0020"}};
    const auto kindIndex = static_cast<size_t>(kind);
    if (kindIndex < std::size(titles)) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->SetBackPanelContent(TextLookup::Get(titles[kindIndex].title),
                                       TextLookup::Get(titles[kindIndex].titleEn));
        }
        InitTableGraphic(ShopWorkData::ShopNumbers(kind)[0]);
    }
    int first = 0;
    // A requested tab is used once: it is capped at the last tab, so 5 becomes 2, and then reset
    // to -1 so that the next visit falls back to the default choice.
    if (common && common->selectedTable >= 0) {
        first = std::min(common->selectedTable, TabCount - 1);
        common->selectedTable = -1;
    } else {
        // Counting down lets the lowest filled tab win. With shops on tabs 1 and 2 only, first
        // becomes 2 and then 1; with none it stays 0.
        for (int k = TabCount - 1; k >= 0; --k) {
            if (tables[k]) {
                first = k;
            }
        }
    }
    if (Kerzo::KerzoToggleGroup* group = toggleGroup.Get()) {
        group->SetOn(first);
    }
    // This exchange gives a valid permutation only because panelIndex was just reset to 0, 1, 2.
    // For first = 2 it yields 2, 1, 0; for first = 0 both writes change nothing.
    panelIndex[first] = 0;
    panelIndex[0] = first;
    UpdateResBar();
    UpdateReloadInfo();
    PlayTutorial();
}

// Chains two players: the first one's end brings the tab in question to the front and starts the
// second, and the second one's end records the progress. Nothing plays if the first player is
// missing.
void ShopDetailScreen::PlayTutorial() {
    const int step = ShopTutorial::Step();
    if (!ShopTutorial::DueOn(SelectedShop())) {
        return;
    }
    TutorialPlayer* first = tutorial.Player(*this, 0);
    TutorialPlayer* second = tutorial.Player(*this, 1);
    if (!first) {
        return;
    }
    Ref<ShopDetailScreen> self(this);
    Ref<TutorialPlayer> secondRef(second);
    // The crystal shop's part points at its third tab, the supplies shop's at its second.
    const int tab = step == 0 ? 2 : 1;
    // Both end handlers are set before the first list starts, so an end cannot come before its
    // handler is in place.
    first->onFinish = [self, secondRef, tab] {
        ShopDetailScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        if (Kerzo::KerzoToggleGroup* group = screen->toggleGroup.Get()) {
            group->SetOn(tab);
        }
        // Switches the panels as well as the toggle. If the tab is already in front, the call does
        // nothing.
        screen->OnClickSwitchButton(tab);
        if (TutorialPlayer* next = secondRef.Get()) {
            next->PlayList();
        }
    };
    if (second) {
        second->onFinish = [self, step] {
            if (step == 0) {
                // The step moves on before the back key is sent, so the next shop opened already
                // sees the second part as the current one.
                ShopTutorial::Step() = 1;
                if (ShopDetailScreen* screen = self.Get()) {
                    screen->OnPressBackKey();
                }
            } else {
                ShopTutorial::Finish();
            }
        };
    }
    first->PlayList();
}

// Maps consecutive shop numbers to tabs: with startIndex 4, tabs 0, 1 and 2 look up shops 4, 5 and
// 6. A shop that is absent or not available hides its tab and leaves its entry untouched, so the
// caller must empty the tables first. Gaps between filled tabs are possible.
void ShopDetailScreen::InitTableGraphic(int startIndex) {
    ShopWorkData* shops = Shops();
    Kerzo::KerzoToggleGroup* group = toggleGroup.Get();
    for (int k = 0; k < TabCount; ++k) {
        std::shared_ptr<ShopWorkData::TableData> table;
        if (shops) {
            if (auto found = shops->shopTableDict.find(startIndex + k); found != shops->shopTableDict.end()) {
                table = found->second;
            }
        }
        Kerzo::KerzoToggle* tab =
            group && static_cast<size_t>(k) < group->contents.size() ? group->contents[k].Get() : nullptr;
        if (table && table->masterData && table->masterData->IsAvailable) {
            tables[k] = table;
            if (tab) {
                tab->GetObject().SetActive(true);
                if (Label* label = tab->label.Get()) {
                    label->SetText(table->masterData->Title);
                }
            }
        } else if (tab) {
            tab->GetObject().SetActive(false);
        }
    }
    if (group) {
        Ref<ShopDetailScreen> self(this);
        // The former subscription is ended first, otherwise a repeated set-up would handle one tab
        // change twice.
        tabSubscription.Dispose();
        tabSubscription = group->onValueChanged.AsObservable().Subscribe([self](int index) {
            if (ShopDetailScreen* screen = self.Get()) {
                screen->OnClickSwitchButton(index);
            }
        });
        tabSubscription.AddTo(Lifetime());
    }
}

// The index needs no range check because panelIndex stays a permutation of the tab numbers. The
// result is null when the front tab has no shop, and callers must allow for that.
std::shared_ptr<ShopWorkData::TableData> ShopDetailScreen::CurrentTable() const {
    return tables[panelIndex[0]];
}

void ShopDetailScreen::UpdatePage() {
    UpdateResBar();
    UpdateReloadInfo();
    FillList();
}

// With no shop in front the list receives an empty vector, which replaces the goods of the former
// tab instead of leaving them on display.
void ShopDetailScreen::FillList() {
    if (ShopListView* list = shopListView.Get()) {
        std::vector<std::shared_ptr<ShopWorkData::ShopItemData>> goods;
        if (auto table = CurrentTable()) {
            for (const auto& [id, item] : table->shopItemList) {
                goods.push_back(item);
            }
        }
        list->SetData(goods);
    }
}

// The set removes repeated currencies and sorts them by id, so goods charging in 7, 3 and 7 give
// slot 0 to 3 and slot 1 to 7, and the other slots are hidden. Goods with coin id 0 add no slot,
// and currencies beyond ResourceSlots are not shown.
void ShopDetailScreen::UpdateResBar() {
    std::set<int32_t> coins;
    if (auto table = CurrentTable()) {
        for (const auto& [id, item] : table->shopItemList) {
            if (item && item->masterData && item->masterData->CoinId != 0) {
                coins.insert(item->masterData->CoinId);
            }
        }
    }
    std::vector<int32_t> ids(coins.begin(), coins.end());
    ItemWorkData* items = ShopLooks::Items();
    for (size_t i = 0; i < ResourceSlots; ++i) {
        Object* slot = i < resItems.size() ? resItems[i].Get() : nullptr;
        if (i >= ids.size()) {
            if (slot) {
                slot->SetActive(false);
            }
            continue;
        }
        if (slot) {
            slot->SetActive(true);
        }
        // Each slot has its own load holder, so starting the icon of one slot does not disturb the
        // loads of the others.
        ShopLooks::LoadInto(iconLoads[i], At(resImages, i), Format(GameDefine::ITEM_ICON_PATH, ids[i]));
        if (Label* amount = At(resNums, i)) {
            amount->SetText(std::to_string(items ? items->GetItemAmount(ids[i]) : 0));
        }
    }
}

// Distinguishes three cases: no automatic refresh, which shows a dash and runs no timer; a refresh
// with paid reloads, which also shows the reload frame and the count left; and a refresh without
// paid reloads, which shows only the countdown.
void ShopDetailScreen::UpdateReloadInfo() {
    // Cleared, not disposed: a disposed holder would end every countdown given to it later.
    timer.Set(Disposable());
    auto table = CurrentTable();
    const Shop* shop = table && table->masterData ? table->masterData.get() : nullptr;
    Object* frame = reloadFrame.Get();
    if (!shop || shop->AutoReloadTime == 0) {
        SetText(reloadLabel, TextLookup::Get("shop0007"));
        ShopLooks::Paint(reloadLabel.Get(), 3);
        SetText(reloadTime, TextLookup::Get("shop0008"));
        SetText(remainTime, "-");
        if (frame) {
            frame->SetActive(false);
        }
        return;
    }
    Ref<ShopDetailScreen> self(this);
    timer.Set(Rx::Interval(std::chrono::seconds(1), Scheduler::Unscaled()).Subscribe([self](int64_t) {
        if (ShopDetailScreen* screen = self.Get()) {
            screen->OnCountdown();
        }
    }));
    if (shop->ReloadLimits != 0) {
        SetText(reloadLabel, TextLookup::Get("shop0010"));
        // The cyan of an amount that suffices: the dark blue of the reloadable state does not read on the panel.
        ShopLooks::Paint(reloadLabel.Get(), 4);
        if (frame) {
            frame->SetActive(true);
        }
        // Reloads left over the limit: with a limit of 3 and 1 used, the label reads 2/3.
        SetText(reloadTime, Format("{0}/{1}", shop->ReloadLimits - table->reloadTimes, shop->ReloadLimits));
    } else {
        SetText(reloadLabel, TextLookup::Get("shop0007"));
        ShopLooks::Paint(reloadLabel.Get(), 3);
        SetText(reloadTime, TextLookup::Get("shop0008"));
        if (frame) {
            frame->SetActive(false);
        }
    }
    // Written at once, because the interval delivers its first tick only after a second and the
    // label would show the former tab's time until then.
    SetText(remainTime, Utility::GetRemainingTimeString(
                            TimeSpan::FromSeconds(table->nextReloadTime - Utility::GetCurrentTimeStamp())));
}

// Works out the time left from the stored refresh time on each tick instead of counting down a
// number, so late or skipped ticks cause no drift. The table is read anew each time, as another
// tab may have come to the front.
void ShopDetailScreen::OnCountdown() {
    auto table = CurrentTable();
    if (!table) {
        timer.Set(Disposable());
        return;
    }
    const int64_t left = table->nextReloadTime - Utility::GetCurrentTimeStamp();
    SetText(remainTime, Utility::GetRemainingTimeString(TimeSpan::FromSeconds(std::max<int64_t>(left, 0))));
    if (left > 0) {
        return;
    }
    // The timer stops before the dialog opens; otherwise each further second would find the time
    // used up and open another dialog.
    timer.Set(Disposable());
    // The screen is built anew from the fresh state, so the fetch belongs to the navigator and not to it.
    Dialogs::Confirm(TextLookup::Get("shop0009"),
                     [] {
                         SceneManager* owner = SceneManager::instance();
                         if (!owner) {
                             return;
                         }
                         RpcManager::Call(&proto::Store::Stub::PrepareAsyncAllStore, proto::EmptyMessage())
                             .Subscribe([](const proto::AllStoreResp& reply) {
                                 if (ShopWorkData* shops = Shops()) {
                                     // The reply is stored before the screen change, since the new
                                     // screen fills its tabs from this data while it loads.
                                     shops->OnRecieveAllStoreData(reply);
                                 }
                                 if (SceneManager* manager = SceneManager::instance()) {
                                     manager->ChangeScreen(eScreenId::ShopDetail, true, true);
                                 }
                             })
                             .AddTo(owner->Lifetime());
                     },
                     {});
}

void ShopDetailScreen::OnClickReload() {
    auto table = CurrentTable();
    if (!table || !table->masterData) {
        return;
    }
    const Shop& shop = *table->masterData;
    // The limit is checked before the popup opens: with 3 used of 3, or with a limit of 0, the tap
    // gives only the error sound.
    if (table->reloadTimes >= shop.ReloadLimits) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    if (ShopDetailPopupManager* popups = popupManager.Get()) {
        popups->OnClickReload(shop.CoinId, shop.CoinValue, shop.ReloadLimits - table->reloadTimes, shop.Id);
    }
}

void ShopDetailScreen::OnReloadSucceed(const proto::StoreDetail& detail) {
    ShopWorkData* shops = Shops();
    auto old = CurrentTable();
    if (!shops || !old) {
        return;
    }
    shops->OnRefreshTable(detail);
    // The tab holds its own shared pointer, so it has to be fetched again: if the refresh put a
    // new table in the dictionary, the tab would otherwise keep showing the old goods.
    if (auto found = shops->shopTableDict.find(old->shopType); found != shops->shopTableDict.end()) {
        tables[panelIndex[0]] = found->second;
    }
    UpdatePage();
}

void ShopDetailScreen::OnClickBuyItem(std::shared_ptr<ShopWorkData::ShopItemData> data) {
    auto table = CurrentTable();
    ShopDetailPopupManager* popups = popupManager.Get();
    if (!data || !data->masterData || !table || !table->masterData || !popups) {
        return;
    }
    const int32_t shopId = table->masterData->Id;
    using Kind = GameDefine::eShopGoodsType;
    // Equipment shares the item popup and characters share the skin popup. Goods of another kind
    // open nothing.
    switch (data->masterData->GoodsType) {
    case Kind::Equip:
    case Kind::Item:
        popups->OnClickBuyItem(data, shopId);
        break;
    case Kind::PresentBox:
        popups->OnClickBuyPresentBox(data, shopId);
        break;
    case Kind::Skin:
    case Kind::Character:
        popups->OnClickBuyCharaSkin(data, shopId);
        break;
    default:
        break;
    }
}

// Matches on the row's id, not on the key of the goods list, and changes only the count in memory.
// The list is not redrawn here.
void ShopDetailScreen::RaiseBoughtNum(int32_t shopTableId) {
    if (auto table = CurrentTable()) {
        for (const auto& [id, item] : table->shopItemList) {
            if (item && item->masterData && item->masterData->Id == shopTableId) {
                ++item->boughtNum;
            }
        }
    }
}

// Takes a tab number and finds the back panel that holds it. From 0, 1, 2 a tap on tab 2 swaps
// with panel 2 and gives 2, 1, 0; a tap on tab 1 then swaps with panel 1 and gives 1, 2, 0. The
// tab in front and tabs without a shop are ignored.
void ShopDetailScreen::OnClickSwitchButton(int index) {
    if (index < 0 || index >= TabCount || !tables[index]) {
        return;
    }
    if (index == panelIndex[1]) {
        SwapPanels(1);
    } else if (index == panelIndex[2]) {
        SwapPanels(2);
    }
}

// The panels themselves never change places for good: both meet halfway, their contents are
// exchanged there, and each returns to where it started. This keeps panel 0 the front one, which
// CurrentTable relies on.
void ShopDetailScreen::SwapPanels(int back) {
    RectTransform* front = At(panelRects, 0);
    RectTransform* other = At(panelRects, back);
    Ref<ShopDetailScreen> self(this);
    auto exchange = [self, back] {
        if (ShopDetailScreen* screen = self.Get()) {
            std::swap(screen->panelIndex[0], screen->panelIndex[back]);
            screen->UpdatePage();
        }
    };
    SceneManager* manager = SceneManager::instance();
    if (!front || !other || !manager) {
        // Without both panels or the scene manager the contents are exchanged at once, so the tab
        // change still takes effect without movement.
        exchange();
        return;
    }
    // Set for the whole swap and cleared by the last call of the sequence, so a new step must be
    // added before that call.
    manager->isAnimating(true);
    const glm::vec2 p0 = front->anchoredPosition;
    const glm::vec2 pm = other->anchoredPosition;
    const glm::vec2 middle = (p0 + pm) * 0.5f;
    // Half the swap each way: a duration of 0.5 gives 0.25 seconds to the meeting point and 0.25
    // back.
    const float half = duration * 0.5f;
    Image* frontImage = At(panelImages, 0);
    Image* otherImage = At(panelImages, back);
    Sequence sequence = Tweens::NewSequence(GetWorld());
    sequence.Append(Tweens::MoveAnchored(*front, middle, half));
    sequence.Join(Tweens::Scale(front->GetObject(), 0.95f, half));
    sequence.Join(Tweens::MoveAnchored(*other, middle, half));
    if (frontImage) {
        sequence.Join(Tweens::Fade(*frontImage, 0.5f, half));
    }
    if (otherImage) {
        sequence.Join(Tweens::Fade(*otherImage, 0.5f, half));
    }
    // Appended, not joined, so it runs after the first half has ended and before the way back
    // begins; the new goods appear where the panels overlap.
    sequence.AppendCall(exchange);
    sequence.Append(Tweens::MoveAnchored(*front, p0, half));
    sequence.Join(Tweens::Scale(front->GetObject(), 1.0f, half));
    sequence.Join(Tweens::MoveAnchored(*other, pm, half));
    if (frontImage) {
        sequence.Join(Tweens::Fade(*frontImage, 1.0f, half));
    }
    if (otherImage) {
        // The resting opacity depends on depth: about 0.71 for panel 1 and 0.5 for panel 2, while
        // the front returns to 1.
        sequence.Join(Tweens::Fade(*otherImage, back == 1 ? 180.0f / 255.0f : 0.5f, half));
    }
    sequence.AppendCall([] {
        if (SceneManager* live = SceneManager::instance()) {
            live->isAnimating(false);
        }
    });
    sequence.SetEase(easeType).SetOwner(*this);
}

// Opening and closing mirror each other around the side animation: the goods are filled in once it
// has ended, and emptied once it has run back. Without a side animation the same steps run at
// once.
void ShopDetailScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    Ref<ShopDetailScreen> self(this);
    UITweenSequence* side = leftSideAnimation.Get();
    Kerzo::KerzoToggleGroup* group = toggleGroup.Get();
    if (forward) {
        GetObject().SetActive(true);
        if (group) {
            group->PlayAnimation();
        }
        PlaySE(SoundDefine::eSE::UIOpen);
        auto shown = [self, onFinish] {
            if (ShopDetailScreen* screen = self.Get()) {
                for (const Ref<Image>& navigator : screen->navigators) {
                    if (Image* image = navigator.Get()) {
                        image->color = Color{1, 1, 1, 1};
                    }
                }
                screen->FillList();
            }
            // Called even if the screen is gone by then, so whoever waits for the opening is not
            // left waiting.
            if (onFinish) {
                onFinish();
            }
        };
        if (side) {
            side->Play(shown, false);
        } else {
            shown();
        }
        return;
    }
    PlaySE(SoundDefine::eSE::UIClose);
    auto hidden = [self] {
        if (ShopDetailScreen* screen = self.Get(); screen && screen->shopListView) {
            screen->shopListView->SetData({});
        }
    };
    if (side) {
        side->PlayReverse(hidden, false);
    } else {
        hidden();
    }
    if (group) {
        group->PlayReverseAnimation();
    }
    // Only closing goes through the base class, which receives the caller's end handler; opening
    // calls that handler itself.
    ScreenBase::SetAndPlayAnimation(false, std::move(onFinish));
}

// With the tables dropped, CurrentTable returns null, so a late redraw finds no goods and starts
// no new countdown.
void ShopDetailScreen::EndScreenProccess() {
    timer.Set(Disposable());
    tables = {};
}

// An open popup uses up the key press and is cancelled; only the next press reaches the base class
// and acts on the screen.
void ShopDetailScreen::OnPressBackKey() {
    ShopDetailPopupManager* popups = popupManager.Get();
    if (popups && popups->isPopupOpen()) {
        popups->OnClickCancel();
        return;
    }
    ScreenBase::OnPressBackKey();
}

} // namespace zorvan
