/*
 * Drives the ship list from loading to closing. Loading may fetch a tutorial template; after it
 * the list is built while the screen is still hidden, and the forward animation shows the screen
 * and fills the grid one frame later. Sort, direction and filter live in the shared
 * shipListFilterParam, so each change there is followed by a new BuildList and SetList. The flags
 * isShowAttr and isSelectSupport in CommonTempData are shared with the plates. Closing empties the
 * grid.
 */
#include "game/ships/ShipListScreen.h"

#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/FilterPersistentData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/PlayerTempData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "game/ships/OrderText.h"
#include "game/ships/ShipListGridAdapter.h"
#include "game/story/TutorialPlayer.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/FilterPopupManager.h"

namespace zorvan {

namespace {

/// The screen's load task of the first-play tutorial at this phase.
constexpr eTutorialPhase TutorialPhase = eTutorialPhase::phase11;
constexpr const char* TutorialName = "TutorialPhase28";

using StateAccess::Tutorial;

// Null until the temp data exists; callers check it and treat a missing object as both flags being
// off.
CommonTempData* Common() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->commonTempData.get() : nullptr;
}

// Hands out the shared parameter object itself, not a copy, so a change made through it is seen by
// the next BuildList.
std::shared_ptr<PlayerTempData::FilterParam> Param() {
    TempDataManager* temp = TempDataManager::instance();
    return temp && temp->playerTempData ? temp->playerTempData->shipListFilterParam : nullptr;
}

// A null exclude leaves no ship out, and an empty vector has the same effect. Missing temp data or
// filter parameters give an empty list, which SetList then shows as the empty state.
std::vector<std::shared_ptr<ShipWorkData::ShipData>> BuildList(const std::vector<int>* exclude) {
    TempDataManager* temp = TempDataManager::instance();
    auto param = Param();
    if (!temp || !temp->playerTempData || !param) {
        return {};
    }
    return temp->playerTempData->GetShipList(*param, exclude);
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

void ShowMessage(const std::string& text) {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowMessageBox(text);
    }
}

} // namespace

void ShipListScreen::Reflect(TypeBuilder<ShipListScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_gridAdapter", &ShipListScreen::_gridAdapter)
        .Field("_popupManager", &ShipListScreen::_popupManager)
        .Field("_countText", &ShipListScreen::_countText)
        .Field("_switchText", &ShipListScreen::_switchText)
        .Field("_filterText", &ShipListScreen::_filterText)
        .Field("_filterButton", &ShipListScreen::_filterButton)
        .Field("_orderText", &ShipListScreen::_orderText)
        .Field("_orderArrow", &ShipListScreen::_orderArrow)
        .Field("_animationSeq", &ShipListScreen::_animationSeq)
        .Field("_emptyState", &ShipListScreen::_emptyState)
        .Method("OnClickSwitchShowType", &ShipListScreen::OnClickSwitchShowType)
        .Method("OpenFilterPopup", &ShipListScreen::OpenFilterPopup)
        .Method("SetOrder", &ShipListScreen::SetOrder);
}

void ShipListScreen::AddLoadTask() {
    // The template is requested only in the phase that uses it; in other phases tutorialTemplate
    // stays null and no player is built.
    TutorialPersistentData* tutorial = Tutorial();
    if (!tutorial || tutorial->currentPhase != TutorialPhase) {
        return;
    }
    // The callback holds a Ref and resolves it on arrival, because the screen may be gone before
    // the template has loaded.
    Ref<ShipListScreen> self(this);
    // The list works without its guidance when the template is missing.
    loadList.AddObservable(ScreenAssets::LoadGuidance(TutorialName)
                               .Select([self](const std::shared_ptr<TemplateAsset>& asset) {
                                   if (ShipListScreen* screen = self.Get()) {
                                       screen->tutorialTemplate = asset;
                                   }
                                   return Signal{};
                               })
                               .LastOrNone());
}

