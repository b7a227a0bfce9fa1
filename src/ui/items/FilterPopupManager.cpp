#include "ui/items/FilterPopupManager.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "ui/items/ShipFilterPopup.h"

namespace zorvan {
namespace {

/// Gives button `index` of `frame` its caption and `onClick` as its only listener.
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

void FilterPopupManager::Reflect(TypeBuilder<FilterPopupManager>& type) {
    type.Field("_popupFrameTemplate",
               static_cast<ItemTemplate FilterPopupManager::*>(&FilterPopupManager::_popupFrameTemplate))
        .Field("size", &FilterPopupManager::size)
        .Field("_filterPopupTemplate", &FilterPopupManager::_filterPopupTemplate);
}

void FilterPopupManager::OpenFilterPopup(std::function<void()> onClickOK, const RectTransform& originRT,
                                         std::shared_ptr<PlayerTempData::FilterParam> filterParam, int key) {
    ShipFilterPopup* content = CreatePopup<ShipFilterPopup>(_filterPopupTemplate, key, nullptr);
    _filterPopupScript = Ref<ShipFilterPopup>(content);
    StretchFromOriginPopup* frame = _frame.Get();
    if (!frame || !content) {
        return;
    }
    content->SetTargetParam(std::move(filterParam));
    content->Init();
    Ref<StretchFromOriginPopup> frameRef(frame);
    Ref<ShipFilterPopup> contentRef(content);
    SetFrameButton(*frame, 0, "common0011", [frameRef, contentRef, onClickOK] {
        if (ShipFilterPopup* popup = contentRef.Get()) {
            popup->OnClickOK();
        }
        if (StretchFromOriginPopup* owner = frameRef.Get()) {
            owner->SetOnFinishClose(onClickOK);
            owner->Close();
        }
    });
    SetFrameButton(*frame, 1, "common0006", [frameRef] {
        if (StretchFromOriginPopup* owner = frameRef.Get()) {
            owner->ClearCallbackAfterClose();
            owner->Close();
        }
    });
    frame->SetTitleText(TextLookup::Get("common0035"));
    frame->SetPopupParams(originRT, size);
    frame->Open();
}

} // namespace zorvan
