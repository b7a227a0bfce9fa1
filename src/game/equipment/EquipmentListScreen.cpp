/*
 * Runs the equipment screen with its two pages, the list and the breakdown, which share one sort
 * and filter state. OnClickSwitchMode changes currentPageIndex at once and plays the old page out,
 * after which EnterPage shows the new page and fills its grid a frame later. On the breakdown
 * page, adding and removing pieces keeps disenchantEquipList and the counts in itemNum in step.
 * OnClickDisenchant asks the needed questions, and ConfirmDisenchant sends the chosen uuids,
 * updates the work data from the reply and has the list rebuilt.
 */
#include "game/equipment/EquipmentListScreen.h"

#include "core/Rx.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ships/EquipTempData.h"
#include "data/state/ships/EquipmentDisenchant.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/equipment/EquipListPopupManager.h"
#include "game/equipment/EquipSortKeyText.h"
#include "game/equipment/EquipmentListGridAdapter.h"
#include "game/ships/OrderText.h"
#include "protocol/player/equipment.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/Dialogs.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

namespace {

using Page = EquipmentListGridAdapter::ePageIndex;

EquipTempData* Equip() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->equipTempData.get() : nullptr;
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

void Show(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) {
        target->SetActive(shown);
    }
}

} // namespace

void EquipmentListScreen::Reflect(TypeBuilder<EquipmentListScreen>& type) {
    type.Base<ScreenBase>()
        .Field("equipListView", &EquipmentListScreen::equipListView)
        .Field("equipDisenchantList", &EquipmentListScreen::equipDisenchantList)
        .Field("listPage", &EquipmentListScreen::listPage)
        .Field("disenchantPage", &EquipmentListScreen::disenchantPage)
        .Field("filterLabel", &EquipmentListScreen::filterLabel)
        .Field("orderLabel", &EquipmentListScreen::orderLabel)
        .Field("orderArrow", &EquipmentListScreen::orderArrow)
        .Field("ownNumLabel", &EquipmentListScreen::ownNumLabel)
        .Field("selectedNumLabel", &EquipmentListScreen::selectedNumLabel)
        .Field("modeLabel", &EquipmentListScreen::modeLabel)
        .Field("listEmpty", &EquipmentListScreen::listEmpty)
        .Field("disenchantEmpty", &EquipmentListScreen::disenchantEmpty)
        .Field("itemNumLabels", &EquipmentListScreen::itemNumLabels)
        .Field("itemGos", &EquipmentListScreen::itemGos)
        .Field("popupManager", &EquipmentListScreen::popupManager)
        .Field("equipListRightSideAnimation", &EquipmentListScreen::equipListRightSideAnimation)
        .Field("equipDisenchantRightSideAnimation", &EquipmentListScreen::equipDisenchantRightSideAnimation)
        .Field("equipListContentAnimation", &EquipmentListScreen::equipListContentAnimation)
        .Field("equipDisenchantContentAnimation", &EquipmentListScreen::equipDisenchantContentAnimation)
        .Field("OwnNumPanel", &EquipmentListScreen::OwnNumPanel)
        .Field("SelectedNumPanel", &EquipmentListScreen::SelectedNumPanel)
        .Method("OnClickOrder", &EquipmentListScreen::OnClickOrder)
        .Method("OnClickFilter", &EquipmentListScreen::OnClickFilter)
        .Method("OnClickSwitchMode", &EquipmentListScreen::OnClickSwitchMode)
        .Method("OnClickDisenchant", &EquipmentListScreen::OnClickDisenchant);
}

void EquipmentListScreen::AddLoadTask() {
    // Hidden from here on, until the forward run of SetAndPlayAnimation activates the object.
    GetObject().SetActive(false);
}