void ShipListScreen::OnFinishLoadProcess() {
    // The check on tutorialPlayer keeps a second pass from building another guidance object under
    // this screen.
    if (tutorialTemplate && !tutorialPlayer) {
        Object* built = tutorialTemplate->Instantiate(GetWorld(), &GetObject());
        tutorialPlayer = built ? built->GetComponent<TutorialPlayer>() : nullptr;
        if (TutorialPlayer* player = tutorialPlayer.Get()) {
            player->Init();
        }
    }
    CommonTempData* common = Common();
    if (common) {
        // The list starts with the attributes hidden. This must come before SetShowTypeText, which
        // reads the flag for its caption.
        common->isShowAttr = false;
    }
    // Stays hidden until the forward call of SetAndPlayAnimation, so the texts and the list below
    // are prepared out of sight.
    GetObject().SetActive(false);
    std::vector<int> exclude;
    WorkDataManager* work = WorkDataManager::instance();
    if (common && common->isSelectSupport && work && work->playerWorkData) {
        // The present support ship is left out because choosing it again would change nothing.
        // Outside support selection the vector stays empty and the list is complete.
        exclude.push_back(work->playerWorkData->profileCard.supportShipId);
    }
    _shipDataList = BuildList(&exclude);
    if (Label* count = _countText.Get()) {
        count->text = std::to_string(_shipDataList.size());
    }
    SetFilterText();
    SetShowTypeText();
    auto param = Param();
    // Without parameters the arrow is drawn as descending.
    ZorvanUtility::SetOrderText(_orderText.Get(), _orderArrow.Get(), !param || param->isDescending);
    TutorialPersistentData* tutorial = Tutorial();
    // The phase is checked again because the template and its player can outlast the phase they
    // were loaded for.
    if (TutorialPlayer* player = tutorialPlayer.Get(); player && tutorial && tutorial->currentPhase == TutorialPhase) {
        player->PlayList();
    }
}

void ShipListScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        PlaySE(SoundDefine::eSE::UIOpen);
        // The object was deactivated after loading, so it has to be active before its animation
        // plays and before the grid is filled.
        GetObject().SetActive(true);
        Ref<ShipListScreen> self(this);
        // The grid lays its cells out once the screen is shown.
        Rx::NextFrame()
            .Subscribe([self](int64_t) {
                if (ShipListScreen* screen = self.Get()) {
                    // The list is read when the frame comes, not when the animation starts, so the
                    // grid gets whatever _shipDataList holds by then.
                    screen->SetList(screen->_shipDataList);
                }
            })
            .AddTo(Lifetime());
        if (UITweenSequence* animation = _animationSeq.Get()) {
            animation->Play({}, false);
        }
        PlaySE(SoundDefine::eSE::UIOpen);
    } else if (UITweenSequence* animation = _animationSeq.Get()) {
        animation->PlayReverse({}, false);
    }
    // The tween sequence gets empty callbacks; onFinish goes to the base alone, which keeps it
    // from being called from two places.
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
}

void ShipListScreen::EndScreenProccess() {
    if (ShipListGridAdapter* grid = _gridAdapter.Get()) {
        // The ships are dropped together with the item count. Clearing only one of them would
        // leave the grid's count and its data in disagreement.
        grid->ships.clear();
        grid->ResetItems(0);
    }
}

void ShipListScreen::SetList(const std::vector<std::shared_ptr<ShipWorkData::ShipData>>& list) {
    if (ShipListGridAdapter* grid = _gridAdapter.Get()) {
        grid->SetScrollList(list);
    }
    // Decided from the list passed in, so the empty state also follows a filter that matches no
    // ship.
    if (Object* empty = _emptyState.Get()) {
        empty->SetActive(list.empty());
    }
}

