/*
 * Opens one reusable item detail popup and closes it again. Opening obtains the frame first, then
 * the content inside it, fills the content and shows the frame last; both are kept in Ref fields
 * that the next opening passes back in. Closing works on the kept frame alone.
 */
#include "ui/items/ItemDetailPopupManager.h"

#include "framework/TextLookup.h"
#include "ui/CommonPopup.h"
#include "ui/items/ItemDetailPopup.h"

namespace zorvan {

void ItemDetailPopupManager::Reflect(TypeBuilder<ItemDetailPopupManager>& type) {
    type.Base<CommonPopupManager>().Field("_itemDetailPopupTemplate",
                                          &ItemDetailPopupManager::_itemDetailPopupTemplate);
}

void ItemDetailPopupManager::OpenItemDetailPopup(const CommonItemData& data) {
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(0), _itemDetailPopupFrame.Get());
    // Stored before the null test, so a failed attempt leaves an empty reference, which ClosePopup
    // treats as nothing to close.
    _itemDetailPopupFrame = Ref<CommonPopup>(frame);
    if (!frame) {
        return;
    }
    ItemDetailPopup* content =
        InitPopup<ItemDetailPopup>(_itemDetailPopupTemplate, ContentKey, frame, _itemDetailPopup.Get(), nullptr);
    _itemDetailPopup = Ref<ItemDetailPopup>(content);
    // The button's callback outlives this call, so it holds a Ref and tests it on the click
    // instead of keeping the raw pointer.
    Ref<CommonPopup> ref(frame);
    frame->SetButton({UIPopup::ButtonData(UIPopup::eButtonType::Right, TextLookup::Get("common0005"), [ref] {
        if (CommonPopup* popup = ref.Get()) {
            popup->Close();
        }
    })});
    // Filled before the frame opens, so the popup never appears with the previous item's data.
    // Without content the frame still opens, with its button.
    if (content) {
        content->SetUI(data);
    }
    frame->Open();
}

// True means an open popup was closed by this call; false means there was none, so a caller can
// tell whether the request had any effect.
bool ItemDetailPopupManager::ClosePopup() {
    CommonPopup* frame = _itemDetailPopupFrame.Get();
    if (!frame || !frame->isOpen) {
        return false;
    }
    frame->Close();
    return true;
}

} // namespace zorvan