void EquipmentListScreen::OnFinishLoadProcess() {
    // The pictures of the returned items, 4301 to 4305.
    for (size_t i = 0; i < itemGos.size(); ++i) {
        Object* item = itemGos[i].Get();
        Image* picture = item ? item->GetComponent<Image>() : nullptr;
        // A picture that already has its sprite is skipped, so a second run does not load it
        // again.
        if (!picture || picture->sprite) {
            continue;
        }
        Ref<Image> target(picture);
        J::AssetLoader::Load<SpriteAsset>(fmt::format("Item/{}", 4301 + i))
            .Subscribe(
                [target](const std::shared_ptr<SpriteAsset>& sprite) {
                    if (Image* shown = target.Get(); shown && sprite) {
                        shown->sprite = sprite;
                        shown->color = {1, 1, 1, 1};
                    }
                },
                [](std::exception_ptr) {})
            .AddTo(Lifetime());
    }
    currentPageIndex = ePageIndex::EquipList;
    Show(listPage, true);
    Show(disenchantPage, false);
    SetText(modeLabel, TextLookup::Get("equip0014"));
    if (EquipTempData* equip = Equip()) {
        // Only the direction is reset; the sort key stays as the shared state holds it, and the
        // two labels below read both.
        equip->sortOrderData.order = GameDefine::eOrderType::Desc;
    }
    UpdateFilterLabel();
    UpdateOrderLabel();
}

// `onFinish` is passed on along each path: backward to the base class, forward to the side
// animation, or called directly when there is none, so that a caller waiting for it is not held
// up.
void EquipmentListScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    const bool disenchant = currentPageIndex == ePageIndex::EquipDisenchant;
    // The screen can be left from either page, so the animations of the current page are played
    // backward.
    if (!forward) {
        if (UIAnimationProcessController* content =
                (disenchant ? equipDisenchantContentAnimation : equipListContentAnimation).Get()) {
            content->PlayReverseAnimation({}, 0, true);
        }
        if (UITweenSequence* side =
                (disenchant ? equipDisenchantRightSideAnimation : equipListRightSideAnimation).Get()) {
            side->PlayReverse({}, false);
        }
        ScreenBase::SetAndPlayAnimation(false, std::move(onFinish));
        return;
    }
    GetObject().SetActive(true);
    Ref<EquipmentListScreen> self(this);
    // The grid lays its cells out once the screen is shown.
    Rx::NextFrame()
        .Subscribe([self](int64_t) {
            if (EquipmentListScreen* screen = self.Get()) {
                screen->FillListPage();
            }
        })
        .AddTo(Lifetime());
    if (UIAnimationProcessController* content = equipListContentAnimation.Get()) {
        content->PlayAnimation({}, 0, true, true, true);
    }
    if (UITweenSequence* side = equipListRightSideAnimation.Get()) {
        side->Play(std::move(onFinish), false);
    } else if (onFinish) {
        onFinish();
    }
    PlaySE(SoundDefine::eSE::UIOpen);
}

void EquipmentListScreen::EndScreenProccess() {}

void EquipmentListScreen::FillListPage() {
    EquipmentListGridAdapter* grid = equipListView.Get();
    if (!grid) {
        return;
    }
    grid->SetList(Page::EquipList);
    // Counts the pieces on the page after ListPage has applied the filters. ConfirmDisenchant
    // later lowers this number by the pieces it sent.
    listCount = grid->ItemCountShown();
    SetText(ownNumLabel, std::to_string(listCount));
    Show(listEmpty, listCount == 0);
}

void EquipmentListScreen::OnPressBackKey() {
    // An open popup takes the back key first, and the screen itself stays.
    if (EquipListPopupManager* popups = popupManager.Get(); popups && popups->IsPopupOpen()) {
        popups->OnClickCancel();
        return;
    }
    SceneManager* manager = SceneManager::instance();
    // With an empty stack there is no earlier screen to return to, so the menu is opened instead.
    if (manager && manager->screenStack.empty()) {
        manager->ChangeScreen(eScreenId::MaintenanceRoomMenu, false, true);
        return;
    }
    ScreenBase::OnPressBackKey();
}

void EquipmentListScreen::UpdateFilterLabel() {
    EquipTempData* equip = Equip();
    if (!equip) {
        return;
    }
    // A sort key without a text leaves the label as it was.
    if (std::optional<std::string> key = EquipSortKeyText(equip->sortOrderData.firstType)) {
        SetText(filterLabel, *key);
    }
}

void EquipmentListScreen::UpdateOrderLabel() {
    EquipTempData* equip = Equip();
    // Without the temp data the label shows the descending order.
    ZorvanUtility::SetOrderText(orderLabel.Get(), orderArrow.Get(),
                                !equip || equip->sortOrderData.order == GameDefine::eOrderType::Desc);
}

void EquipmentListScreen::OnClickFilter() {
    if (EquipListPopupManager* popups = popupManager.Get()) {
        popups->OpenFilterPopup();
    }
}

