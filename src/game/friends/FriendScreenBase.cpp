/*
 * Drives a friend list screen from loading to closing. It starts hidden, gets its list view and
 * its mode's filter when loading ends, and is filled as it opens. The derived screen must have set
 * `mode` by then, because the filter is chosen from it. The filter and order controls change
 * settings held in the shared FriendTempData, and UpdateList() then fetches the mode's list from
 * there again.
 */
#include "game/friends/FriendScreenBase.h"

#include "data/state/TempDataManager.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "game/friends/FriendPopupManager.h"
#include "game/friends/FriendScrollRectItemsAdapter.h"
#include "game/ships/OrderText.h"
#include "ui/BaseUIBridge.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void FriendScreenBase::Reflect(TypeBuilder<FriendScreenBase>& type) {
    type.Base<ScreenBase>()
        .Field("_listViewTemplate", &FriendScreenBase::_listViewTemplate)
        .Field("_filterText", &FriendScreenBase::_filterText)
        .Field("_popupManager", &FriendScreenBase::_popupManager)
        .Field("_filterButton", &FriendScreenBase::_filterButton)
        .Field("_orderText", &FriendScreenBase::_orderText)
        .Field("_orderArrow", &FriendScreenBase::_orderArrow)
        .Field("_animation", &FriendScreenBase::_animation)
        .Field("_emptyState", &FriendScreenBase::_emptyState)
        .Method("SetOrder", &FriendScreenBase::SetOrder)
        .Method("OpenFilterPopup", &FriendScreenBase::OpenFilterPopup);
}

void FriendScreenBase::AddLoadTask() {
    GetObject().SetActive(false);
}

void FriendScreenBase::OnFinishLoadProcess() {
    // The view is built once; a later load finds `_listAdapter` set and keeps it.
    if (!_listAdapter) {
        Object* parent = GetObject().FindDescendant("ScrollViewParent");
        Object* built = _listViewTemplate.Instantiate(parent ? *parent : GetObject());
        if (built) {
            // Stays inactive so that the list isn't seen before the screen opens.
            built->SetActive(false);
            _listAdapter = built->GetComponentInChildren<FriendScrollRectItemsAdapter>(true);
        }
    }
    if (FriendScrollRectItemsAdapter* adapter = _listAdapter.Get()) {
        adapter->SetScreen(this);
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->friendTempData) {
        FriendTempData& friends = *temp->friendTempData;
        // `_filterParam` points into the temp data, so a changed filter or order outlives the
        // screen. Without temp data it stays null, and the order and filter buttons then do
        // nothing.
        switch (mode) {
        case eMode::FriendList:
            _filterParam = &friends.friendFilterParam;
            break;
        case eMode::ConfirmationList:
            _filterParam = &friends.confirmationFilterParam;
            break;
        case eMode::SearchList:
            _filterParam = &friends.searchFilterParam;
            break;
        case eMode::SupportList:
            _filterParam = &friends.supportFilterParam;
            break;
        }
    }
    // A missing filter counts as descending, since `!_filterParam` is then true and the pointer
    // isn't read.
    ZorvanUtility::SetOrderText(_orderText.Get(), _orderArrow.Get(), !_filterParam || _filterParam->isDescending);
    SetFilterText();
}

void FriendScreenBase::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    FriendScrollRectItemsAdapter* adapter = _listAdapter.Get();
    if (forward) {
        GetObject().SetActive(true);
        if (UIAnimationProcessController* animation = _animation.Get()) {
            animation->PlayAnimation();
        }
        Ref<FriendScreenBase> self(this);
        auto fill = [self] {
            if (FriendScreenBase* screen = self.Get()) {
                screen->UpdateList();
            }
        };
        if (adapter) {
            adapter->GetObject().SetActive(true);
        }
        // The filling is handed to the list's animation; a list without one is filled at once, so
        // it isn't left empty.
        UITweenSequence* listAnimation = adapter ? adapter->animationCtrl.Get() : nullptr;
        if (listAnimation) {
            listAnimation->Play(fill, false);
        } else {
            fill();
        }
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::UIOpen);
        }
        // Opening counts as finished right away, without waiting for the animations started above.
        if (onFinish) {
            onFinish();
        }
        return;
    }
    // On closing, `onFinish` goes along with the back panel's animation. Without a bridge it is
    // called here, or the caller would wait for good.
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->PlayBackPanelAnimation(false, std::move(onFinish));
    } else if (onFinish) {
        onFinish();
    }
    if (UIAnimationProcessController* animation = _animation.Get()) {
        animation->PlayReverseAnimation();
    }
    if (adapter) {
        Ref<FriendScrollRectItemsAdapter> list(adapter);
        // The list's own animation is reversed from the adapter's OnClose() callback, which gives
        // the plates their turn first.
        adapter->OnClose([list] {
            if (FriendScrollRectItemsAdapter* shown = list.Get()) {
                if (UITweenSequence* listAnimation = shown->animationCtrl.Get()) {
                    listAnimation->PlayReverse();
                }
            }
        });
    }
}

void FriendScreenBase::OnPressBackKey() {
    // A popup that closes uses up the key, so one press doesn't also leave the screen.
    if (FriendPopupManager* popups = _popupManager.Get(); popups && popups->ClosePopup()) {
        return;
    }
    ScreenBase::OnPressBackKey();
}

void FriendScreenBase::UpdateList(std::optional<FriendWorkData::List> list) {
    FriendScrollRectItemsAdapter* adapter = _listAdapter.Get();
    if (!adapter) {
        return;
    }
    // Only a missing list is fetched; an empty one passed in is shown as it is. Without temp data
    // the fetched list is empty too, so `_emptyState` appears.
    if (!list) {
        TempDataManager* temp = TempDataManager::instance();
        list = temp && temp->friendTempData ? temp->friendTempData->GetList(mode) : FriendWorkData::List{};
    }
    adapter->UpdateList(*list);
    if (Object* empty = _emptyState.Get()) {
        empty->SetActive(list->empty());
    }
}

void FriendScreenBase::SetFilterText() {
    Label* label = _filterText.Get();
    TempDataManager* temp = TempDataManager::instance();
    if (!label || !temp || !temp->friendTempData) {
        return;
    }
    // The sort is read from the temp data itself and not from `_filterParam`, so it is the same
    // for every mode, while the direction belongs to each mode.
    switch (temp->friendTempData->sort) {
    case FriendTempData::eSort::PlayerLevel:
        label->text = TextLookup::Get("friend0001");
        break;
    case FriendTempData::eSort::LastLogin:
        label->text = TextLookup::Get("friend0002");
        break;
    case FriendTempData::eSort::SupportLevel:
        label->text = TextLookup::Get("friend0003");
        break;
    case FriendTempData::eSort::SupportRarity:
        label->text = TextLookup::Get("friend0004");
        break;
    }
}

void FriendScreenBase::SetOrder() {
    if (!_filterParam) {
        return;
    }
    // The direction changes first because both the arrow and the new list are made from it.
    _filterParam->SetOrder();
    ZorvanUtility::SetOrderText(_orderText.Get(), _orderArrow.Get(), _filterParam->isDescending);
    UpdateList();
}

void FriendScreenBase::OpenFilterPopup() {
    FriendPopupManager* popups = _popupManager.Get();
    RectTransform* origin = _filterButton.Get();
    if (popups && origin && _filterParam) {
        popups->OpenFilterPopup(*this, *origin, *_filterParam);
    }
}

} // namespace zorvan
