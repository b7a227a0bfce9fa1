#include "game/friends/FriendPopupManager.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "game/friends/FriendFilterPopup.h"
#include "game/friends/FriendScreenBase.h"

namespace zorvan {

namespace {

void SetFrameButton(StretchFromOriginPopup& frame, size_t index, const char* caption, std::function<void()> onClick) {
    if (index >= frame.buttons.size() || !frame.buttons[index]) {
        return;
    }
    Button& button = *frame.buttons[index];
    if (Label* label = button.GetObject().GetComponentInChildren<Label>(true)) {
        label->text = TextLookup::Get(caption);
    }
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(std::move(onClick));
}

} // namespace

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
    content->_filterParam = &param;
    content->Init();
    Ref<StretchFromOriginPopup> frameRef(frame);
    Ref<FriendFilterPopup> contentRef(content);
    Ref<FriendScreenBase> screenRef(&screen);
    SetFrameButton(*frame, 0, "common0003", [frameRef, contentRef, screenRef] {
        if (FriendFilterPopup* popup = contentRef.Get()) {
            popup->OnClickOK();
        }
        if (StretchFromOriginPopup* owner = frameRef.Get()) {
            owner->SetOnFinishClose([screenRef] {
                if (FriendScreenBase* shown = screenRef.Get()) {
                    shown->SetFilterText();
                    shown->UpdateList();
                }
            });
            owner->Close();
        }
    });
    SetFrameButton(*frame, 1, "common0004", [frameRef] {
        if (StretchFromOriginPopup* owner = frameRef.Get()) {
            owner->ClearCallbackAfterClose();
            owner->Close();
        }
    });
    frame->SetTitleText(TextLookup::Get("common0037"));
    frame->SetPopupParams(origin, popupSizeDic[ePopupType::FilterPopup]);
    frame->Open();
}

} // namespace zorvan