void EquipmentListScreen::OnClickOrder() {
    EquipTempData* equip = Equip();
    if (!equip) {
        return;
    }
    auto& order = equip->sortOrderData.order;
    order = order == GameDefine::eOrderType::Asc ? GameDefine::eOrderType::Desc : GameDefine::eOrderType::Asc;
    UpdateOrderLabel();
    bool disenchant = currentPageIndex == ePageIndex::EquipDisenchant;
    if (EquipmentListGridAdapter* grid = (disenchant ? equipDisenchantList : equipListView).Get()) {
        // Only the order changes here, so the pieces chosen for the breakdown stay chosen;
        // RefreshList, in contrast, clears them.
        grid->SetList(disenchant ? Page::EquipDisenchant : Page::EquipList);
    }
}

// Each of the five ids gets an entry, even at zero, because ShowItemNum matches entries to
// pictures and labels by position. A missing entry would shift the ones after it.
void EquipmentListScreen::ResetDisenchant() {
    itemNum.clear();
    for (int32_t id = 4301; id <= 4305; ++id) {
        itemNum.insert_or_assign(id, 0);
    }
    disenchantEquipList.clear();
    ShowItemNum();
    SetText(selectedNumLabel, "0");
}

void EquipmentListScreen::OnClickSwitchMode() {
    if (!Equip()) {
        return;
    }
    Ref<EquipmentListScreen> self(this);
    if (currentPageIndex == ePageIndex::EquipList) {
        // The index changes before the old page has played out. If the player taps again
        // meanwhile, the first callback finds a different index and does not enter a page that is
        // no longer wanted.
        currentPageIndex = ePageIndex::EquipDisenchant;
        SetText(modeLabel, TextLookup::Get("equip0015"));
        PlayContentOut(equipListContentAnimation.Get(), [self] {
            if (EquipmentListScreen* screen = self.Get();
                screen && screen->currentPageIndex == ePageIndex::EquipDisenchant) {
                screen->EnterPage(ePageIndex::EquipDisenchant);
            }
        });
    } else {
        currentPageIndex = ePageIndex::EquipList;
        SetText(modeLabel, TextLookup::Get("equip0014"));
        PlayContentOut(equipDisenchantContentAnimation.Get(), [self] {
            if (EquipmentListScreen* screen = self.Get(); screen && screen->currentPageIndex == ePageIndex::EquipList) {
                screen->EnterPage(ePageIndex::EquipList);
            }
        });
    }
}

// Without an animation `then` runs at once, so the page still changes.
void EquipmentListScreen::PlayContentOut(UIAnimationProcessController* content, std::function<void()> then) {
    if (!content) {
        then();
        return;
    }
    content->PlayReverseAnimation(std::move(then), 0, true);
}

void EquipmentListScreen::EnterPage(ePageIndex page) {
    const bool disenchant = page == ePageIndex::EquipDisenchant;
    if (disenchant) {
        // The selection is emptied before the grid is filled in the next frame, so that its plates
        // do not start out from an old choice.
        ResetDisenchant();
    }
    Show(disenchantPage, disenchant);
    Show(listPage, !disenchant);
    // A page switch starts from the rarity, the breakdown from the smallest; neither is stored.
    if (EquipTempData* equip = Equip()) {
        equip->sortOrderData.order = disenchant ? GameDefine::eOrderType::Asc : GameDefine::eOrderType::Desc;
        equip->sortOrderData.firstType = EquipTempData::eFirstType::Rarity;
    }
    // This is the grid of the page being left; emptying it means that it holds no pieces while
    // hidden. Coming back fills it anew.
    if (EquipmentListGridAdapter* left = (disenchant ? equipListView : equipDisenchantList).Get()) {
        left->SetScrollList({});
    }
    UpdateFilterLabel();
    UpdateOrderLabel();
    if (UIAnimationProcessController* content =
            (disenchant ? equipDisenchantContentAnimation : equipListContentAnimation).Get()) {
        content->PlayAnimation({}, 0, true, true, true);
    }
    // The page's grid lays its cells out once the page is shown.
    Ref<EquipmentListScreen> self(this);
    Rx::NextFrame()
        .Subscribe([self, page](int64_t) {
            EquipmentListScreen* screen = self.Get();
            // Another switch may have come within this one frame; filling the grid then would work
            // on a page that is being left.
            if (!screen || screen->currentPageIndex != page) {
                return;
            }
            if (page == ePageIndex::EquipList) {
                screen->FillListPage();
            } else if (EquipmentListGridAdapter* grid = screen->equipDisenchantList.Get()) {
                grid->SetList(Page::EquipDisenchant);
                Show(screen->disenchantEmpty, grid->ItemCountShown() == 0);
                SetText(screen->selectedNumLabel, "0");
            }
        })
        .AddTo(Lifetime());
}