void ShipListScreen::OnClickSwitchShowType() {
    CommonTempData* common = Common();
    if (!common) {
        return;
    }
    // The flag flips before the grid is told, since the plates read it in SwitchShowType. Cells
    // filled later pick it up in SetUI.
    common->isShowAttr = !common->isShowAttr;
    if (ShipListGridAdapter* grid = _gridAdapter.Get()) {
        grid->SwitchShowType();
    }
    SetShowTypeText();
}

void ShipListScreen::OpenFilterPopup() {
    FilterPopupManager* popups = _popupManager.Get();
    RectTransform* origin = _filterButton.Get();
    auto param = Param();
    // The popup needs its origin button and the shared parameters, so with one of them missing the
    // tap does nothing.
    if (!popups || !origin || !param) {
        return;
    }
    Ref<ShipListScreen> self(this);
    // The popup receives the shared parameter object, and its callback rebuilds the list from that
    // same object. The Ref covers a screen that is gone before the player confirms.
    popups->OpenFilterPopup(
        [self] {
            if (ShipListScreen* screen = self.Get()) {
                screen->OnFilterConfirmed();
            }
        },
        *origin, param, 1);
}

void ShipListScreen::OnFilterConfirmed() {
    // Without the exclusion, so the present support ship is listed again.
    _shipDataList = BuildList(nullptr);
    if (Label* count = _countText.Get()) {
        count->text = std::to_string(_shipDataList.size());
    }
    SetList(_shipDataList);
    SetFilterText();
    auto param = Param();
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (param && persistent && persistent->filterPersistentData) {
        // Only the sort key is stored here; the direction and the filters stay in the temp data.
        persistent->filterPersistentData->SaveShipSort(static_cast<int32_t>(param->sort));
    }
}

void ShipListScreen::SetOrder() {
    auto param = Param();
    if (!param) {
        return;
    }
    // The flip has to come before both the arrow and BuildList, as each of them reads the
    // direction from the same object.
    param->SetOrder();
    ZorvanUtility::SetOrderText(_orderText.Get(), _orderArrow.Get(), param->isDescending);
    SetList(BuildList(nullptr));
}

void ShipListScreen::SetFilterText() {
    Label* label = _filterText.Get();
    auto param = Param();
    if (!label || !param) {
        return;
    }
    // A sort value outside these four leaves the label with the text it had.
    switch (param->sort) {
    case PlayerTempData::eSort::Rarity:
        label->text = TextLookup::Get("property0056");
        break;
    case PlayerTempData::eSort::Level:
        label->text = TextLookup::Get("property0057");
        break;
    case PlayerTempData::eSort::Cost:
        label->text = TextLookup::Get("property0058");
        break;
    case PlayerTempData::eSort::GainTime:
        label->text = TextLookup::Get("property0059");
        break;
    }
}

void ShipListScreen::SetShowTypeText() {
    CommonTempData* common = Common();
    if (Label* label = _switchText.Get()) {
        // Missing common data reads as hidden attributes, the same default the plates use.
        label->text = TextLookup::Get(common && common->isShowAttr ? "setting0025" : "setting0026");
    }
}

void ShipListScreen::OnPressBackKey() {
    // An open popup takes the back key first: if ClosePopup reports that it closed one, the list
    // itself stays.
    if (FilterPopupManager* popups = _popupManager.Get(); popups && popups->ClosePopup()) {
        return;
    }
    CommonTempData* common = Common();
    // Support selection was entered from another screen, so the base handles the way back. It is
    // checked before the tutorial, whose message therefore does not appear in this mode.
    if (common && common->isSelectSupport) {
        ScreenBase::OnPressBackKey();
        return;
    }
    TutorialPersistentData* tutorial = Tutorial();
    if (tutorial && !tutorial->isTutorialFinished()) {
        ShowMessage("zuを選択して下さい");
        return;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        // Emptied before the change so that the menu does not open with the screens that led to
        // this list still stacked.
        manager->screenStack.clear();
        manager->ChangeScreen(eScreenId::MaintenanceRoomMenu, false, true);
    }
}

} // namespace zorvan
