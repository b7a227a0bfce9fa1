/*
 * Creates the sort and filter popup, lets it edit the caller's filter settings in place and opens
 * it from the control that was pressed. Confirming calls back to the screen, which renews its
 * filter label and then its list.
 */
#include "game/friends/FriendPopupManager.h"

#include "framework/TextLookup.h"
#include "game/friends/FriendFilterPopup.h"
#include "game/friends/FriendScreenBase.h"
#include "ui/FilterFrameButtons.h"

namespace zorvan {

void FriendPopupManager::Reflect(TypeBuilder<FriendPopupManager>& type) {
    type.Field("_popupFrameTemplate",
               static_cast<ItemTemplate FriendPopupManager::*>(&FriendPopupManager::_popupFrameTemplate))
        .Field("_filterPopupTemplate", &FriendPopupManager::_filterPopupTemplate);
}

void FriendPopupManager::OpenFilterPopup(FriendScreenBase& screen, const RectTransform& origin,
                                         FriendTempData::FilterParam& param) {
    auto* content =
        CreatePopup<FriendFilterPopup>(_filterPopupTemplate, static_cast<int>(ePopupType::FilterPopup), nullptr);
    _filterPopupScript = Ref<FriendFilterPopup>(content);
    StretchFromOriginPopup* frame = _frame.Get();
    if (!frame || !content) {
        return;
    }
    // The popup keeps this pointer and no copy, so `param` has to outlive it.
    content->_filterParam = &param;
    content->Init();
    // The screen may be gone when the button is pressed, so the callback holds a Ref and tests it.
    Ref<FriendScreenBase> screenRef(&screen);
    SetFilterFrameButtons(*frame, *content, "common0003", "common0004", [screenRef] {
        if (FriendScreenBase* shown = screenRef.Get()) {
            shown->SetFilterText();
            shown->UpdateList();
        }
    });
    frame->SetTitleText(TextLookup::Get("common0037"));
    frame->SetPopupParams(origin, popupSizeDic[ePopupType::FilterPopup]);
    frame->Open();
}

} // namespace zorvan