// Rebuilds the current page from the work data and the shared filter, and starts it from the
// beginning. On the breakdown page the selection is dropped first, since a chosen piece may no
// longer be in the new list.
void EquipmentListScreen::RefreshList() {
    UpdateFilterLabel();
    if (currentPageIndex == ePageIndex::EquipList) {
        FillListPage();
        return;
    }
    ResetDisenchant();
    if (EquipmentListGridAdapter* grid = equipDisenchantList.Get()) {
        grid->SetList(Page::EquipDisenchant);
        Show(disenchantEmpty, grid->ItemCountShown() == 0);
    }
}

// Keeps the scroll position and the selection, unlike RefreshList: only the records behind the
// cells are exchanged.
void EquipmentListScreen::RefreshCurrentGridData() {
    bool disenchant = currentPageIndex != ePageIndex::EquipList;
    if (EquipmentListGridAdapter* grid = (disenchant ? equipDisenchantList : equipListView).Get()) {
        grid->RefreshData();
    }
}

// Compares uuids and not pointers, because RefreshData may have put a new record in place of the
// one that was chosen.
bool EquipmentListScreen::IsSelected(const EquipmentWorkData::EquipmentData& equipData) const {
    return std::any_of(disenchantEquipList.begin(), disenchantEquipList.end(),
                       [&](const auto& chosen) { return chosen && chosen->Uuid == equipData.Uuid; });
}

void EquipmentListScreen::OnAddDisenchantEquip(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData) {
    // A piece that is already chosen is ignored; otherwise its returned items would be counted
    // twice and its uuid sent twice.
    if (!equipData || IsSelected(*equipData)) {
        return;
    }
    disenchantEquipList.push_back(equipData);
    CalculateExpItemNum(*equipData, true);
    SetText(selectedNumLabel, std::to_string(disenchantEquipList.size()));
}

void EquipmentListScreen::OnRemoveDisenchantEquip(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData) {
    if (!equipData) {
        return;
    }
    auto found = std::find_if(disenchantEquipList.begin(), disenchantEquipList.end(),
                              [&](const auto& chosen) { return chosen && chosen->Uuid == equipData->Uuid; });
    // A piece that was not chosen changes nothing, so no items are taken off that were never
    // added.
    if (found == disenchantEquipList.end()) {
        return;
    }
    disenchantEquipList.erase(found);
    CalculateExpItemNum(*equipData, false);
    SetText(selectedNumLabel, std::to_string(disenchantEquipList.size()));
}

// Adding and removing use the same calculation with opposite signs, so that they cancel out. If a
// piece returns 3 of item 4302, choosing it takes that count from 0 to 3 and removing it brings it
// back to 0. A piece without master data counts as rarity 0.
void EquipmentListScreen::CalculateExpItemNum(const EquipmentWorkData::EquipmentData& equipData, bool isAdd) {
    int32_t rarity = equipData.masterdata ? equipData.masterdata->Rarity : 0;
    for (const auto& [id, count] : EquipmentDisenchant::ReturnedItems(rarity, equipData.Exp)) {
        itemNum[id] += isAdd ? count : -count;
    }
    ShowItemNum();
}

// The first entry of itemNum belongs to the first picture and label, and so on. An item with a
// count of 0 has its picture hidden, but its label is still set; entries beyond either list are
// passed over.
void EquipmentListScreen::ShowItemNum() {
    size_t i = 0;
    for (const auto& [id, count] : itemNum) {
        if (i < itemGos.size()) {
            Show(itemGos[i], count != 0);
        }
        if (i < itemNumLabels.size()) {
            SetText(itemNumLabels[i], std::to_string(count));
        }
        ++i;
    }
}

