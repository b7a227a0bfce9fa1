#include "game/friends/FriendPopupManager.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "game/friends/FriendFilterPopup.h"
#include "game/friends/FriendScreenBase.h"
#include "game/friends/FriendScreens.h"
#include "ui/FilterFrameButtons.h"

namespace zorvan {

void FriendPopupManager::Reflect(TypeBuilder<FriendPopupManager>& type) {
    type.Field("_popupFrameTemplate",
               static_cast<ItemTemplate FriendPopupManager::*>(&FriendPopupManager::_popupFrameTemplate))
        .Field("_filterPopupTemplate", &FriendPopupManager::_filterPopupTemplate)
        .Field("_searchIdPopupTemplate", &FriendPopupManager::_searchIdPopupTemplate);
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
    content->_filterParam = &param;
    content->Init();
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

void FriendPopupManager::OpenSearchIdPopup(SearchListScreen& screen, const RectTransform& origin) {
    auto* content =
        CreatePopup<SearchIdPopup>(_searchIdPopupTemplate, static_cast<int>(ePopupType::SearchIdPopup), nullptr);
    _searchIdPopupScript = Ref<SearchIdPopup>(content);
    StretchFromOriginPopup* frame = _frame.Get();
    if (!frame || !content) {
        return;
    }
    Ref<SearchIdPopup> contentRef(content);
    Ref<StretchFromOriginPopup> frameRef(frame);
    auto setButton = [frame](size_t index, const char* caption, std::function<void()> onClick) {
        if (index >= frame->buttons.size() || !frame->buttons[index]) {
            return;
        }
        Button& button = *frame->buttons[index];
        if (Label* label = button.GetObject().GetComponentInChildren<Label>(true)) {
            label->text = TextLookup::Get(caption);
        }
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener(std::move(onClick));
    };
    setButton(0, "friend0010", [contentRef] {
        if (SearchIdPopup* popup = contentRef.Get()) {
            popup->OnClickSearch();
        }
    });
    setButton(1, "common0006", [frameRef] {
        if (StretchFromOriginPopup* owner = frameRef.Get()) {
            owner->ClearCallbackAfterClose();
            owner->Close();
        }
    });
    content->SetScreen(screen);
    content->SetId();
    frame->SetTitleText(TextLookup::Get("friend0010"));
    frame->SetPopupParams(origin, popupSizeDic[ePopupType::SearchIdPopup]);
    frame->Open();
}

void FriendPopupManager::CloseSearchIdPopup() {
    StretchFromOriginPopup* frame = _frame.Get();
    if (frame && frame->isOpen && frame->currentKey == static_cast<int>(ePopupType::SearchIdPopup)) {
        frame->ClearCallbackAfterClose();
        frame->Close();
    }
}

} // namespace zorvan