// Asks up to two questions before sending: first whether precious pieces may go, then whether
// going over the owned limit is accepted. When neither applies, the request goes out directly.
void EquipmentListScreen::OnClickDisenchant() {
    if (disenchantEquipList.empty()) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    PlaySE(SoundDefine::eSE::ClickOK);
    bool precious = std::any_of(disenchantEquipList.begin(), disenchantEquipList.end(), [](const auto& piece) {
        // The pieces are used without a null check because OnAddDisenchantEquip lets no empty one
        // into the list.
        return EquipmentDisenchant::IsPrecious(piece->masterdata ? piece->masterdata->Rarity : 0, piece->Lv);
    });
    WorkDataManager* work = WorkDataManager::instance();
    bool overLimit = false;
    for (const auto& [id, count] : itemNum) {
        int64_t owned = work && work->itemWorkData ? work->itemWorkData->GetItemAmount(id) : 0;
        // Reaching the limit exactly raises no question. With 10 places left, a count of 10 passes
        // and 11 asks. One item over the limit is enough, and missing work data counts as nothing
        // owned.
        overLimit = overLimit || owned + count > EquipmentDisenchant::OwnedLimit;
    }
    BaseUI* layer = BaseUI::instance();
    Ref<EquipmentListScreen> self(this);
    auto send = [self] {
        if (EquipmentListScreen* screen = self.Get()) {
            screen->ConfirmDisenchant();
        }
    };
    // The popup layer is looked up again here, because this may run from the timer, some time
    // after the tap.
    auto askLimit = [self, send] {
        if (BaseUI* popups = BaseUI::instance()) {
            popups->ShowConfirmationPopup(TextLookup::Get("equip0017"), send, nullptr, false);
        }
    };
    // Without the popup layer nothing is sent, even when no question would have been needed.
    if (!layer) {
        return;
    }
    if (precious) {
        layer->ShowConfirmationPopup(
            TextLookup::Get("equip0016"),
            [self, overLimit, send, askLimit] {
                if (!overLimit) {
                    send();
                    return;
                }
                if (EquipmentListScreen* screen = self.Get()) {
                    // The second question comes half a second later instead of from inside the
                    // first popup's own callback. The timer is tied to the screen, so leaving the
                    // screen cancels it.
                    Rx::Timer(std::chrono::milliseconds(500))
                        .Subscribe([askLimit](int64_t) { askLimit(); })
                        .AddTo(screen->Lifetime());
                }
            },
            nullptr, false);
    } else if (overLimit) {
        askLimit();
    } else {
        send();
    }
}

void EquipmentListScreen::ConfirmDisenchant() {
    proto::DisenchantReq request;
    // The uuids are copied for the reply, so that it handles exactly the pieces that were sent,
    // even if the selection has changed by then.
    std::vector<std::string> uuids;
    for (const auto& piece : disenchantEquipList) {
        request.add_uuids(piece->Uuid);
        uuids.push_back(piece->Uuid);
    }
    Ref<EquipmentListScreen> self(this);
    PurchaseCall(&proto::Equipment::Stub::PrepareAsyncDisenchant, request)
        .Subscribe([self, uuids](const proto::DisenchantResp& reply) {
            EquipmentListScreen* screen = self.Get();
            if (!screen) {
                return;
            }
            // Lowers the shown number right away, ahead of the rebuild that follows the award
            // dialog.
            screen->listCount -= static_cast<int>(uuids.size());
            SetText(screen->ownNumLabel, std::to_string(screen->listCount));
            for (const auto& item : screen->itemGos) {
                Show(item, false);
            }
            if (reply.items().empty()) {
                return;
            }
            // The items are added and the pieces deleted before the dialog opens, because its
            // callback rebuilds the grid from the work data. In the other order, the broken down
            // pieces could show up again.
            WorkDataManager* work = WorkDataManager::instance();
            if (work) {
                work->OnRecieveItemEntities(reply.items());
                for (const std::string& uuid : uuids) {
                    work->equipmentWorkData->DelEquipment(uuid);
                }
            }
            std::vector<proto::ItemEntity> items(reply.items().begin(), reply.items().end());
            Dialogs::AwardItems(items, [self] {
                // The reference is checked once more, since the screen may be gone by the time the
                // dialog calls back.
                if (EquipmentListScreen* shown = self.Get()) {
                    shown->RefreshList();
                }
            });
        })
        .AddTo(Lifetime());
}

} // namespace zorvan
